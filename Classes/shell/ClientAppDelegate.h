#pragma once

#include <memory>

namespace platform {
class ApplicationDelegate;
}

// The client's application delegate, with every scene registered: what the desktop program and
// the tour start (App/ includes this; the client never includes App/).
std::shared_ptr<platform::ApplicationDelegate> makeClientAppDelegate();

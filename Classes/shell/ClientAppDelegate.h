#pragma once

#include <memory>

namespace platform {
class ApplicationDelegate;
}

// The client's application delegate: what the desktop program and the tour start. The client
// defines it (in Classes/shell/, as any ordinary function of the `client` library); until it
// does, the stand-in of App/standin/ answers, which the link drops by itself as soon as the
// client's definition exists (the stand-in library comes after `client` on the link line).
std::shared_ptr<platform::ApplicationDelegate> makeClientAppDelegate();

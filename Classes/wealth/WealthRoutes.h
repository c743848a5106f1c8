#pragma once

#include <memory>

namespace platform {
class ViewController;
}

// The wealth tool's pages, for the folders that open them.

// The wealth tool's detail page (JJBDetailViewController).
std::shared_ptr<platform::ViewController> makeJJBDetailViewController();

#pragma once

#include <memory>

namespace platform {
class ViewController;
}

// The fund pages, for the folders that open them.

// The fund list (FoundationViewController).
std::shared_ptr<platform::ViewController> makeFoundationViewController();

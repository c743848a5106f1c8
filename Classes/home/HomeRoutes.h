#pragma once

#include <memory>

namespace platform {
class ViewController;
}

// The home page's screens, for the folders that open them.

// The home page (HomeListController), root of the 首页 tab.
std::shared_ptr<platform::ViewController> makeHomeListController();

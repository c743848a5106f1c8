#pragma once

#include <memory>

namespace platform {
class ViewController;
}

// The investment tab's screens, for the folders that open them.

// The investment tab's root (storyboard "Main", scene "MasterViewController"); `isPushTwo`
// opens it on its second segment.
std::shared_ptr<platform::ViewController> makeMasterViewController(bool isPushTwo = false);

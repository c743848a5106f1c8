#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class ViewController;
}

// The gesture lock's screens, for the folders that open them.

// The unlock screen (GestureViewController).
std::shared_ptr<platform::ViewController> makeGestureViewController();

// Whether `screen` is the unlock screen.
bool isGestureViewController(const std::shared_ptr<platform::ViewController>& screen);

// The screen that asks for the current pattern (VerfiyGestureController): before the lock is
// switched off (type 0, `vBlock` then hears of the success) or the pattern changed (type 1).
std::shared_ptr<platform::ViewController> makeVerfiyGestureController(int64_t type,
                                                                      std::function<void(bool)> vBlock = {});

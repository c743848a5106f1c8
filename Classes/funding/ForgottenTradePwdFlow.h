#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ViewController.h"

// The three screens that replace a forgotten trade password (number and code, identity, new
// password) live in this storyboard; each is pushed over the one before on the opener's stack.
inline constexpr const char* kSecondStoryboard = "SecondStoryboard";

namespace ForgottenTradePwdFlow {

// Where the flow ends: the index of the screen directly beneath its first screen on `stack`,
// or nothing when the first screen is not there or nothing lies beneath it.
std::optional<size_t> openerIndex(const std::vector<std::shared_ptr<platform::ViewController>>& stack);

// Leaves the flow: back to the opener without animation, its screens gone; to the stack's
// root when there is no opener to find.
void returnToOpener(platform::NavigationController& navigation);

// The " 取消 " bar button of the later steps, in place of the back button: it runs `backToIndex`.
void setCancelButton(platform::ViewController& screen, std::function<void()> backToIndex);

}  // namespace ForgottenTradePwdFlow

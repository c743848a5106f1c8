#pragma once

#include "Platform/UIKit/View.h"

// The pop of the app's own dialogs: in from a dot over 0.25 seconds, out to a dot over 0.3
// seconds and then off its superview (also when the animation was cut short).
namespace DialogAnimation {

constexpr double kShowDuration = 0.25;
constexpr double kDismissDuration = 0.3;
constexpr double kHiddenScale = 0.01;

void show(platform::View& dialog);
void dismiss(platform::View& dialog);

}  // namespace DialogAnimation

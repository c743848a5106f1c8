#pragma once

namespace platform {

// How the status bar's texts are drawn: dark on a light bar, or light on a dark one.
enum class StatusBarStyle { Default, LightContent };

// The status bar's height in points; navigation bars sit below it.
inline constexpr double kStatusBarHeight = 20;

}  // namespace platform

#pragma once

#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Geometry.h"

namespace platform {

// How the status bar's texts are drawn: dark on a light bar, or light on a dark one.
enum class StatusBarStyle { Default, LightContent };

// The status bar's height in points; navigation bars sit below it.
inline constexpr double kStatusBarHeight = 20;

// What the status bar draws over the top of a screen `screenWidth` points wide, in its points:
// the renderer draws there, and the reading check finds texts drawn under them.
// The time ("HH:mm") in the middle of the bar, in this font.
Font statusBarClockFont();
// The box the clock's letters take: as wide as the widest time, as high as the font's size.
Rect statusBarClockBox(double screenWidth);
// The battery's body at the right; its cap sticks out of the body's right edge by
// kStatusBarBatteryCap points.
inline Rect statusBarBatteryBody(double screenWidth) {
    return {screenWidth - 32, kStatusBarHeight / 2 - 5, 22, 10};
}
inline constexpr double kStatusBarBatteryCap = 2.5;
// The battery with its cap.
inline Rect statusBarBatteryBox(double screenWidth) {
    const Rect body = statusBarBatteryBody(screenWidth);
    return {body.x(), body.y(), body.width() + kStatusBarBatteryCap, body.height()};
}

}  // namespace platform

#pragma once

#include <memory>
#include <string>

#include "Classes/lock/LockView.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Window.h"

namespace gesturetest {

// Draws on the grid the way a finger does: down on the first point, through the others, up
// on the last. Digits are the points' tags (1 to 9, row by row).
inline void drawPattern(platform::Window& window, LockView& lock, const std::string& digits) {
    auto at = [&](char digit) {
        const auto point = lock.gBtn(digit - '1');
        return point ? lock.convertPointToView(point->center(), nullptr) : platform::Point{-1, -1};
    };
    window.touchDown(at(digits.front()));
    for (size_t i = 1; i < digits.size(); ++i) window.touchMove(at(digits[i]));
    window.touchUp(at(digits.back()));
}

inline void drawPattern(platform::testing::ScreenDriver& app, LockView& lock, const std::string& digits) {
    drawPattern(app.window(), lock, digits);
    app.runUntilIdle();
}

// A tap on the grid's view between the points.
inline void tapBetweenPoints(platform::testing::ScreenDriver& app, LockView& lock) {
    app.window().tap(lock.convertPointToView({137.5, 320}, nullptr));
    app.runUntilIdle();
}

}  // namespace gesturetest

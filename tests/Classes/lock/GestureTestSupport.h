#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/lock/LockView.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/ViewSearch.h"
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

// Through the driver, which first lets the screen come to rest (a grid just pushed takes no
// touch until it has arrived).
inline void drawPattern(platform::testing::ScreenDriver& app, LockView& lock, const std::string& digits) {
    std::vector<platform::Point> path;
    for (const char digit : digits) {
        const auto point = lock.gBtn(digit - '1');
        path.push_back(point ? lock.convertPointToView(point->center(), nullptr) : platform::Point{-1, -1});
    }
    app.drag(path);
}

// A tap on the grid's view between the points: amid the first four, clear of every point at
// any size the grid is laid out for.
inline void tapBetweenPoints(platform::testing::ScreenDriver& app, LockView& lock) {
    const auto first = lock.gBtn(0);
    const auto fifth = lock.gBtn(4);
    if (!first || !fifth) return;
    const platform::Point amid{(first->center().x + fifth->center().x) / 2,
                               (first->center().y + fifth->center().y) / 2};
    app.window().tap(lock.convertPointToView(amid, nullptr));
    app.runUntilIdle();
}

// The gesture grid the user sees in `window`: the front-most one showing; null when none shows.
inline std::shared_ptr<LockView> shownLock(const platform::View& window) {
    std::shared_ptr<LockView> lock;
    for (const auto& view : platform::showingViews(window)) {
        if (auto found = std::dynamic_pointer_cast<LockView>(view)) lock = std::move(found);
    }
    return lock;
}

inline std::shared_ptr<LockView> shownLock(platform::testing::ScreenDriver& app) {
    const auto locks = app.findAll<LockView>();
    return locks.empty() ? nullptr : locks.back();
}

// Draws on the grid the user sees.
inline void drawPattern(platform::Window& window, const std::string& digits) {
    if (const auto lock = shownLock(window)) drawPattern(window, *lock, digits);
}

// Draws on the grid the user sees through the driver, then runs what is ready; a failure of the
// test when no grid shows.
inline void drawOnShownGrid(platform::testing::ScreenDriver& app, const std::string& digits) {
    const auto lock = shownLock(app);
    ASSERT_TRUE(lock) << "no gesture grid shows";
    drawPattern(app, *lock, digits);
    app.runUntilIdle();
}

// The title line over the grid the user sees.
inline std::shared_ptr<platform::Label> lockTitle(platform::testing::ScreenDriver& app) {
    const auto lock = shownLock(app);
    return lock ? lock->titleLB() : nullptr;
}

}  // namespace gesturetest

// Whether what happens now is the user's doing: the window says so while it hands a touch on,
// and only then.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "Platform/Foundation/RunLoop.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Window.h"

using namespace std::chrono_literals;

TEST(TouchOriginTest, TheWindowIsHandlingATouchOnlyWhileItDeliversOne) {
    platform::testing::PlatformTestScope scope;
    auto window = std::make_shared<platform::Window>();
    auto button = platform::Button::withType(platform::ButtonType::Custom);
    button->setFrame({100, 100, 80, 40});
    window->addSubview(button);
    // What the button's action saw, and what a call the action left for the run loop saw.
    std::vector<bool> seen;
    button->addAction(platform::ControlEvent::TouchUpInside, [&](platform::Control&) {
        seen.push_back(window->isHandlingTouch());
        platform::RunLoop::main().post([&] { seen.push_back(window->isHandlingTouch()); });
    });

    EXPECT_FALSE(window->isHandlingTouch());
    window->tap({140, 120});
    EXPECT_FALSE(window->isHandlingTouch());
    scope.runUntilIdle();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

#include <gtest/gtest.h>

#include "Platform/UIKit/Button.h"
#include "RenderTestSupport.h"

namespace {

using render::testing::RenderScope;

const platform::Color kOrange = platform::Color::rgb255(255, 120, 0);

std::shared_ptr<platform::Button> addOrangeButton(RenderScope& scope, double y) {
    auto button = std::make_shared<platform::Button>(platform::Rect{20, y, 335, 50});
    button->setTitle("立即投资");
    button->setTitleColor(platform::Color::white());
    button->setBackgroundColor(kOrange);
    button->setCornerRadius(5);
    scope.window->addSubview(button);
    return button;
}

// The colour at a point of the button's background, left of its title.
QColor backgroundAt(const QImage& image, const platform::Button& button) {
    const QRectF frame = RenderScope::frameOf(button);
    return image.pixelColor(int((frame.left() + 20) * 2), int(frame.center().y() * 2));
}

TEST(ButtonPaintTest, ADisabledButtonLooksDisabledUnlessItHasADisabledLookOfItsOwn) {
    RenderScope scope;
    const auto enabled = addOrangeButton(scope, 100);
    const auto disabled = addOrangeButton(scope, 200);
    disabled->setEnabled(false);
    // A disabled title colour of its own: shown as set, the background kept.
    const auto ownLook = addOrangeButton(scope, 300);
    ownLook->setTitleColor(platform::Color::rgb255(0, 0, 230), platform::ControlState::Disabled);
    ownLook->setEnabled(false);
    const QImage image = scope.paint();

    const QColor normal = backgroundAt(image, *enabled);
    EXPECT_EQ(normal, QColor(255, 120, 0));
    // Dimmed towards the white window: paler, still orange, and the title fades with it.
    const QColor dimmed = backgroundAt(image, *disabled);
    EXPECT_GT(dimmed.blue(), normal.blue() + 60);
    EXPECT_GT(dimmed.green(), normal.green() + 40);
    EXPECT_GT(dimmed.red(), dimmed.blue());
    EXPECT_EQ(backgroundAt(image, *ownLook), normal);
    const auto blueTitle =
        render::testing::inkBox(image, render::testing::bluish, RenderScope::frameOf(*ownLook));
    ASSERT_TRUE(blueTitle.has_value());
    EXPECT_NEAR(blueTitle->center().x(), RenderScope::frameOf(*ownLook).center().x(), 3);

    // Enabled again, it is painted as before.
    disabled->setEnabled(true);
    EXPECT_EQ(backgroundAt(scope.paint(), *disabled), normal);
}

}  // namespace

#include <gtest/gtest.h>

#include "Classes/promo/GiftOverlay.h"
#include "RenderTestSupport.h"

namespace {

using render::testing::RenderScope;

// The registration's gift pop-up as a new user sees it: the reward line, wider than the card
// in its 13 points, wraps on the card under "注册成功" instead of running past its edges.
TEST(GiftOverlayPaintTest, TheRegistrationsRewardLineStaysOnTheCard) {
    RenderScope scope;
    const platform::Value promotion{{"isOver", 0}, {"payCouponValue", 2000}, {"incInterestValue", "1.5"}};
    const auto overlay = GiftOverlay::make(scope.window->bounds(), GiftOverlay::Kind::registered,
                                           platform::ValueRef(promotion));
    ASSERT_TRUE(overlay);
    overlay->showPromotion(platform::ValueRef(promotion));
    scope.window->addSubview(overlay);
    const QImage image = scope.paint();

    // The card the picture draws: 6% in from the sides, across the lower part of the square.
    const double side = 375 - 40, top = (667 - side) / 2 - 64;
    const QRectF card(20 + side * 0.06, top + side * 0.72, side * 0.88, side * 0.26);
    const QRectF lower(0, top + side * 0.6, 375, side * 0.4);
    const auto reward = render::testing::inkBox(image, render::testing::darkInk, lower);
    ASSERT_TRUE(reward.has_value());
    EXPECT_TRUE(card.contains(*reward)) << "the reward line from " << reward->left() << "," << reward->top()
                                        << " to " << reward->right() << "," << reward->bottom();
    // The card's rounded corners show the picture's red: only its inside counts.
    const auto done = render::testing::inkBox(
        image, [](QColor c) { return render::testing::reddish(c) && c.green() < 60 && c.red() > 200; },
        card.adjusted(10, 10, -10, -10));
    ASSERT_TRUE(done.has_value());
    EXPECT_LT(done->bottom(), reward->top()) << "注册成功 above the reward line";
}

}  // namespace

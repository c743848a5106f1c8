// The overlay the account centre, the claim detail and the 鲸鲸宝 transfer-in lay over the window
// when the user has no bound card or trade password yet.
#include "Classes/ui/NotReadyOverlay.h"

#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/Font.h"

using platform::Color;
using platform::Rect;

// make takes the message, the action title and the action colour; the dimmed back view fills the
// 375 x 667 window with black at 0.4 alpha and holds only the box.
TEST(NotReadyOverlayTest, ABoxOnADimmedWindowWithTheReasonACloseButtonAndTheWayOn) {
    platform::testing::PlatformTestScope scope;
    const NotReadyOverlay overlay = NotReadyOverlay::make(
        "请通过绑定银行卡来完成实名认证操作", NotReadyOverlay::kBindCardTitle, Color::rgb255(255, 126, 0));
    EXPECT_EQ(overlay.backView->frame(), (Rect{0, 0, 375, 667}));
    EXPECT_EQ(overlay.backView->backgroundColor(), Color::black().withAlpha(0.4));
    ASSERT_EQ(overlay.backView->subviews().size(), 1u);
    const auto box = overlay.backView->subviews()[0];
    // The 315 x 170 box sits 30 points in from the side, centred in the height less 64: (667 - 64)
    // / 2 - 85 = 216.5 from the top.
    EXPECT_EQ(box->frame(), (Rect{30, (667 - 64) / 2.0 - 85, 315, 170}));
    EXPECT_EQ(box->subviews().size(), 3u);
    EXPECT_EQ(overlay.message->superview().get(), box.get());
    EXPECT_EQ(overlay.message->text(), "请通过绑定银行卡来完成实名认证操作");
    EXPECT_EQ(overlay.message->numberOfLines(), 0);
    EXPECT_EQ(overlay.close->title(), "×");
    // The frames of the close and action buttons are in the box's own coordinates.
    EXPECT_EQ(overlay.close->frame(), (Rect{285, 5, 25, 25}));
    EXPECT_EQ(overlay.action->title(), "去绑卡");
    EXPECT_EQ(overlay.action->frame(), (Rect{20, 100, 275, 50}));
    EXPECT_EQ(overlay.action->backgroundColor(), Color::rgb255(255, 126, 0));
}

TEST(NotReadyOverlayTest, BeforeBuyingTheCardComesFirstThenTheTradePasswordInSmallerType) {
    platform::testing::PlatformTestScope scope;
    // true picks the bound-card message with the 去绑卡 action, and false picks the trade-password
    // message with 去设置.
    const NotReadyOverlay card = NotReadyOverlay::beforeBuying(true, Color::orange());
    EXPECT_EQ(card.message->text(), "您尚未实名绑卡，需完成实名绑卡后才能进行投资交易");
    EXPECT_EQ(card.action->title(), "去绑卡");
    const NotReadyOverlay password = NotReadyOverlay::beforeBuying(false, Color::orange());
    EXPECT_EQ(password.message->text(), "您尚未设置交易密码，为了保障账户资金安全，请先设置交易密码");
    EXPECT_EQ(password.message->font().pointSize(), 12);
    EXPECT_EQ(password.action->title(), "去设置");
    // Only the trade-password message uses the 12-point font.
    EXPECT_NE(card.message->font().pointSize(), 12);
}

// The trade-password panel: what it hands to the page and when its field is focused.
#include "Classes/purchase/CommitPayView.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "tests/Classes/purchase/PurchaseTestSupport.h"

namespace {

// The panel sits at the bottom of a 375 by 667 host, at y = 667 − 460 = 207. Its x can be moved,
// for example to 375 to place it just off the right edge.
struct PanelFixture {
    explicit PanelFixture(double x = 0) {
        panel->setFrame({x, 667 - 460, 375, 460});
        host->view()->addSubview(panel);
        // Running until idle lets the panel lay out before the taps.
        app.runUntilIdle();
    }

    platform::testing::PlatformTestScope scope;
    std::shared_ptr<purchasetest::Host> host = std::make_shared<purchasetest::Host>();
    platform::testing::ScreenDriver app{scope, host};
    std::shared_ptr<CommitPayView> panel = CommitPayView::initWithFrame({0, 0, 375, 460});
};

}  // namespace

TEST(CommitPayViewTest, ConfirmHandsOverTheTypedTextAndKeepsIt) {
    PanelFixture f;
    std::vector<std::string> paid;
    // A tap with no block set does nothing and does not fail.
    EXPECT_TRUE(f.app.tap("确认")) << "no block set: nothing happens";
    f.panel->paySuccese = [&](const std::string& password) { paid.push_back(password); };
    // Confirming with the field still empty hands over an empty string, which is the first entry
    // expected in paid.
    EXPECT_TRUE(f.app.tap("确认"));
    ASSERT_TRUE(f.app.typeInto("请输入密码", "12345"));
    EXPECT_TRUE(f.app.tap("确认"));
    EXPECT_EQ(paid, (std::vector<std::string>{"", "12345"}));
    // After confirming, the typed text stays in the field.
    EXPECT_EQ(f.panel->field()->text(), "12345") << "kept for another try after a refusal";
    EXPECT_TRUE(f.panel->field()->isSecureTextEntry());
}

TEST(CommitPayViewTest, BackEmptiesTheFieldBeforeTellingThePage) {
    PanelFixture f;
    std::optional<std::string> textWhenBack;
    // The block reads the field at the moment it runs, so an empty value shows the field was
    // cleared before the page was told.
    f.panel->backBlocks = [&] { textWhenBack = f.panel->field()->text(); };
    ASSERT_TRUE(f.app.typeInto("请输入密码", "654321"));
    EXPECT_TRUE(f.app.tap(*f.panel->returnBtn()));
    EXPECT_EQ(textWhenBack, "");
    // Going back also takes focus from the field, so the placeholder shows again.
    EXPECT_FALSE(f.panel->field()->isFirstResponder());
    EXPECT_TRUE(f.app.shows("请输入密码")) << "the placeholder shows again";
}

TEST(CommitPayViewTest, TheKeyboardNotificationFocusesTheFieldEvenOffScreen) {
    // At x = 375 the panel lies wholly off the right edge of a 375-wide host.
    PanelFixture f(375);  // waiting to the right of the screen
    // The keyboard-show notification focuses the field even though the panel is not on screen. The
    // hidden notification takes the focus away again.
    platform::NotificationCenter::defaultCenter().post("NotificationKeyBoardShow");
    EXPECT_TRUE(f.panel->field()->isFirstResponder());
    platform::NotificationCenter::defaultCenter().post("KEYBOARD_HIDDEN");
    EXPECT_FALSE(f.panel->field()->isFirstResponder());
}

TEST(CommitPayViewTest, ForgottenPasswordRunsItsBlockOnlyWhenSet) {
    PanelFixture f;
    // The first tap has no block set, so it does nothing and is not queued. The count of 1 comes
    // from the second tap alone.
    EXPECT_TRUE(f.app.tap("忘记密码？"));
    int forgotten = 0;
    f.panel->forgetPassWord = [&] { ++forgotten; };
    EXPECT_TRUE(f.app.tap("忘记密码？"));
    EXPECT_EQ(forgotten, 1);
}

// Read through the client's own screens on a fresh Sandbox over HTTPS, the demo user's figures
// agree from screen to screen: 债权资产 on 我的 is the 本金 of the P2P assets page, and 鲸鲸宝
// shows one figure on 我的, its assets page and the transfer-out page, all of it transferable.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Classes/account/MyP2pAmountController.h"
#include "Classes/account/PersonalViewController.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/wealth/JJBOutViewController.h"
#include "Classes/wealth/MyJjbController.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/Storyboard.h"
#include "support/DemoLogin.h"
#include "support/LiveSandbox.h"
#include "support/ShellTestSupport.h"
#include "tests/Classes/login/SessionTestSupport.h"

namespace {

using platform::testing::ScreenDriver;

// The figure a user reads under a caption: the text of the nearest showing label with digits
// right below it (within two lines) that overlaps it across ("" while there is none).
std::string figureUnder(ScreenDriver& app, const std::string& caption) {
    const auto title = app.find(caption);
    if (!title) return "";
    const platform::Rect at = title->convertRectToView(title->bounds(), nullptr);
    std::string figure;
    double nearest = std::numeric_limits<double>::max();
    for (const auto& label : app.findAll<platform::Label>()) {
        if (label->text().find_first_of("0123456789") == std::string::npos) continue;
        const platform::Rect place = label->convertRectToView(label->bounds(), nullptr);
        const bool across = place.minX() < at.maxX() && at.minX() < place.maxX();
        const double below = place.minY() - at.maxY();
        if (across && below >= -1 && below < 50 && below < nearest) {
            nearest = below;
            figure = label->text();
        }
    }
    return figure;
}

// Taps the middle of the quarter whose caption this is (its clear button lies over it).
void tapQuarter(ScreenDriver& app, const std::string& caption) {
    const auto title = app.find(caption);
    ASSERT_TRUE(title) << caption;
    const platform::Rect b = title->bounds();
    app.tapAt(title->convertPointToView({b.midX(), b.midY()}, nullptr));
    app.runUntilIdle();
}

}  // namespace

TEST(FiguresAgreeSandboxTest, ClaimsAndJjbShowOneFigureOnEveryScreenAllOfItTransferable) {
    shelltest::ShellScope scope;
    testsupport::LiveSandbox live;
    testsupport::logInDemoUser(live);
    const auto tab = platform::Storyboard::named(kMainStoryboard)
                         ->instantiate<PersonalViewController>("PersonalViewController");
    auto stack = std::make_shared<MainNavigationController>(tab);
    ScreenDriver app(scope.platform, stack);
    const auto failed = [] { return !sessiontest::hud().empty(); };
    ASSERT_TRUE(live.pumpUntil([&] { return !figureUnder(app, "债权资产").empty() || failed(); }))
        << sessiontest::hud();
    const std::string claims = figureUnder(app, "债权资产");
    const std::string jjb = figureUnder(app, "鲸鲸宝账户");
    ASSERT_FALSE(jjb.empty());
    EXPECT_NE(claims, "0.00");

    // 债权资产 → the P2P assets page's 本金.
    tapQuarter(app, "债权资产");
    ASSERT_NE(app.visible<MyP2pAmountController>(), nullptr);
    ASSERT_TRUE(live.pumpUntil([&] { return !figureUnder(app, "本金（元）").empty() || failed(); }))
        << sessiontest::hud();
    EXPECT_EQ(figureUnder(app, "本金（元）"), claims);
    stack->popToRootViewController(false);
    app.runUntilIdle();

    // 鲸鲸宝账户 → its assets page's 总金额 → 转出: available and total, the same figure.
    tapQuarter(app, "鲸鲸宝账户");
    ASSERT_NE(app.visible<MyJjbController>(), nullptr);
    ASSERT_TRUE(live.pumpUntil([&] { return !figureUnder(app, "总金额（元）").empty() || failed(); }))
        << sessiontest::hud();
    EXPECT_EQ(figureUnder(app, "总金额（元）"), jjb);
    ASSERT_TRUE(app.tap("转出"));
    ASSERT_TRUE(live.pumpUntil([&] { return app.visible<JJBOutViewController>() != nullptr || failed(); }))
        << sessiontest::hud();
    const std::string available = "可转出金额：" + jjb + "元（总额" + jjb + "元）";
    EXPECT_TRUE(live.pumpUntil([&] { return app.shows(available) || failed(); }))
        << available << " " << sessiontest::hud();
    EXPECT_EQ(sessiontest::hud(), "");
}

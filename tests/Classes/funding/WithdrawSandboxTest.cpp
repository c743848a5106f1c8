// A withdrawal end to end against the local Sandbox over HTTPS: the real libcurl client with
// certificate checks on.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "Classes/funding/ChargeReturnViewController.h"
#include "Classes/funding/ChargeViewController.h"
#include "Classes/funding/TradePwdView.h"
#include "Classes/net/APISDK.h"
#include "Classes/net/ServerPost.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/StoryboardScenes.h"
#include "FundingTestSupport.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Dates.h"
#include "Platform/Foundation/Decimal.h"
#include "Sandbox/src/ChinaTime.h"
#include "support/LiveSandbox.h"

using platform::Decimal;
using platform::Value;

namespace {

class WithdrawSandboxTest : public ::testing::Test {
protected:
    WithdrawSandboxTest() = default;
    // The Sandbox on the test's clock; the client's runs on as LiveSandbox sets it.
    explicit WithdrawSandboxTest(std::shared_ptr<const platform::Clock> sandboxClock)
        : live(sandbox::TestServer::Options{.clock = std::move(sandboxClock)}) {}

    void logIn(const std::string& mobile) {
        std::optional<Reply> login;
        APISDK::loginWithMobile(mobile, "jj123456", [&login](const Reply& result) { login = result; });
        ASSERT_TRUE(live.pumpUntil([&] { return login.has_value(); }));
        ASSERT_TRUE(login->isDictionary());
        auto& defaults = scope.platform.defaults();
        defaults.setObject(login->dictionary()["msg"]["token"].copy(), SessionKey::loginToken);
        defaults.setObject(Value(mobile), SessionKey::kUserMobile);
        defaults.setObject(login->dictionary()["msg"]["isSetTradePassword"].copy(),
                           SessionKey::TradePassword);
    }

    // What the server says the user can withdraw now. A read lost on a loaded machine is asked
    // again (the client never sends a post twice on its own).
    std::optional<Decimal> withdrawable() {
        for (int attempt = 0; attempt < 3; ++attempt) {
            RequestScope requests;
            std::optional<Reply> answer;
            ServerPost post{"asset/assetInfo.htm", Value{{"version", "1.1"}}};
            post.sign = Sign::v1_1;
            post.toasts = RequestRoad::Toasts::none;
            ServerPost::send(requests, std::move(post), [&answer](const Reply& reply) { answer = reply; });
            if (!live.pumpUntil([&] { return answer.has_value(); })) return std::nullopt;
            if (answer->succeeded()) return Decimal::fromValue(answer->msg()["remaining"]);
            if (!answer->failed()) return std::nullopt;
        }
        return std::nullopt;
    }

    shelltest::ShellScope scope;
    testsupport::LiveSandbox live;
};

// The Sandbox's clock held at 15:29 on the next Monday; the test moves it.
class WithdrawArrivalSandboxTest : public WithdrawSandboxTest {
protected:
    WithdrawArrivalSandboxTest()
        : WithdrawArrivalSandboxTest(std::make_shared<platform::ManualClock>(at1529())) {}
    explicit WithdrawArrivalSandboxTest(std::shared_ptr<platform::ManualClock> clock)
        : WithdrawSandboxTest(clock), sandboxClock(std::move(clock)) {}

    static int64_t nextMonday() {
        int64_t monday =
            sandbox::chinaMidnight(platform::dates::toMilliseconds(platform::RealClock().wallNow())) +
            sandbox::kDayMs;
        while (sandbox::chinaWeekday(monday) != 1) monday += sandbox::kDayMs;
        return monday;
    }
    static platform::WallTime at1529() {
        return platform::dates::fromMilliseconds(sandbox::atTimeOfDay(nextMonday(), "15:29:00"));
    }

    std::shared_ptr<platform::ManualClock> sandboxClock;
};

}  // namespace

TEST_F(WithdrawSandboxTest, TheDemoUserWithdraws100ThroughThePopUpToTheSuccessView) {
    ASSERT_TRUE(live.fetchDefaultToken());
    logIn("13800000001");
    const auto before = withdrawable();
    ASSERT_TRUE(before);

    fundingtest::Pushed pushed(
        scope, fundingtest::scene<ChargeViewController>(kMainStoryboard, ChargeViewController::kIdentifier));
    auto& app = pushed.app;
    // The recorded branch is fixed; its place shows by name.
    ASSERT_TRUE(live.pumpUntil([&] {
        return app.shows("广东省 深圳市") && app.shows(before->formattedWithGrouping(2));
    })) << ::testing::PrintToString(app.visibleTexts());
    EXPECT_TRUE(app.shows("尾号1234储蓄卡"));
    // The card's limits come with an answer of their own.
    EXPECT_TRUE(live.pumpUntil([&] { return app.shows("单笔限额：无限额，单日限额：无限额。"); }));
    EXPECT_EQ(app.findTextField("招商银行深圳分行营业部")->isEnabled(), false);

    ASSERT_TRUE(app.typeInto(ChargeViewController::kAmountPlaceholder, "100"));
    ASSERT_TRUE(live.pumpUntil([&] { return app.shows("98.00元"); }));
    EXPECT_TRUE(app.shows("2.00 元"));
    ASSERT_TRUE(app.tap(ChargeViewController::kSubmitTitle));
    ASSERT_TRUE(app.findFirst<TradePwdView>());
    ASSERT_TRUE(app.typeInto(TradePwdView::kPlaceholder, "123456"));
    ASSERT_TRUE(app.tap(TradePwdView::kConfirmTitle));

    ASSERT_TRUE(live.pumpUntil([&] { return app.visible<ChargeReturnViewController>() != nullptr; }))
        << fundingtest::hud();
    // The result page waits while the Sandbox says "processing" (two polls), then succeeds; on a
    // slow machine the page may have moved on by the time it is first looked at, so the wait is
    // watched on the way rather than at one moment.
    bool sawWaiting = false;
    ASSERT_TRUE(live.pumpUntil([&] {
        sawWaiting = sawWaiting || app.shows("Waiting!");
        return app.shows("Success!");
    }));
    EXPECT_TRUE(sawWaiting);
    EXPECT_TRUE(app.shows("查看交易记录"));
    EXPECT_EQ(live.server().requests("pay/withdrawResult.htm").size(), 3u);

    const auto sent = live.server().requests("pay/withdrawToLianLian.htm");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].param("proviceCode"), "44");
    EXPECT_EQ(sent[0].param("cityCode"), "4403");
    EXPECT_EQ(sent[0].param("bankAddr"), "招商银行深圳分行营业部");
    const auto after = withdrawable();
    ASSERT_TRUE(after);
    EXPECT_EQ(*before - *after, Decimal(100));
}

// The fee preview's 到账日期 for a withdrawal asked for now, the Sandbox's clock held: on a Monday
// at 15:29 the money arrives that Monday; a minute later, at the 15:30 cut-off, on Tuesday.
TEST_F(WithdrawArrivalSandboxTest, TheFeePreviewNamesTheDayAWithdrawalAskedForNowArrives) {
    ASSERT_TRUE(live.fetchDefaultToken());
    const int64_t monday = sandbox::chinaMidnight(live.server().nowMs());
    ASSERT_EQ(sandbox::chinaWeekday(monday), 1);
    logIn("13800000001");

    fundingtest::Pushed pushed(
        scope, fundingtest::scene<ChargeViewController>(kMainStoryboard, ChargeViewController::kIdentifier));
    auto& app = pushed.app;
    ASSERT_TRUE(live.pumpUntil([&] { return app.shows("广东省 深圳市"); }));
    ASSERT_TRUE(app.typeInto(ChargeViewController::kAmountPlaceholder, "5"));
    EXPECT_TRUE(live.pumpUntil([&] { return app.shows("3.00元"); }))
        << ::testing::PrintToString(app.visibleTexts());
    EXPECT_TRUE(app.shows(sandbox::formatDate(monday))) << ::testing::PrintToString(app.visibleTexts());

    sandboxClock->setWallTime(platform::dates::fromMilliseconds(sandbox::atTimeOfDay(monday, "15:30:00")));
    ASSERT_TRUE(app.typeInto("5", "0"));
    EXPECT_TRUE(live.pumpUntil([&] { return app.shows("48.00元"); }))
        << ::testing::PrintToString(app.visibleTexts());
    EXPECT_TRUE(app.shows(sandbox::formatDate(monday + sandbox::kDayMs)))
        << ::testing::PrintToString(app.visibleTexts());
    EXPECT_EQ(live.server().requests("pay/withDraw/getWithDrawMessage.htm").size(), 2u);
}

// The lucky wheel against the local Sandbox over HTTPS (the real libcurl client, certificate
// checks on): opened from the home page, its page's WeChat link sends the message, and WeChat's
// success earns one extra chance on the server.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "Classes/claim/ClaimScenes.h"
#include "Classes/home/HomeListController.h"
#include "Classes/home/HomeScenes.h"
#include "Classes/net/APISDK.h"
#include "Classes/products/ProductListScenes.h"
#include "Classes/promo/PromoScenes.h"
#include "Classes/promo/ZhuanpanWebViewController.h"
#include "Classes/shell/AppDelegate.h"
#include "Platform/Services/ServiceClients.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/WebView.h"
#include "Sandbox/src/TestServer.h"
#include "support/DemoLogin.h"
#include "support/LiveSandbox.h"

using platform::testing::PlatformTestScope;
using platform::testing::ScreenDriver;

namespace {

// Registers the scene sets that the home page and the lucky wheel are built from before any screen
// exists.
class LuckyWheelSandboxTest : public ::testing::Test {
protected:
    LuckyWheelSandboxTest() {
        registerHomeScenes();
        registerProductListScenes();
        registerClaimScenes();
        registerPromoScenes();
    }

    // Asks the server for the chances under activity code "recommend" and reads them from the
    // reply's msg as an integer. If the pump gives up, the optional stays empty, and comparing it
    // with a number fails.
    std::optional<int64_t> lotteryCount() {
        std::optional<int64_t> count;
        APISDK::getMyInvite_Lottery_activityCode("recommend", [&count](const Reply& result) {
            count = result.dictionary()["msg"].integerValue();
        });
        live.pumpUntil([&] { return count.has_value(); });
        return count;
    }

    PlatformTestScope scope;
    testsupport::LiveSandbox live;
    // Declared after live, so live is already built when this reference is bound.
    sandbox::TestServer& server = live.server();
};

}  // namespace

TEST_F(LuckyWheelSandboxTest, ItsWeChatLinkSharesAndWeChatsSuccessEarnsOneChance) {
    testsupport::logInDemoUser(live);
    auto& weChat = platform::services::ServiceClients::current().weChat;
    weChat.registerApp("wx1");
    auto delegate = std::make_shared<AppDelegate>();
    weChat.setDelegate(delegate);
    // The demo user starts with 3 chances, so the single extra chance below must make 4.
    EXPECT_EQ(lotteryCount(), 3);

    auto home = std::make_shared<HomeListController>();
    auto navigation = std::make_shared<platform::NavigationController>(home);
    ScreenDriver app(scope, navigation);
    ASSERT_TRUE(live.pumpUntil([&] { return app.shows("大转盘"); }));
    ASSERT_TRUE(app.tap("大转盘"));
    ASSERT_TRUE(live.pumpUntil([&] { return app.shows("分享给微信好友"); }));
    const auto wheel = app.visible<ZhuanpanWebViewController>();
    ASSERT_TRUE(wheel);
    // Opening the wheel loads its page exactly once, with sign and appV in the query.
    const auto page = server.requests("prom/lotteryDaily.htm");
    ASSERT_EQ(page.size(), 1u);
    EXPECT_FALSE(page[0].param("sign").empty());
    EXPECT_FALSE(page[0].param("appV").empty());

    ASSERT_TRUE(app.tap("分享给微信好友"));
    ASSERT_TRUE(live.pumpUntil([&] { return !weChat.sentMessages().empty(); }));
    EXPECT_EQ(weChat.sentMessages()[0].scene, platform::services::WeChatScene::Session);
    EXPECT_EQ(weChat.sentMessages()[0].message.link, server.webPagesBaseURL() + "prom/lotteryDaily.htm");
    // Settling lets all pending work finish, which shows that sending alone asks for no extra
    // chance.
    ASSERT_TRUE(live.settle());
    EXPECT_TRUE(server.requests("lottery/addCount.htm").empty()) << "nothing before WeChat answers";

    // An answer of 0 is WeChat's success. The delegate posts WXSuccess and the wheel turns it into
    // an addCount request. Waiting for the HUD to go as well means that request's reply has been
    // handled.
    ASSERT_TRUE(weChat.answerLastRequest(0));
    ASSERT_TRUE(live.pumpUntil([&] {
        return server.requests("lottery/addCount.htm").size() == 1 && !platform::ProgressHUD::current();
    }));
    const auto added = server.requests("lottery/addCount.htm");
    EXPECT_FALSE(added[0].param("sign").empty());
    EXPECT_EQ(lotteryCount(), 4);
    // Still one request after settling again: one success earns exactly one chance.
    ASSERT_TRUE(live.settle());
    EXPECT_EQ(server.requests("lottery/addCount.htm").size(), 1u);
}

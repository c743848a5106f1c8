// The platform's web page screens: what they load, and what a page's markers make them do.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "Classes/common/AppNotifications.h"
#include "Classes/login/RegisterProViewController.h"
#include "Classes/promo/RuleWebViewController.h"
#include "Classes/promo/WAPAgreementController.h"
#include "Classes/promo/WapActiveViewController.h"
#include "Classes/promo/WeiboGZViewController.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/MainTabBarController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"
#include "support/PlatformHostsConfig.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::HttpMethod;

namespace {

// kActivity is an address that gets the signed query. kShop is an outside address, which the tests
// expect to be loaded unchanged.
const char* kActivity = "https://m.jj.test:8443/m/activity/a.htm";
const char* kShop = "https://shop.example.com/jjk";

// The page served for every load: one link for each marker, near misses with a longer fragment,
// and its own <title>, which the tests expect never to be shown.
const char* kMarkerPage =
    "<html><head><title>页面自己的标题</title></head><body><h1>活动</h1>"
    "<a href=\"#isGoRegist\">注册</a>"
    "<a href=\"#objcFn_toInvestList\">去投资</a>"
    "<a href=\"#objcFn_toInvestList2\">去投资2</a>"
    "<a href=\"https://www.jj.test/app/goToIosFunction\">回到鲸鲸</a>"
    "<a href=\"#goToIosFunction\">本站首页</a>"
    "</body></html>";

// Each instance has its own scope, so two fixtures in one test record their requests and
// notifications separately.
struct PageFixture {
    PageFixture() {
        testsupport::installPlatformHostsConfig();
        registerStoryboardScenes();
        scope.defaults().setObject("dtok", SessionKey::defauleToken);
        // kMarkerPage is registered as the answer for the empty route. The openActivity calls in
        // these tests then load it and find its links.
        scope.http().respond("", FakeHttpClient::Answer::ok(kMarkerPage));
        // Counts goRegisterBtnClick notifications in `registers`. The token is kept in a member
        // for the fixture's lifetime.
        registerCount = scope.notifications().addObserver(std::string(AppNotification::goRegisterBtnClick),
                                                          [this](const auto&) { ++registers; });
    }

    // The address, title and outside flag are set before the push, because the page reads them
    // when it appears. The 100 ms advance lets the load request go out.
    std::shared_ptr<WapActiveViewController> openActivity(const std::string& url, bool outside,
                                                          const std::string& titles = "新手福利") {
        auto page = std::make_shared<WapActiveViewController>();
        page->urlStr = url;
        page->titles = titles;
        page->setIsRegister(outside);
        navigation->pushViewController(page, false);
        app.advance(100ms);
        return page;
    }
    // Returns null when nothing is presented or when the last presented controller is not a
    // MainTabBarController.
    std::shared_ptr<MainTabBarController> presentedShell() {
        const auto presented = app.presentedControllers();
        return presented.empty() ? nullptr
                                 : std::dynamic_pointer_cast<MainTabBarController>(presented.back());
    }

    platform::testing::PlatformTestScope scope;
    std::shared_ptr<platform::NavigationController> navigation =
        std::make_shared<MainNavigationController>(std::make_shared<platform::ViewController>());
    // Members are built in declaration order. scope and navigation are declared above app, so both
    // exist before the driver takes them.
    platform::testing::ScreenDriver app{scope, navigation};
    int registers = 0;
    platform::ObserverToken registerCount;
};

}  // namespace

// Pushing a plain controller and popping it makes the activity page appear again. After "ltok" is
// stored as loginToken, that reload carries token=ltok.
TEST(WebPageScreensTest, AnActivityPageGetsTheSignedQueryWithTheTokenOfEachAppearanceAndAnOutsidePageNone) {
    PageFixture f;
    f.openActivity(kActivity, false);
    const std::string first = f.scope.http().lastRequest().url;
    EXPECT_TRUE(first.starts_with(std::string(kActivity) + "?channel=ios&version=1.0&token=dtok&sign="))
        << first;
    // The shown title is the titles value passed to openActivity, not the page's <title>.
    EXPECT_TRUE(f.app.shows("新手福利")) << "the caller's title, not the page's";
    EXPECT_FALSE(f.app.shows("页面自己的标题"));

    f.scope.defaults().setObject("ltok", SessionKey::loginToken);
    f.navigation->pushViewController(std::make_shared<platform::ViewController>(), false);
    f.navigation->popViewController(false);
    f.app.advance(100ms);
    EXPECT_NE(f.scope.http().lastRequest().url.find("&token=ltok&"), std::string::npos);

    // A second fixture, so that the outside page's request is the last one in a fresh scope.
    PageFixture outside;
    outside.openActivity(kShop, true, "鲸公益");
    EXPECT_EQ(outside.scope.http().lastRequest().url, kShop);
}

// Traced: after the first tap, 0 at 400 ms. A second tap inside the half second posts at once (1).
// One more second adds nothing, so the pending post does not also fire. A later tap posts at once
// again (2).
TEST(WebPageScreensTest, IsGoRegistAsksTheHomePageOnceHalfASecondLaterOrAtOnceOnASecondHit) {
    PageFixture f;
    f.openActivity(kActivity, false);
    ASSERT_TRUE(f.app.tap("注册"));
    f.app.advance(400ms);
    EXPECT_EQ(f.registers, 0);
    ASSERT_TRUE(f.app.tap("注册"));  // within the half second: at once, and only this once
    EXPECT_EQ(f.registers, 1);
    f.app.advance(1s);
    EXPECT_EQ(f.registers, 1);
    ASSERT_TRUE(f.app.tap("注册"));
    EXPECT_EQ(f.registers, 2);
}

TEST(WebPageScreensTest, LeavingMarkersOpenANewTabShellOnlyOnTheirOwnPages) {
    {  // A platform page: its fragment exactly, at once, every time, the load still allowed.
        // On a platform page, the longer fragment "#objcFn_toInvestList2" and the goToIosFunction
        // path link (on a page not opened as outside) present nothing even after a second. The
        // exact fragment presents the shell at once, with isPushSecond set.
        PageFixture f;
        f.openActivity(kActivity, false);
        ASSERT_TRUE(f.app.tap("去投资2"));
        ASSERT_TRUE(f.app.tap("回到鲸鲸"));
        f.app.advance(1s);
        EXPECT_EQ(f.presentedShell(), nullptr);
        ASSERT_TRUE(f.app.tap("去投资"));
        const auto shell = f.presentedShell();
        ASSERT_NE(shell, nullptr);
        EXPECT_TRUE(shell->isPushSecond());
    }
    {  // The charity shop's own "#goToIosFunction" leaves for the first tab half a second later.
        // The outside shop page's "#goToIosFunction": nothing at 400 ms, a shell by 600 ms without
        // isPushSecond, and exactly one presented controller.
        PageFixture f;
        f.openActivity(kShop, true);
        ASSERT_TRUE(f.app.tap("本站首页"));
        f.app.advance(400ms);
        EXPECT_EQ(f.presentedShell(), nullptr);
        f.app.advance(200ms);
        ASSERT_NE(f.presentedShell(), nullptr);
        EXPECT_FALSE(f.presentedShell()->isPushSecond());
        EXPECT_EQ(f.app.presentedControllers().size(), 1u);
    }
    {  // An outside page's way back: once for two quick hits.
        PageFixture f;
        // The web view delegate is called directly, twice in a row: the first call allows the load
        // and the second refuses it. After a second, only one shell has been presented.
        const auto page = f.openActivity(kShop, true);
        auto& web = *f.app.findFirst<platform::WebView>();
        const auto back = platform::HttpRequest::get("https://www.jj.test/app/goToIosFunction");
        EXPECT_TRUE(page->shouldStartLoadWithRequest(web, back, platform::WebNavigationType::LinkClicked));
        EXPECT_FALSE(page->shouldStartLoadWithRequest(web, back, platform::WebNavigationType::LinkClicked));
        f.app.advance(1s);
        EXPECT_EQ(f.app.presentedControllers().size(), 1u);
        ASSERT_NE(f.presentedShell(), nullptr);
        EXPECT_FALSE(f.presentedShell()->isPushSecond());
    }
}

// The guide needs no address from the test. It loads the register page signed with the default
// token "dtok", shows its own title and leaves no text HUD. Opening the registration screen from
// its marker adds no second request for that page.
TEST(WebPageScreensTest, TheNewcomerGuideLoadsOnceSignedAndItsMarkerOpensTheRegistration) {
    PageFixture f;
    f.navigation->pushViewController(std::make_shared<RuleWebViewController>(), false);
    f.app.advance(100ms);
    EXPECT_TRUE(f.scope.http().lastRequest().url.starts_with(
        "https://m.jj.test:8443/m/prom/register.htm?channel=ios&version=1.0&token=dtok&sign="));
    EXPECT_TRUE(f.app.shows("新手攻略"));
    EXPECT_TRUE(f.app.textHUDs().empty());
    ASSERT_TRUE(f.app.tap("注册"));
    f.app.advance(1s);
    EXPECT_NE(f.app.visible<RegisterProViewController>(), nullptr);
    EXPECT_EQ(f.scope.http().requestsTo("prom/register.htm").size(), 1u);
}

// The contract route answers with a TLS failure. The test checks that it was still requested
// exactly once, by POST, with the screen's title shown and no spinner left.
TEST(WebPageScreensTest, TheContractIsPostedOnceAndTheWeiboPageComesFromTheSettings) {
    PageFixture f;
    f.scope.http().respond("claims/contract/transfer.htm",
                           FakeHttpClient::Answer::failure(platform::HttpError::Tls));
    f.navigation->pushViewController(WAPAgreementController::initWithUrlStr(
                                         "https://api.jj.test/api/claims/contract/transfer.htm?id=7", "合同"),
                                     false);
    f.app.advance(100ms);
    const auto contract = f.scope.http().requestsTo("claims/contract/transfer.htm");
    ASSERT_EQ(contract.size(), 1u);
    EXPECT_EQ(contract[0].method, HttpMethod::Post);
    EXPECT_TRUE(f.app.shows("合同协议"));
    EXPECT_TRUE(f.app.textHUDs().empty()) << "a failed load leaves no spinner";

    // The address the Weibo screen loads comes from the installed configuration, not from the
    // test.
    f.navigation->pushViewController(std::make_shared<WeiboGZViewController>(), false);
    f.app.advance(100ms);
    EXPECT_EQ(f.scope.http().lastRequest().url, "https://weibo.example.com/jjk#p");
    EXPECT_TRUE(f.app.shows("关注微博"));
}

// The web cashier screen: which screen each flow's return address opens, how often, and what
// the cashier loads and shows meanwhile.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "Classes/account/AccountViewController.h"
#include "Classes/account/TradRecordController.h"
#include "Classes/common/BaseViewController.h"
#include "Classes/fund/BuySuccessController.h"
#include "Classes/funding/CashierCheckController.h"
#include "Classes/funding/CashierQuery.h"
#include "Classes/funding/WAPRechargeViewController.h"
#include "Classes/purchase/BuyReturnController.h"
#include "Classes/purchase/PayWaitController.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/MainTabBarController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Classes/wealth/JJBResultViewController.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/TextHUD.h"
#include "support/PlatformHostsConfig.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::HttpRequest;

namespace {

// The cashier's first page: links to the return addresses on a platform host, to the same
// texts elsewhere, and a title of its own.
const char* kCashierPage =
    "<html><head><title>连连支付</title></head><body>"
    "<a href=\"https://api.jj.test/pay/return_url.htm?ticket=1\">支付完成</a>"
    "<a href=\"https://api.jj.test/dummy_url.htm\">返回商户</a>"
    "<a href=\"https://api.jj.test/pay/toFundAccountReturn.htm\">基金完成</a>"
    "<a href=\"https://pay.example.com/pay/return_url.htm\">外站</a>"
    "<a href=\"https://pay.example.com/go?back=https://api.jj.test/pay/return_url.htm\">查询</a>"
    "<a href=\"https://api.jj.test/x/pay/return_url.htm\">别的路径</a>"
    "</body></html>";

// Each test, and each table case, builds a fresh fixture, so the cashier's counters and the fake
// HTTP log start empty. The constructor body runs after all members are built, so its cashier
// routes are registered before any open.
struct CashierFixture {
    CashierFixture() {
        // Any other page (a return page, an outside page) loads as a plain page.
        scope.http().respond("", FakeHttpClient::Answer::ok("<html><head><title>结果</title></head></html>"));
        // Both cashier routes serve the same page, so every flow's query lands on the same set of
        // links whichever route it loads.
        scope.http().respond("pay/recharge.htm", FakeHttpClient::Answer::ok(kCashierPage));
        scope.http().respond("pay/recharge/bindcard.htm", FakeHttpClient::Answer::ok(kCashierPage));
    }

    // Pushes without animation and advances 100ms so the page has loaded and its links can be
    // tapped.
    void open(const CashierQuery& query) {
        cashier = WAPRechargeViewController::withQuery(query);
        navigation->pushViewController(cashier, false);
        app.advance(100ms);
    }

    platform::testing::PlatformTestScope scope;
    // Before the account centre beneath shows: it needs a login and asks for the account
    // information at once.
    bool prepared = [this] {
        // This runs as a member initializer, after scope and before account, because members
        // initialize in declaration order. Doing it in the constructor body would be too late,
        // since the account centre is built before that body runs.
        scope.defaults().setObject("ltok", SessionKey::loginToken);
        testsupport::installPlatformHostsConfig();
        registerStoryboardScenes();
        scope.http().respond("account/userInfo.htm", FakeHttpClient::Answer::ok(R"({"success":1,"msg":{}})"));
        return true;
    }();
    // The account centre is the root beneath the cashier, and the binding leave case expects to
    // land back on it.
    std::shared_ptr<AccountViewController> account = std::make_shared<AccountViewController>();
    std::shared_ptr<platform::NavigationController> navigation =
        std::make_shared<MainNavigationController>(account);
    platform::testing::ScreenDriver app{scope, navigation};
    std::shared_ptr<WAPRechargeViewController> cashier;
};

// Differs from wealthOrder only in the order id, the fourth argument and the flag. The claim cases
// expect the P2P result and wait screens for it.
CashierQuery claimOrder() {
    return CashierQuery::orderPayment("6222", *platform::Decimal::parse("50"), "O1", "1", false, "150.00");
}
CashierQuery wealthOrder() {
    return CashierQuery::orderPayment("6222", *platform::Decimal::parse("50"), "O2", "4", true, "150.00");
}

}  // namespace

TEST(WAPRechargeViewControllerTest, EachFlowsReturnAddressOpensItsScreenWithWhatTheCashierHolds) {
    struct Case {
        const char* name;
        std::function<CashierQuery()> query;
        const char* link;
        // What the user looks at afterwards, checked on the fixture.
        std::function<bool(CashierFixture&)> opened;
        // These are the cashier's two counters, read after the tap. In this table count becomes 1
        // where a completion link reaches a result screen, count1 becomes 1 where the leave link
        // is followed, and both stay 0 where the cashier stays.
        int count, count1;
    };
    // Used for links the cashier does not treat as a return: the same path on another host, a
    // return address inside a query string, and the path under another prefix.
    const auto stillCashier = [](CashierFixture& f) { return f.app.visibleViewController() == f.cashier; };
    const std::vector<Case> cases = {
        {"recharge", [] { return CashierQuery::recharge("6222", "100"); }, "支付完成",
         [](CashierFixture& f) {
             const auto records = f.app.visible<TradRecordController>();
             // A recharge completion opens the trade records with isBind set.
             return records && records->isBind;
         },
         1, 0},
        {"recharge, leave", [] { return CashierQuery::recharge("6222", "100"); }, "返回商户", stillCashier, 0,
         1},
        {"recharge, elsewhere", [] { return CashierQuery::recharge("6222", "100"); }, "外站", stillCashier, 0,
         0},
        {"recharge, in a query", [] { return CashierQuery::recharge("6222", "100"); }, "查询", stillCashier,
         0, 0},
        {"recharge, other path", [] { return CashierQuery::recharge("6222", "100"); }, "别的路径",
         stillCashier, 0, 0},
        {"binding", [] { return CashierQuery::realNameBinding("110", "张三", "6222"); }, "支付完成",
         [](CashierFixture& f) {
             // A binding completion presents the main tab bar rather than pushing a screen. The
             // check takes the last presented controller and expects its third tab, index 2, to be
             // selected; an empty list counts as a failure.
             const auto presented = f.app.presentedControllers();
             const auto shell = presented.empty()
                                    ? nullptr
                                    : std::dynamic_pointer_cast<MainTabBarController>(presented.back());
             return shell && shell->selectedIndex() == 2;
         },
         1, 0},
        {"binding, leave", [] { return CashierQuery::realNameBinding("110", "张三", "6222"); }, "返回商户",
         [](CashierFixture& f) { return f.app.visibleViewController() == f.account; }, 0, 1},
        {"claim", claimOrder, "支付完成",
         [](CashierFixture& f) {
             const auto result = f.app.visible<BuyReturnController>();
             return result && result->orderId == "O1";
         },
         1, 0},
        {"claim, leave", claimOrder, "返回商户",
         [](CashierFixture& f) {
             const auto wait = f.app.visible<PayWaitController>();
             // The claim's wait page is marked P2P and not JJB, and carries the query's money
             // string "150.00", not the 50 amount.
             return wait && wait->isP2P && !wait->isJJB && wait->orderId == "O1" &&
                    wait->moneyString == "150.00";
         },
         0, 1},
        {"wealth", wealthOrder, "支付完成",
         [](CashierFixture& f) {
             const auto result = f.app.visible<JJBResultViewController>();
             // A wealth completion opens the JJB result with iszhuanru set and the order id O2.
             return result && result->iszhuanru && result->orderId == "O2";
         },
         1, 0},
        {"wealth, leave", wealthOrder, "返回商户",
         [](CashierFixture& f) {
             const auto wait = f.app.visible<PayWaitController>();
             return wait && wait->isJJB && wait->orderId == "O2";
         },
         0, 1},
        {"fund",
         [] {
             return CashierQuery::fundPurchase("6222", platform::Decimal(5), platform::Value("F3"),
                                               platform::Value("3"));
         },
         "基金完成",
         [](CashierFixture& f) {
             // The fund flow has a return address of its own; the case after this one shows that
             // the other flows' completion link leaves a fund cashier in place.
             const auto result = f.app.visible<BuySuccessController>();
             return result && result->orderId == "F3";
         },
         1, 0},
        {"fund, result address of the others",
         [] {
             return CashierQuery::fundPurchase("6222", platform::Decimal(5), platform::Value("F3"),
                                               platform::Value("3"));
         },
         "支付完成", stillCashier, 0, 0},
    };
    for (const Case& c : cases) {
        // Labels any failure below with the case name, since every case runs in one test.
        SCOPED_TRACE(c.name);
        CashierFixture f;
        f.open(c.query());
        // On a failed tap, prints the visible texts so a link missing from the page can be seen.
        ASSERT_TRUE(f.app.tap(c.link)) << ::testing::PrintToString(f.app.visibleTexts());
        // One second lets the push or presentation finish before the predicate looks.
        f.app.advance(1s);
        EXPECT_TRUE(c.opened(f));
        EXPECT_EQ(f.cashier->count(), c.count);
        EXPECT_EQ(f.cashier->count1(), c.count1);
    }
}

TEST(WAPRechargeViewControllerTest, AReturnHitTwiceOpensItsScreenOnceAndAHitAfterItRanOpensItAgainAtOnce) {
    CashierFixture f;
    f.open(CashierQuery::recharge("6222", "100"));
    // The cashier's own web view is passed in, so the delegate is called as a navigation in that
    // view would call it.
    auto& web = *f.app.findFirst<platform::WebView>();
    const HttpRequest back = HttpRequest::get("https://api.jj.test/pay/return_url.htm?ticket=1");
    EXPECT_TRUE(f.cashier->shouldStartLoadWithRequest(web, back, platform::WebNavigationType::Other));
    // A second hit before the first has run is refused, and the records still open only once.
    EXPECT_FALSE(f.cashier->shouldStartLoadWithRequest(web, back, platform::WebNavigationType::Other));
    f.app.advance(1s);
    // Three screens: the account centre, the cashier, and the records once.
    EXPECT_EQ(f.navigation->viewControllers().size(), 3u) << "the records once, over the cashier";

    // Back on the cashier, whose paid ticket never loads again (a new one would be refused at
    // best); its next return opens the records at once.
    f.navigation->popViewController(false);
    f.app.advance(100ms);
    // Returning to the cashier does not load the recharge page again; there is still a single
    // request.
    EXPECT_EQ(f.scope.http().requestsTo("pay/recharge.htm").size(), 1u);
    EXPECT_FALSE(f.cashier->shouldStartLoadWithRequest(web, back, platform::WebNavigationType::Other));
    // No time is advanced before this check, so the records must open synchronously within the
    // delegate call.
    EXPECT_NE(f.app.visible<TradRecordController>(), nullptr);
    // The counter stays at 1 even though the records opened a second time.
    EXPECT_EQ(f.cashier->count(), 1);
}

TEST(WAPRechargeViewControllerTest, LoadsTheQueryAsBuiltShowsThePagesTitleAndSaysWhenALoadFails) {
    CashierFixture f;
    // The name holds a space and an ampersand, so any second escaping would change the loaded URL.
    const CashierQuery query = CashierQuery::realNameBinding("110", "测 试&名", "6222");
    // No title is given, which lets the page's own title show.
    auto cashier = WAPRechargeViewController::initWithUrlStr(query.urlStr, query.queryStr, std::nullopt);
    f.navigation->pushViewController(cashier, false);
    f.app.advance(100ms);
    EXPECT_EQ(f.scope.http().lastRequest().url, query.urlStr + query.queryStr) << "never escaped again";
    EXPECT_TRUE(f.app.shows("连连支付")) << "no title given: the page's own";
    EXPECT_EQ(f.app.hud(), nullptr);
    EXPECT_TRUE(f.app.textHUDs().empty());

    // Only the next bindcard load times out. Covering the cashier with another screen and
    // uncovering it makes it load again, as the toast after the pop shows; unlike the paid case
    // above, no return has been hit here.
    f.scope.http().respondOnce("pay/recharge/bindcard.htm",
                               FakeHttpClient::Answer::failure(platform::HttpError::Timeout));
    f.navigation->pushViewController(std::make_shared<BaseViewController>(), false);
    f.navigation->popViewController(false);
    f.app.advance(100ms);
    const auto huds = f.app.textHUDs();
    ASSERT_EQ(huds.size(), 1u);
    // A failed load shows exactly one text toast.
    EXPECT_EQ(huds[0]->labelText(), "请稍后重试");
}

TEST(WAPRechargeViewControllerTest, ThePurchaseModesBackButtonOpensThePayWaitPage) {
    CashierFixture f;
    // Registered so the purchase mode's own back item can carry this image, which the test then
    // checks by name.
    f.scope.images().registerImage("backImage", {12, 21});
    f.open(claimOrder());
    const auto back = f.cashier->navigationItem().leftBarButtonItem();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->image().name(), "backImage");
    // The cashier's own back item is tapped, not the bar's standard back.
    ASSERT_TRUE(f.app.tap(*back->view()));
    f.app.advance(1s);
    const auto wait = f.app.visible<PayWaitController>();
    ASSERT_NE(wait, nullptr);
    EXPECT_TRUE(wait->isP2P);
}

namespace {

// The payment service's page: the code and the confirm button, which posts.
const char* kConfirmPage =
    "<html><head><title>连连支付</title></head><body>"
    "<form method=\"post\" action=\"https://api.jj.test/llpay/confirm.htm\">"
    "<input type=\"hidden\" name=\"ticket\" value=\"7\">"
    "<input name=\"smsCode\" placeholder=\"短信验证码\"><button>确认支付</button></form>"
    "</body></html>";

// A cashier over the form that opened it, over the account centre or a plain first screen.
struct PostingCashier {
    // Setup happens in the body, so root and navigation are built only after the token and
    // responses exist; app is held through a unique_ptr because it needs navigation, which is
    // assigned here. The form is pushed over the root, so the cashier always opens above a form.
    explicit PostingCashier(bool accountBeneath) {
        testsupport::installPlatformHostsConfig();
        registerStoryboardScenes();
        scope.defaults().setObject("ltok", SessionKey::loginToken);
        scope.images().registerImage("backImage", {12, 21});
        scope.http().respond("", FakeHttpClient::Answer::ok("<html><head><title>结果</title></head></html>"));
        scope.http().respond("account/userInfo.htm", FakeHttpClient::Answer::ok(R"({"success":1,"msg":{}})"));
        // Both cashier routes serve the confirm page, so every flow posts to the same confirm
        // address.
        for (const char* page : {"pay/recharge.htm", "pay/recharge/bindcard.htm"})
            scope.http().respond(page, FakeHttpClient::Answer::ok(kConfirmPage));
        // The account centre needs the token and the userInfo answer set above, because it asks
        // for the account information as soon as it shows.
        if (accountBeneath) {
            root = std::make_shared<AccountViewController>();
        } else {
            root = std::make_shared<BaseViewController>();
        }
        navigation = std::make_shared<MainNavigationController>(root);
        app = std::make_unique<platform::testing::ScreenDriver>(scope, navigation);
        navigation->pushViewController(form, false);
    }

    void open(const CashierQuery& query) {
        cashier = WAPRechargeViewController::withQuery(query);
        navigation->pushViewController(cashier, false);
        app->advance(100ms);
    }
    void confirm() {
        // Checking that the button is shown first makes a missing page fail here rather than at
        // the tap.
        ASSERT_TRUE(app->shows("确认支付"));
        ASSERT_TRUE(app->tap("确认支付"));
    }
    // The bar's back as the user sees it, once a toast is gone: the cashier's own back item, else
    // the standard one.
    void tapBack() {
        app->advance(2s);
        const auto item = cashier->navigationItem().leftBarButtonItem();
        // Uses the cashier's own left item if it has one, else the bar's standard back; the assert
        // fails if neither exists.
        const auto button = item ? item->view() : navigation->navigationBar().backButton();
        ASSERT_TRUE(button && app->tap(*button));
        app->advance(1s);
    }
    // Counts loads of both cashier routes, so 1 means the cashier never opened a second ticket.
    size_t tickets() {
        return scope.http().requestsTo("pay/recharge.htm").size() +
               scope.http().requestsTo("pay/recharge/bindcard.htm").size();
    }

    platform::testing::PlatformTestScope scope;
    std::shared_ptr<platform::ViewController> root;
    // A plain screen between the root and the cashier. The unknown-outcome cases check it never
    // ends up on top.
    std::shared_ptr<BaseViewController> form = std::make_shared<BaseViewController>();
    std::shared_ptr<platform::NavigationController> navigation;
    std::unique_ptr<platform::testing::ScreenDriver> app;
    std::shared_ptr<WAPRechargeViewController> cashier;
};

CashierQuery fundOrder() {
    return CashierQuery::fundPurchase("6222", platform::Decimal(5), platform::Value("F3"),
                                      platform::Value("3"));
}

bool showsRecordsAfterARecharge(PostingCashier& f) {
    const auto records = f.app->visible<TradRecordController>();
    return records && records->isBind;
}
bool showsTheFundResult(PostingCashier& f) {
    const auto result = f.app->visible<BuySuccessController>();
    return result && result->orderId == "F3";
}

}  // namespace

// A confirm whose outcome is unknown: back leads to where the flow's outcome shows, never to the
// form beneath, and no new ticket is opened.
TEST(WAPRechargeViewControllerTest, AfterAPostWithAnUnknownOutcomeBackOpensTheFlowsEndNeverTheForm) {
    using platform::HttpError;
    // Each case pairs a flow with a confirm answer whose outcome the app cannot know, namely a
    // failure or a 5xx, along with the screen back should reach.
    const struct {
        const char* name;
        std::function<CashierQuery()> query;
        bool accountBeneath;
        FakeHttpClient::Answer answer;
        std::function<bool(PostingCashier&)> endsOn;
    } cases[] = {
        {"recharge, no answer in time", [] { return CashierQuery::recharge("6222", "100"); }, false,
         FakeHttpClient::Answer::failure(HttpError::Timeout), showsRecordsAfterARecharge},
        {"recharge, HTTP 500", [] { return CashierQuery::recharge("6222", "100"); }, false,
         FakeHttpClient::Answer::ok("", 500), showsRecordsAfterARecharge},
        {"fund, the connection lost", fundOrder, false,
         FakeHttpClient::Answer::failure(HttpError::Connection), showsTheFundResult},
        {"fund, HTTP 502", fundOrder, false, FakeHttpClient::Answer::ok("", 502), showsTheFundResult},
        {"binding over the account centre",
         [] { return CashierQuery::realNameBinding("110", "张三", "6222"); }, true,
         FakeHttpClient::Answer::failure(HttpError::Timeout),
         [](PostingCashier& f) {
             // Over the account centre, back pops everything down to the root alone.
             return f.app->visibleViewController() == f.root && f.navigation->viewControllers().size() == 1;
         }},
        {"binding elsewhere", [] { return CashierQuery::realNameBinding("110", "张三", "6222"); }, false,
         FakeHttpClient::Answer::ok("", 503),
         [](PostingCashier& f) {
             // Without the account centre beneath, a checking page replaces both the cashier and
             // the form.
             const auto check = f.app->visible<CashierCheckController>();
             // In place of the cashier and the form: back leads to the first screen.
             return check && check->way() == CashierCheckController::Way::accountCentre &&
                    f.navigation->viewControllers() ==
                        std::vector<std::shared_ptr<platform::ViewController>>{f.root, check} &&
                    f.app->shows(CashierCheckController::kBindingTitle);
         }},
        {"claim", claimOrder, false, FakeHttpClient::Answer::ok("", 500),
         [](PostingCashier& f) { return f.app->visible<PayWaitController>() != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PostingCashier f(c.accountBeneath);
        // The confirm answer is set before the cashier opens, so the first post meets it.
        f.scope.http().respond("llpay/confirm.htm", c.answer);
        f.open(c.query());
        f.confirm();
        // 100ms lets the failed answer arrive and its toast show.
        f.app->advance(100ms);
        // The page as it was, with the failure's toast.
        EXPECT_TRUE(f.app->shows("确认支付"));
        const auto huds = f.app->textHUDs();
        ASSERT_EQ(huds.size(), 1u);
        EXPECT_EQ(huds[0]->labelText(), "请稍后重试");

        f.tapBack();
        EXPECT_TRUE(c.endsOn(f)) << ::testing::PrintToString(f.app->visibleTexts());
        // The search covers only the last element, so this checks only that the form is not the
        // top screen; it may stay lower in the stack.
        EXPECT_EQ(std::find(f.navigation->viewControllers().end() - 1, f.navigation->viewControllers().end(),
                            f.form),
                  f.navigation->viewControllers().end())
            << "the form shows";
        // No second ticket was opened, and the next line shows the confirm was posted once, never
        // resent.
        EXPECT_EQ(f.tickets(), 1u);
        EXPECT_EQ(f.scope.http().requestsTo("llpay/confirm.htm").size(), 1u);
    }
}

TEST(WAPRechargeViewControllerTest, TapsWhileTheConfirmIsInFlightSendItOnceAndBackMeanwhileLeadsToTheEnd) {
    PostingCashier f(false);
    // The redirect arrives only after 8s, so both later taps and the back press fall within the
    // wait.
    f.scope.http().respond("llpay/confirm.htm",
                           FakeHttpClient::Answer::redirect("/pay/return_url.htm", 303).after(8s));
    f.open(CashierQuery::recharge("6222", "100"));
    f.confirm();
    f.app->advance(500ms);
    f.app->tap("确认支付");
    f.app->advance(500ms);
    f.app->tap("确认支付");
    // Taps at 500ms and 1s while the post is pending do not send it again.
    EXPECT_EQ(f.scope.http().requestsTo("llpay/confirm.htm").size(), 1u);

    // Leaving before the answer came: the payment may have gone; the late answer opens nothing more.
    f.tapBack();
    EXPECT_TRUE(showsRecordsAfterARecharge(f));
    const size_t stacked = f.navigation->viewControllers().size();
    // Fifteen seconds carries the clock past the late redirect, and the stack must not grow when
    // it lands.
    f.app->advance(15s);
    EXPECT_EQ(f.navigation->viewControllers().size(), stacked);
    EXPECT_EQ(f.tickets(), 1u);
}

// A confirm that got an ordinary answer, and one that never left, both keep the standard back. The
// cashier sets no left item, so tapBack uses the bar's back and returns to the form.
TEST(WAPRechargeViewControllerTest, AnAnsweredConfirmKeepsTheStandardBackAndAnUnsentOneToo) {
    using platform::HttpError;
    for (const auto& answer : {FakeHttpClient::Answer::ok("<html><p>短信验证码错误</p></html>", 200),
                               FakeHttpClient::Answer::unsent(HttpError::Connection)}) {
        PostingCashier f(false);
        f.scope.http().respond("llpay/confirm.htm", answer);
        f.open(CashierQuery::recharge("6222", "100"));
        f.confirm();
        f.app->advance(1s);
        // No left item means the cashier has not taken over back for either answer.
        EXPECT_EQ(f.cashier->navigationItem().leftBarButtonItem(), nullptr);
        f.tapBack();
        EXPECT_EQ(f.app->visibleViewController(), f.form);
    }
}

// Each checking way shows its title and offers a button that leads to where that flow's outcome is
// seen.
TEST(WAPRechargeViewControllerTest, TheCheckingPageLeadsToWhereItsFlowsOutcomeShows) {
    const struct {
        CashierCheckController::Way way;
        const char* title;
        const char* button;
        std::function<bool(PostingCashier&)> opened;
    } cases[] = {
        {CashierCheckController::Way::accountCentre, CashierCheckController::kBindingTitle,
         CashierCheckController::kAccountCentreTitle,
         [](PostingCashier& f) { return f.app->visible<AccountViewController>() != nullptr; }},
        {CashierCheckController::Way::tradeRecords, CashierCheckController::kPaymentTitle,
         OutcomeCheckView::kRecordsTitle,
         [](PostingCashier& f) { return f.app->visible<TradRecordController>() != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        PostingCashier f(false);
        // Pushed directly over the form, with no cashier before it.
        f.navigation->pushViewController(std::make_shared<CashierCheckController>(c.way, "实名绑卡"), false);
        f.app->advance(100ms);
        EXPECT_TRUE(f.app->shows(c.title));
        ASSERT_TRUE(f.app->tap(c.button));
        f.app->advance(1s);
        EXPECT_TRUE(c.opened(f));
    }
}

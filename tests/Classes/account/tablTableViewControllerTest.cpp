// The older account table on the fake HTTP client and the manual clock: its four loads, the
// greeting, the rows it opens and the recharge and withdraw buttons.
#include "Classes/account/tablTableViewController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "Classes/account/AccountViewController.h"
#include "Classes/account/MyAccountController.h"
#include "Classes/account/MyP2pAmountController.h"
#include "Classes/account/RedeemViewController.h"
#include "Classes/account/TradRecordController.h"
#include "Classes/common/AppNotifications.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/common/Tools.h"
#include "Classes/fund/FoundationAccountController.h"
#include "Classes/funding/ChargeViewController.h"
#include "Classes/funding/TiXianViewController.h"
#include "Classes/funding/realBindCardViewController.h"
#include "Classes/promo/AwardViewController.h"
#include "Classes/promo/EleTicketViewController.h"
#include "Classes/promo/HongBaoController.h"
#include "Classes/promo/MyInviteTVC.h"
#include "Classes/session/Session.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/wealth/JJBAcountDetailViewController.h"
#include "Platform/Foundation/Dates.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/Storyboard.h"
#include "support/ShellTestSupport.h"
#include "tests/Classes/login/SessionTestSupport.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::IndexPath;
using platform::Value;
using sessiontest::hud;

namespace {

// Standing answers for these four paths are set by `answerAll`; the screen loads all four when it
// opens.
constexpr const char* kAsset = "asset/assetInfo.htm";
constexpr const char* kFundAccountPath = "fp/account.htm";
constexpr const char* kUserInfoPath = "account/userInfo.htm";
constexpr const char* kLottery = "prom/getLotteryCount.htm";
// The identity number sent in every user-info answer; the card form must carry it only when the
// user is certified.
constexpr const char* kCertifiedIdNumber = "440301199203150021";

FakeHttpClient::Answer okAnswer(const Value& msg) {
    // Wraps `msg` in a success-1 envelope, the shape every answer here uses except the refusal and
    // the unparsable one.
    return shelltest::envelope(Value{{"success", 1}, {"msg", msg}});
}

Value assetMsg(const std::string& total = "105,380.50", const std::string& coupons = "3") {
    // `eCouponCount` is fixed at "4", which is why "4张" still shows when `coupons` is "0";
    // `coupons` feeds the count shown as "3张".
    return Value{{"eCouponCount", "4"},
                 {"totalAssetF", total},
                 {"remainingF", "52,380.50"},
                 {"totalCouponF", coupons}};
}

Value fundMsg(bool fund, bool jjb) {
    // The flags go out as 1 or 0; the amounts stay fixed, so an account that is present shows its
    // amount with a "￥" prefix.
    return Value{{"hasFpAccount", fund ? 1 : 0},
                 {"totalAmountCN", "30,000.00"},
                 {"accumulativeInterestCN", "43.03"},
                 {"hasJjbAccount", jjb ? 1 : 0},
                 {"jjbTotalAmountCN", "5,000.00"}};
}

Value infoMsg(bool card, bool certified, const std::string& name = "林海燕") {
    // An empty `bankMsg` stands for no bound card; `certified` sets `isCert`.
    return Value{{"name", name},
                 {"idNumber", kCertifiedIdNumber},
                 {"isCert", certified},
                 {"bankMsg", card ? "尾号1234" : ""}};
}

// The scene as the interface file reaches it, logged in, on a navigation stack.
struct OlderTable {
    // `http` can be bound in the initializer because `scope` is declared first. The stored token
    // and mobile make the screen logged in; the mobile is also what the masked "138****0001" comes
    // from.
    OlderTable() : http(scope.platform.http()) {
        auto& defaults = scope.platform.defaults();
        defaults.setObject(Value("login-token-1"), SessionKey::loginToken);
        defaults.setObject(Value("13800000001"), SessionKey::kUserMobile);
    }
    // The answers that fill every label.
    void answerAll(bool accounts = true, bool card = true, bool certified = true) {
        // Standing answers, so every later reload gets the same ones; `accounts` sets both the
        // fund flag and the jjb flag.
        http.respond(kAsset, okAnswer(assetMsg()));
        http.respond(kFundAccountPath, okAnswer(fundMsg(accounts, accounts)));
        http.respond(kUserInfoPath, okAnswer(infoMsg(card, certified)));
        http.respond(kLottery, okAnswer(Value(2)));
    }
    void open() {
        // A fresh page from the storyboard, put on a new navigation stack; running to idle lets
        // the four loads answer before any check.
        page = platform::Storyboard::named(kMainStoryboard)
                   ->instantiate<tablTableViewController>(tablTableViewController::kIdentifier);
        app = std::make_unique<platform::testing::ScreenDriver>(
            scope.platform, std::make_shared<MainNavigationController>(page));
        app->runUntilIdle();
    }
    // Scrolls the promotions section, at the end of the table, into view.
    void showEnd() {
        // Row (3, 3) is the last row; the coupon and lottery counts can be read only once it is on
        // screen.
        page->tableView()->scrollToRowAtIndexPath({3, 3}, platform::TableViewScrollPosition::Bottom, false);
        app->runUntilIdle();
    }
    bool tapRow(int64_t section, int64_t row) {
        // Runs the loop to idle even when the tap failed, and returns whether the row was tapped.
        const bool tapped = app->tapCell(*page->tableView(), IndexPath{section, row});
        app->runUntilIdle();
        return tapped;
    }

    shelltest::ShellScope scope;
    FakeHttpClient& http;
    std::shared_ptr<tablTableViewController> page;
    std::unique_ptr<platform::testing::ScreenDriver> app;
};

}  // namespace

// All four answers arrive, the label texts show, the name is stored in the session, and no toast
// appears.
TEST(tablTableViewControllerTest, FourLoadsFillTheLabelsSignedAsEachPathWants) {
    OlderTable table;
    table.answerAll();
    table.open();
    for (const char* shown : {"林海燕", "105,380.50", "52,380.50", "￥5,000.00", "￥30,000.00"})
        EXPECT_TRUE(table.app->shows(shown)) << shown;
    table.showEnd();
    for (const char* shown : {"3张", "4张", "2次"}) EXPECT_TRUE(table.app->shows(shown)) << shown;
    EXPECT_EQ(Session::realName(), "林海燕");
    EXPECT_EQ(hud(), "");

    const auto common = [](const char* version) {
        return Value{{"token", "login-token-1"}, {"channel", "ios"}, {"version", version}};
    };
    // The same token, channel and version go through two signers: the asset path uses version 1.1
    // and `signParaPro`, the fund path uses 1.0 and `signPara`.
    const auto asset = table.http.requestsTo(kAsset).at(0);
    EXPECT_EQ(asset.field("version"), "1.1");
    EXPECT_EQ(asset.field("sign"), Tools::signParaPro(common("1.1")));
    const auto fund = table.http.requestsTo(kFundAccountPath).at(0);
    EXPECT_EQ(fund.field("version"), "1.0");
    EXPECT_EQ(fund.field("sign"), Tools::signPara(common("1.0")));
    EXPECT_EQ(table.http.requestsTo(kLottery).at(0).field("activityCode"), "recommend");
}

// Without fund or jjb accounts, both account amounts read "￥0", and zero coupon or lottery counts
// leave their labels without "0张" or "0次".
TEST(tablTableViewControllerTest, EmptyCountsKeepTheirLabelsAndNoAccountReadsZero) {
    OlderTable table;
    table.http.respond(kAsset, okAnswer(assetMsg("0.00", "0")));
    table.http.respond(kFundAccountPath, okAnswer(fundMsg(false, false)));
    table.http.respond(kUserInfoPath, okAnswer(infoMsg(false, false, "")));
    table.http.respond(kLottery, okAnswer(Value(0)));
    table.open();
    EXPECT_EQ(table.app->findAllWithText("￥0").size(), 2u);
    // No real name and no nickname: the masked number.
    EXPECT_TRUE(table.app->shows("138****0001"));
    EXPECT_EQ(Session::realName(), "");
    table.showEnd();
    EXPECT_TRUE(table.app->shows("4张"));
    EXPECT_FALSE(table.app->shows("0张"));
    EXPECT_FALSE(table.app->shows("0次"));

    // A later load with counts shows them.
    table.http.respond(kAsset, okAnswer(assetMsg("1.00", "3")));
    table.http.respond(kLottery, okAnswer(Value(2)));
    // Posting `refPerNotfiy` reloads the screen, which now gets the new standing answers.
    platform::NotificationCenter::defaultCenter().post(AppNotification::refPerNotfiy);
    table.app->runUntilIdle();
    table.showEnd();
    EXPECT_TRUE(table.app->shows("3张"));
    EXPECT_TRUE(table.app->shows("2次"));
}

// Only a refused asset answer shows its message, with the "error:" prefix; the page stays on top.
TEST(tablTableViewControllerTest, ARefusedAssetAnswerSaysWhyOtherFailuresAreSilent) {
    OlderTable table;
    table.answerAll();
    table.http.respond(kAsset, shelltest::envelope(sessiontest::refusal("资产查询失败")));
    table.open();
    EXPECT_EQ(hud(), "error:资产查询失败");
    EXPECT_EQ(table.app->visibleViewController(), table.page);
}

// The wall clock is set before `open` so the first load sees that hour: 05:59 shows no greeting,
// 06:00 shows the morning one, 18:00 shows the evening one.
TEST(tablTableViewControllerTest, TheGreetingFollowsTheHour) {
    const struct {
        const char* time;
        const char* greeting;
    } cases[] = {{"05:59", ""}, {"06:00", "早上好！"}, {"18:00", "晚上好！"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        OlderTable table;
        table.scope.platform.clock().setWallTime(
            *platform::dates::parse(std::string("2026-12-01 ") + c.time, "yyyy-MM-dd HH:mm"));
        table.answerAll();
        table.open();
        for (const char* greeting : {"早上好！", "上午好！", "中午好！", "下午好！", "晚上好！"})
            EXPECT_EQ(table.app->shows(greeting), std::string(greeting) == c.greeting) << greeting;
    }
}

TEST(tablTableViewControllerTest, EachRowOpensItsScreen) {
    using Check = std::function<bool(platform::testing::ScreenDriver&)>;
    // The null pointer only carries its type; the returned check is true when a controller of that
    // type is on top.
    const auto opens = [](auto* type) -> Check {
        using T = std::remove_pointer_t<decltype(type)>;
        return [](platform::testing::ScreenDriver& app) { return app.visible<T>() != nullptr; };
    };
    const struct {
        int64_t section, row;
        Check opened;
    } cases[] = {
        {0, 0, opens((AccountViewController*)nullptr)},
        {1, 0, opens((MyP2pAmountController*)nullptr)},
        {1, 1, opens((MyAccountController*)nullptr)},
        {1, 2, opens((JJBAcountDetailViewController*)nullptr)},
        {1, 3,
         [](auto& app) {
             const auto fund = app.template visible<FoundationAccountController>();
             // The fund account screen receives the amounts from the fund answer rather than
             // asking for them.
             return fund && fund->totalAmount == "30,000.00" && fund->accumulativeInterest == "43.03";
         }},
        {2, 0, opens((TradRecordController*)nullptr)},
        {2, 1, opens((RedeemViewController*)nullptr)},
        {3, 0,
         [](auto& app) {
             const auto list = app.template visible<HongBaoController>();
             return list && list->isFromPerson;
         }},
        {3, 1, opens((AwardViewController*)nullptr)},
        {3, 2, opens((EleTicketViewController*)nullptr)},
        {3, 3, opens((MyInviteTVC*)nullptr)},
    };
    // Each row gets a fresh table; the one-second advance lets a delayed push finish before the
    // check.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.section << "," << c.row);
        OlderTable table;
        table.answerAll();
        table.open();
        ASSERT_TRUE(table.tapRow(c.section, c.row));
        table.app->advance(1s);
        EXPECT_TRUE(c.opened(*table.app));
    }
}

// With no accounts reported, both account rows only toast and open nothing.
TEST(tablTableViewControllerTest, TheAccountRowsFollowTheLatestFundAccountAnswer) {
    OlderTable table;
    table.answerAll(false);
    table.open();
    EXPECT_TRUE(table.tapRow(1, 2));
    EXPECT_EQ(hud(), "error:无鲸鲸宝账户");
    EXPECT_TRUE(table.tapRow(1, 3));
    EXPECT_EQ(hud(), "error:无基金账户");
    EXPECT_EQ(table.app->visibleViewController(), table.page);

    // Reported, then no longer: the rows no longer open the accounts.
    table.http.respond(kFundAccountPath, okAnswer(fundMsg(true, true)));
    platform::NotificationCenter::defaultCenter().post(AppNotification::refPerNotfiy);
    table.app->runUntilIdle();
    table.http.respond(kFundAccountPath, okAnswer(fundMsg(false, false)));
    platform::NotificationCenter::defaultCenter().post(AppNotification::refPerNotfiy);
    table.app->runUntilIdle();
    // The latest answer wins: after a report of accounts and then a report of none, both amounts
    // read "￥0" again, and the fund row toasts as before.
    EXPECT_EQ(table.app->findAllWithText("￥0").size(), 2u);
    EXPECT_TRUE(table.tapRow(1, 3));
    EXPECT_EQ(hud(), "error:无基金账户");
    EXPECT_EQ(table.app->visibleViewController(), table.page);
}

// The recharge button opens TiXianViewController with a card and the card form without one, filled
// with id and name only when the user is certified. The withdraw button opens ChargeViewController
// with a card, and otherwise toasts and stays on the page.
TEST(tablTableViewControllerTest, RechargeAndWithdrawFollowTheCard) {
    const struct {
        const char* name;
        bool card, certified;
        const char* button;
        std::function<bool(platform::testing::ScreenDriver&)> opened;
        const char* toast;
    } cases[] = {
        {"recharge with a card", true, true, "充值",
         [](auto& app) { return app.template visible<TiXianViewController>() != nullptr; }, ""},
        {"recharge, verified, no card", false, true, "充值",
         [](auto& app) {
             const auto form = app.template visible<realBindCardViewController>();
             return form && form->idNum == kCertifiedIdNumber && form->name == "林海燕";
         },
         ""},
        {"recharge, unverified", false, false, "充值",
         [](auto& app) {
             const auto form = app.template visible<realBindCardViewController>();
             return form && form->idNum.empty() && form->name.empty();
         },
         ""},
        {"withdraw with a card", true, true, "提现",
         [](auto& app) { return app.template visible<ChargeViewController>() != nullptr; }, ""},
        {"withdraw without", false, true, "提现",
         [](auto& app) { return app.template visible<tablTableViewController>() != nullptr; },
         "error:您尚未实名绑卡，无可提现金额/mask"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OlderTable table;
        table.answerAll(true, c.card, c.certified);
        table.open();
        ASSERT_TRUE(table.app->tap(c.button));
        table.app->advance(1s);
        EXPECT_TRUE(c.opened(*table.app));
        // (The screens opened ask the server and say what they hear.)
        if (*c.toast) {
            EXPECT_EQ(hud(), c.toast);
        }
    }
}

// The user-info answer takes 30 s. A tap before it arrives toasts "busy" and sends user-info once
// more instead of acting on unknown card data.
TEST(tablTableViewControllerTest, BeforeTheAccountInformationCameTheButtonsAskAgainInsteadOfGuessing) {
    OlderTable table;
    table.http.respond(kUserInfoPath, FakeHttpClient::Answer::ok("{}").after(30s));
    table.open();
    const size_t asked = table.http.requestsTo(kUserInfoPath).size();
    ASSERT_TRUE(table.app->tap("充值"));
    EXPECT_EQ(hud(), "error:系统忙，请稍后再试");
    EXPECT_EQ(table.app->visibleViewController(), table.page);
    EXPECT_EQ(table.http.requestsTo(kUserInfoPath).size(), asked + 1);
}

// The first load's asset and lottery answers take 5 s; the pull's load gets the immediate standing
// ones. Ten seconds later the slow answers have landed, but the screen still shows the newer total
// and "2次", not "1.00" or "9次".
TEST(tablTableViewControllerTest, ALoadDropsTheAnswersAnOlderLoadStillHadOnTheirWay) {
    OlderTable table;
    table.answerAll();
    // The first load's asset answer and lottery count are slow.
    table.http.respondOnce(kAsset, okAnswer(assetMsg("1.00")).after(5s));
    table.http.respondOnce(kLottery, okAnswer(Value(9)).after(5s));
    table.open();
    // A pull: a second later the screen loads again, and the header closes.
    const auto header = platform::RefreshHeader::of(*table.page->tableView());
    ASSERT_TRUE(header);
    header->beginRefreshing();
    table.app->advance(1s);
    EXPECT_FALSE(header->isRefreshing());
    table.app->advance(10s);
    EXPECT_TRUE(table.app->shows("105,380.50"));
    table.showEnd();
    EXPECT_FALSE(table.app->shows("1.00"));
    EXPECT_TRUE(table.app->shows("2次"));
    EXPECT_FALSE(table.app->shows("9次"));
    // Two asset requests, one per load: the late answer was dropped, not avoided.
    EXPECT_EQ(table.http.requestsTo(kAsset).size(), 2u);
}

// "bindCardNotfiy" opens the card-binding form with no identity filled in, once per post, and
// still does after the screen observed it afresh; the observer goes with the screen.
TEST(tablTableViewControllerTest, BindCardNotfiyOpensThePlainCardFormOncePerPost) {
    OlderTable table;
    table.answerAll(true, false, true);  // verified: the form is still plain
    table.open();
    const auto stack = table.page->navigationController();
    ASSERT_TRUE(stack);
    auto& notifications = table.scope.platform.notifications();
    // Each post pushes exactly one form on top of the page, and the observer count staying at 1
    // shows that re-observing doesn't add a second observer; the pop readies the next post.
    for (int post = 1; post <= 2; ++post) {
        SCOPED_TRACE(post);
        notifications.post(AppNotification::bindCardNotfiy);
        table.app->advance(1s);
        const auto form = table.app->visible<realBindCardViewController>();
        ASSERT_TRUE(form);
        EXPECT_TRUE(form->idNum.empty());
        EXPECT_TRUE(form->name.empty());
        EXPECT_EQ(stack->viewControllers().size(), 2u);
        EXPECT_EQ(notifications.observerCount(AppNotification::bindCardNotfiy), 1u);
        stack->popViewController(false);
        table.app->runUntilIdle();
    }
    // Replacing the stack's controllers and dropping the fixture's own pointer are both needed for
    // the screen to go; the observer count reaching 0 shows its observer went with it.
    stack->setViewControllers({std::make_shared<platform::ViewController>()}, false);
    table.page.reset();
    table.app->runUntilIdle();
    EXPECT_EQ(notifications.observerCount(AppNotification::bindCardNotfiy), 0u);
}

// The screens whose texts a 320-point phone leaves the least room, with the names and figures the
// demo server sends: on the narrowest phone of the time every text reads whole, and the names
// that tell rows apart (a period's number, a claim's remaining days) are not cut. A name that
// does not fit shrinks or wraps; the gift's card hides the page beneath its reward line.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/account/AccountRoutes.h"
#include "Classes/fund/FundOrderTexts.h"
#include "Classes/fund/FundRoutes.h"
#include "Classes/fund/RansomRecordController.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/MainTabBarController.h"
#include "Classes/wealth/JJBAgreement.h"
#include "Classes/wealth/JJBInViewController.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/ReadingCheck.h"
#include "Platform/UIKit/TextFit.h"
#include "tests/Classes/account/MyP2pTestSupport.h"
#include "tests/Classes/fund/FundAccountTestSupport.h"
#include "tests/Classes/home/HomeTestSupport.h"
#include "tests/Classes/wealth/WealthTestSupport.h"

// Named, not anonymous: the test programs are built in unity, one file after another.
namespace narrowphone {

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::Value;
using platform::ViewController;
using platform::testing::ScreenDriver;

FakeHttpClient::Answer answer(const Value& body) {
    return FakeHttpClient::Answer::ok(body.dump());
}

const std::string kTransferClaim = "鲸选转让·剩余75天";

struct NarrowScreen {
    const char* name;
    std::function<void(FakeHttpClient&)> answers;
    std::function<std::shared_ptr<ViewController>()> make;
    // Texts that must show (every text on the screen must read whole).
    std::vector<std::string> texts;
    // How the user goes on from the screen, when what is read is not its first sight.
    std::function<void(ScreenDriver&)> open = [](ScreenDriver&) {};
    // The screen is the app's root (the tab shell) rather than pushed over another.
    bool root = false;
    // Texts that keep off the screen's sides, as on a wider phone, where a narrow column makes
    // them shrink.
    std::vector<std::string> offTheSides = {};
};

// The least room a text keeps from the screen's sides: what the fund periods' names have on a
// 375-point phone.
constexpr double kSideRoom = 2;

// Where the letters of the front-most label showing `text` stand, in window points.
std::optional<platform::Rect> lettersOf(ScreenDriver& app, const std::string& text) {
    const auto views = app.findAllWithText(text);
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        if (const auto label = std::dynamic_pointer_cast<platform::Label>(*view))
            return platform::shownTextBox(*label);
    }
    return std::nullopt;
}

const NarrowScreen kScreens[] = {
    {"the launch gift over the home floors",
     [](FakeHttpClient& http) {
         http.respond(
             "prom/register.htm",
             answer(Value{{"success", 1},
                          {"msg", {{"isOver", 0}, {"payCouponValue", 2000}, {"incInterestValue", "1.5"}}}}));
         http.respond(
             "appFloor/list.htm",
             FakeHttpClient::Answer::ok(hometest::floorAnswer(
                 {hometest::floorRow("新手专享", 0, 1, 1001), hometest::floorRow("活期理财", 2, 2, 1002)})));
     },
     [] {
         auto shell = std::make_shared<MainTabBarController>();
         shell->setIsLaunch(true);
         return shell;
     },
     {"2000元体验金＋1.5％加息券", "注册领取"},
     [](ScreenDriver&) {},
     true},
    {"鲸鲸宝 转入",
     [](FakeHttpClient& http) {
         http.respond(JJBInViewController::kProductPath, wealthtest::answer(wealthtest::product()));
     },
     [] { return std::make_shared<JJBInViewController>(); },
     {JJBAgreement::kLinkTitle, "点击立即转入即表示您同意并签署", "32,806,500.00元"}},
    {"基金账户 我持有的",
     [](FakeHttpClient& http) {
         std::vector<Value> orders;
         for (const char* period : {"006", "005"}) {
             orders.push_back(fundaccounttest::order(
                 period, Value{{"productName", std::string("鲸鲸七日盈第") + period + "期"}}));
         }
         http.respond(fundaccounttest::kHold, answer(fundaccounttest::groupsPage({{"2026-12-13", orders}})));
     },
     [] { return makeFoundationAccountController("30,000.00", "22.39"); },
     {"鲸鲸七日盈第006期", "鲸鲸七日盈第005期", "期限/年利率"},
     [](ScreenDriver&) {},
     false,
     {"鲸鲸七日盈第006期", "鲸鲸七日盈第005期"}},
    {"债权资产 收款中",
     [](FakeHttpClient& http) {
         http.respond(p2ptest::kAssets, answer(fundingtest::kAccepted));
         Value row = p2ptest::receivable(7);
         row["titleDisName"] = kTransferClaim;
         row["claimSn"] = "JJ20260915007";
         row["formattedAmount"] = "8,000.00";
         row["formattedReceiveAmount"] = "8,185.75";
         http.respond(p2ptest::kReceivable, answer(p2ptest::page({row})));
     },
     [] { return makeMyP2pAmountController(); },
     {kTransferClaim, "产品/收款日期", "投资金额/下次收款金额"}},
    {"债权资产 订单记录",
     [](FakeHttpClient& http) {
         http.respond(p2ptest::kAssets, answer(fundingtest::kAccepted));
         http.respond(p2ptest::kReceivable, answer(p2ptest::page({})));
         http.respond(p2ptest::kRecord, answer(p2ptest::page({Value{{"titleDisName", kTransferClaim},
                                                                    {"claimSn", "JJ20260915007"},
                                                                    {"yieldRateF", "12%"},
                                                                    {"durationF", "75天"},
                                                                    {"formattedAmount", "8,000.00"},
                                                                    {"createTimeF", "2026-09-16 11:30:00"},
                                                                    {"statusCN", "还款中"}}})));
     },
     [] { return makeMyP2pAmountController(); },
     {kTransferClaim, "2026-09-16 11:30:00", "投资金额/时间"},
     [](ScreenDriver& app) { EXPECT_TRUE(app.tap("订单记录")); }},
    {"基金订单详情",
     [](FakeHttpClient& http) {
         http.respond(fundaccounttest::kLog,
                      answer(Value{{"success", 1},
                                   {"msg",
                                    {{"page", {{"totalPage", 0}}},
                                     {"data", Value::array({Value{{"dataTime", fundaccounttest::kDec1},
                                                                  {"interest", "2.47"},
                                                                  {"description", "募集期收益"}}})}}}}));
     },
     [] {
         auto screen = std::make_shared<RansomRecordController>();
         screen->setArguments({"9001", "鲸鲸七日盈第005期", "20,000.00", "4.50", "7",
                               std::to_string(fundaccounttest::kDec1), "", "1", kIsFromMy});
         return screen;
     },
     {"收益(元)", "收益时间", "20,000.00"}},
};

TEST(NarrowPhoneTextsTest, OnA320PointPhoneEveryTextReadsWholeAndNoNameIsCut) {
    for (const auto& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        shelltest::ShellScope scope;
        scope.platform.defaults().setObject(Value("default-token"), SessionKey::defauleToken);
        scope.platform.defaults().setObject(Value("login-token"), SessionKey::loginToken);
        screen.answers(scope.platform.http());
        std::unique_ptr<ScreenDriver> app;
        if (screen.root) {
            app = std::make_unique<ScreenDriver>(scope.platform, screen.make(), platform::Size{320, 568});
        } else {
            auto stack = std::make_shared<MainNavigationController>(std::make_shared<ViewController>());
            app = std::make_unique<ScreenDriver>(scope.platform, stack, platform::Size{320, 568});
            stack->pushViewController(screen.make(), false);
        }
        app->advance(2s);
        screen.open(*app);
        app->advance(2s);

        // The whole screen's check, as the tour makes it: it also knows what an opaque view in
        // front hides of the page beneath (the gift's card over the floors' rates).
        for (const auto& text : screen.texts) EXPECT_TRUE(app->shows(text)) << text;
        for (const auto& text : screen.offTheSides) {
            const auto letters = lettersOf(*app, text);
            ASSERT_TRUE(letters) << text;
            EXPECT_GE(letters->minX(), kSideRoom) << text << " touches the screen's left edge";
            EXPECT_LE(letters->maxX(), app->window().bounds().width() - kSideRoom) << text;
        }
        for (const auto& fault : platform::readingFaultsOnScreen(app->window()))
            ADD_FAILURE() << fault.message;
    }
}

}  // namespace narrowphone

// The server ends the session (its code 6 with `logined` 0: expired, or a login elsewhere) and a
// screen that needs a login hears it on a request of its own, quiet ones included (the request
// road clears the session whatever the request's toasts). The login screen takes the screen's
// place at once, or, for a page that stays to say what became of the user's money, at the user's
// next action there: no message drawn from the load that failed, no dead end, and going back
// from the login leads past the pages of the ended session.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Classes/account/MyTableController.h"
#include "Classes/claim/ProductDetailController.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/fund/FoundationBuyViewController.h"
#include "Classes/funding/FundingRoutes.h"
#include "Classes/funding/TiXianViewController.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/net/SystemBusy.h"
#include "Classes/purchase/PaymentControllerViewController.h"
#include "Classes/purchase/PurchaseRoutes.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/ui/OutcomeCheckView.h"
#include "Classes/wealth/JJBInViewController.h"
#include "Classes/wealth/JJBOutViewController.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/TableView.h"
#include "support/ShellTestSupport.h"
#include "tests/Classes/claim/DetailTestSupport.h"
#include "tests/Classes/fund/FundTestSupport.h"
#include "tests/Classes/purchase/PaymentTestSupport.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::Value;
using platform::ViewController;

// A namespace of its own: the test files are compiled together.
namespace sessionendedquietload {

constexpr const char* kToken = "login-token-1";
constexpr const char* kMobile = "13800000001";
constexpr const char* kNoCard = "请先绑定银行卡";

FakeHttpClient::Answer ok(const Value& msg) {
    return FakeHttpClient::Answer::ok(Value{{"success", 1}, {"msg", msg}}.dump());
}

FakeHttpClient::Answer sessionGoneAnswer() {
    return FakeHttpClient::Answer::ok(
        Value{{"success", 6}, {"msg", {{"logined", 0}, {"info", "登录已失效，请重新登录"}}}}.dump());
}

// A logged-in user in a window of a phone's size: a stack over a page that needs no login (the
// list or product page the screens under test are opened from), or over the screen itself when
// it is a tab's root.
struct World {
    World() {
        auto& defaults = scope.platform.defaults();
        defaults.setObject(Value(kToken), SessionKey::loginToken);
        defaults.setObject(Value(kMobile), SessionKey::kUserMobile);
    }

    void start(std::shared_ptr<ViewController> root) {
        opener = std::move(root);
        stack = std::make_shared<MainNavigationController>(opener);
        app = std::make_unique<platform::testing::ScreenDriver>(scope.platform, stack,
                                                                platform::Size{375, 667});
        app->advance(1s);
    }
    void startOverOpener() { start(std::make_shared<ViewController>()); }
    void push(std::shared_ptr<ViewController> screen) {
        stack->pushViewController(std::move(screen), false);
        app->advance(1s);
    }

    FakeHttpClient& http() { return scope.platform.http(); }
    bool loggedIn() { return scope.platform.defaults().objectForKey(SessionKey::loginToken).has_value(); }
    bool mobileStored() {
        return scope.platform.defaults().objectForKey(SessionKey::kUserMobile).has_value();
    }

    shelltest::ShellScope scope;
    std::shared_ptr<ViewController> opener;
    std::shared_ptr<MainNavigationController> stack;
    std::unique_ptr<platform::testing::ScreenDriver> app;
};

// One screen: how the user reaches it with the load that hears the session ended, what the user
// does next, and what going back from the login shows.
struct Row {
    const char* name;
    // Opens the screen; its load is answered that the session has ended.
    std::function<void(World&)> open;
    // The user's next action there, when the page is still there to act on (see loginAtOnce).
    std::function<void(World&)> act;
    // After the login is popped: what shows is where going back should lead. Empty: the login is
    // the stack's root (a tab's own page), with nothing behind it. For a session that stays: what
    // shows after the action.
    std::function<bool(World&)> where;
    // The load and the action ask nothing of these paths once the session has ended.
    std::vector<std::string> notAsked = {};
    // The load failed without a word from the server about the session: it stays.
    bool sessionStays = false;
    // The login takes the page's place as soon as its load has heard the end, before any action.
    bool loginAtOnce = false;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

bool backToTheOpener(World& w) {
    return w.app->visibleViewController() == w.opener && w.stack->viewControllers().size() == 1;
}

// --- The screens whose own load is quiet ----------------------------------------------------

Row myTabPull() {
    return {"TheMyTabsPull",
            [](World& w) {
                w.http().respond(MyTableController::kBaseInfoPath, ok({{"isBindCard", "1"}}));
                w.http().respond(MyTableController::kAccountPath, ok({{"totalAmountCN", "87,380.50"}}));
                w.start(platform::Storyboard::named(kMainStoryboard)
                            ->instantiateViewControllerWithIdentifier("PersonalViewController"));
                ASSERT_TRUE(w.loggedIn());
                w.http().respond(MyTableController::kBaseInfoPath, sessionGoneAnswer());
            },
            [](World& w) {
                const auto table = w.app->findFirst<platform::TableView>();
                ASSERT_NE(table, nullptr);
                const auto header = platform::RefreshHeader::of(*table);
                ASSERT_NE(header, nullptr);
                header->beginRefreshing();
                w.app->advance(1s);
            },
            {}};
}

Row claimInvitationCheck() {
    return {"TheClaimDetailsInvitationCheck",
            [](World& w) {
                Value claim = detailtest::claimMsg();
                claim["hasInvitationCode"] = "1";
                w.http().respond(detailtest::kDetailPath, FakeHttpClient::Answer::ok(detailtest::ok(claim)));
                w.http().respond(detailtest::kAccountPath,
                                 FakeHttpClient::Answer::ok(detailtest::ok(detailtest::verifiedAccount())));
                w.http().respond(
                    detailtest::kIncomePath,
                    FakeHttpClient::Answer::ok(detailtest::ok({{"formattedRawInterest", "1.00"}})));
                w.http().respond(detailtest::kInvitationPath, sessionGoneAnswer());
                w.startOverOpener();
                auto detail = platform::Storyboard::named(kMainStoryboard)
                                  ->instantiate<ProductDetailController>("ProductDetailController");
                detail->Fid = "1003";
                detail->fromPageVCName = "oldClaimVC";
                w.push(detail);
                platform::ProgressHUD::dismiss();
                detailtest::amountField(*w.app)->setText("1000");
                ASSERT_TRUE(w.app->tap(*detailtest::buyButton(*w.app)));
                w.app->runUntilIdle();
                ASSERT_TRUE(w.app->typeInto("请输入产品的抢购邀请码", "JJ2026"));
            },
            [](World& w) {
                ASSERT_TRUE(w.app->tap("确认"));
                w.app->advance(1s);
            },
            [](World& w) {
                return w.app->visible<ProductDetailController>() != nullptr &&
                       detailtest::invitationField(*w.app) == nullptr;
            },
            {"claim/payDetail.htm"}};
}

Row fundPurchasePage() {
    Row row{"TheFundPurchasePage",
            [](World& w) {
                w.http().respond(fundtest::kAccountPath, fundtest::answer(fundtest::account(true, true)));
                w.http().respond(
                    "bank/getBankMessage.htm",
                    ok(Value::array({Value{{"cardNo", "6203080000001234"}, {"unbindStatus", 0}}})));
                w.http().respond(FoundationBuyViewController::kOrderInfoPath, sessionGoneAnswer());
                w.startOverOpener();
                auto buy = std::make_shared<FoundationBuyViewController>();
                buy->amount = "1000";
                buy->foundationDic = fundtest::record();
                w.push(buy);
            },
            [](World& w) {
                ASSERT_TRUE(w.app->tap(FoundationBuyViewController::kPayTitle));
                w.app->advance(1s);
            },
            backToTheOpener,
            {FoundationBuyViewController::kConfirmPath}};
    row.loginAtOnce = true;
    return row;
}

// The transfer page opened from the 鲸鲸宝 product page (the opener): its figures are the load.
Row jjbOutFigures() {
    Row row{"TheJjbTransferOutsFigures",
            [](World& w) {
                w.http().respond(JJBOutViewController::kAvailablePath, sessionGoneAnswer());
                w.startOverOpener();
                w.push(std::make_shared<JJBOutViewController>());
            },
            [](World& w) {
                w.app->findTextField("请输入转出金额")->setText("100");
                w.app->findTextField("请输入交易密码")->setText("123456");
                ASSERT_TRUE(w.app->tap("确认转出"));
                w.app->advance(1s);
            },
            backToTheOpener,
            {JJBOutViewController::kRedeemPath}};
    row.loginAtOnce = true;
    return row;
}

// A transfer out whose answer was lost: the quiet check of the available amount hears that the
// session has ended. The page stays "being checked" above the login (nothing is sent again), and
// its way to the records leads to the login, with nothing of the session behind it.
Row jjbOutCheck() {
    return {"TheJjbTransferOutsCheck",
            [](World& w) {
                w.http().respondOnce(JJBOutViewController::kAvailablePath,
                                     ok({{"amountCanOut", 500}, {"amountCanOutCN", "500.00"}}));
                w.http().respond(JJBOutViewController::kRedeemPath,
                                 FakeHttpClient::Answer::failure(platform::HttpError::Timeout));
                w.startOverOpener();
                w.push(std::make_shared<JJBOutViewController>());
                w.app->findTextField("请输入转出金额")->setText("100");
                w.app->findTextField("请输入交易密码")->setText("123456");
                w.http().respond(JJBOutViewController::kAvailablePath, sessionGoneAnswer());
                w.http().respond("asset/tradeLogs.htm", sessionGoneAnswer());
                ASSERT_TRUE(w.app->tap("确认转出"));
                w.app->advance(15s);
                ASSERT_NE(w.app->findFirst<OutcomeCheckView>(), nullptr);
            },
            [](World& w) {
                ASSERT_NE(w.app->visible<JJBOutViewController>(), nullptr);
                ASSERT_TRUE(w.app->tap(OutcomeCheckView::kRecordsTitle));
                w.app->advance(2s);
            },
            backToTheOpener};
}

// The claim order page over the claim's detail (the opener); the red-packet row's own load hears
// it, then the user taps that row.
Row orderPageRedPacketRow() {
    Row row{"TheClaimOrderPagesRedPacketRow",
            [](World& w) {
                paymenttest::answerTheLoads(w.http());
                w.http().respond(paymenttest::kPacketPath, sessionGoneAnswer());
                w.startOverOpener();
                w.push(makePaymentControllerViewController(paymenttest::claim("other"), std::nullopt, "1000",
                                                           ""));
            },
            [](World& w) {
                const auto box = w.app->findByTag(PaymentControllerViewController::kCashBtnTag);
                ASSERT_NE(box, nullptr);
                const platform::Rect bounds = box->bounds();
                w.app->tapAt(box->convertPointToView({bounds.midX(), bounds.midY()}, nullptr));
                w.app->advance(1s);
            },
            backToTheOpener,
            {"pay/coupon/usableCashredNew.htm", paymenttest::kOrderPath}};
    row.loginAtOnce = true;
    return row;
}

// --- The screens that heard it on a load of the road's standard kind, and misled -------------

Row rechargeCards() {
    Row row{"TheRechargesCards",
            [](World& w) {
                w.http().respond("bank/getBankMessage.htm", sessionGoneAnswer());
                w.startOverOpener();
                w.push(makeTiXianViewController());
            },
            [](World& w) {
                w.app->findTextField("请输入充值金额")->setText("100");
                ASSERT_TRUE(w.app->tap(TiXianViewController::kDoneTitle));
                w.app->advance(1s);
            },
            backToTheOpener};
    row.loginAtOnce = true;
    return row;
}

// A card list that timed out tells nothing of the user's cards: 确认充值 asks for them again and
// never says "请先绑定银行卡"; the session stays.
Row rechargeCardsTimedOut() {
    Row row{"TheRechargesCardsTimedOut",
            [](World& w) {
                w.http().respond("bank/getBankMessage.htm",
                                 FakeHttpClient::Answer::failure(platform::HttpError::Timeout));
                w.startOverOpener();
                w.push(makeTiXianViewController());
                w.app->advance(15s);
            },
            [](World& w) {
                w.app->findTextField("请输入充值金额")->setText("100");
                ASSERT_TRUE(w.app->tap(TiXianViewController::kDoneTitle));
                w.app->advance(15s);
            },
            [](World& w) {
                return w.app->visible<TiXianViewController>() != nullptr &&
                       w.http().requestsTo("bank/getBankMessage.htm").size() == 2;
            }};
    row.sessionStays = true;
    return row;
}

Row jjbInFigures() {
    Row row{"TheJjbTransferInsFigures",
            [](World& w) {
                w.http().respond(JJBInViewController::kProductPath, sessionGoneAnswer());
                w.startOverOpener();
                w.push(std::make_shared<JJBInViewController>());
            },
            [](World& w) {
                w.app->findTextField("建议转入100元以上")->setText("100");
                ASSERT_TRUE(w.app->tap("立即转入"));
                w.app->advance(1s);
            },
            backToTheOpener,
            {JJBInViewController::kPayPath}};
    row.loginAtOnce = true;
    return row;
}

// The login shows, nothing was said of the failed load (when it failed or at the action), the
// session's keys are gone, nothing of the ended session was asked after it, and going back leads
// where it should. A session that stays: no login, and no conclusion drawn from the load that
// failed.
void expectTheLogin(const Row& row) {
    World w;
    const size_t shownBefore = platform::ProgressHUD::history().size();
    row.open(w);
    if (::testing::Test::HasFatalFailure()) return;
    std::map<std::string, size_t> askedBefore;
    for (const auto& path : row.notAsked) askedBefore[path] = w.http().requestsTo(path).size();

    w.app->runUntilIdle();
    if (row.loginAtOnce) {
        EXPECT_NE(w.app->visible<LoginProViewController>(), nullptr) << "the page stays until an action";
    } else {
        row.act(w);
        if (::testing::Test::HasFatalFailure()) return;
        w.app->runUntilIdle();
    }

    const auto& shown = platform::ProgressHUD::history();
    for (size_t i = shownBefore; i < shown.size(); ++i) {
        EXPECT_NE(shown[i].status, kNoCard) << "a conclusion drawn from the load that failed";
        if (!row.sessionStays) {
            EXPECT_NE(shown[i].status, kSystemBusy) << "a message drawn from the load that failed";
        }
    }
    if (row.sessionStays) {
        EXPECT_EQ(w.app->visible<LoginProViewController>(), nullptr);
        EXPECT_TRUE(w.loggedIn());
        EXPECT_TRUE(row.where(w));
        return;
    }
    EXPECT_NE(w.app->visible<LoginProViewController>(), nullptr) << "the login screen does not show";
    EXPECT_FALSE(w.loggedIn()) << "the session's token stays";
    EXPECT_FALSE(w.mobileStored()) << "the session's number stays";
    for (const auto& path : row.notAsked)
        EXPECT_EQ(w.http().requestsTo(path).size(), askedBefore[path]) << path << " asked without a session";

    const auto stack = w.stack->viewControllers();
    if (!row.where) {
        ASSERT_EQ(stack.size(), 1u) << "the login takes the root: nothing of the session behind it";
        EXPECT_NE(std::dynamic_pointer_cast<LoginProViewController>(stack.front()), nullptr);
        return;
    }
    ASSERT_GE(stack.size(), 2u);
    w.stack->popViewController(false);
    w.app->advance(1s);
    EXPECT_TRUE(row.where(w)) << "going back from the login leads elsewhere";
}

class SessionEndedQuietLoadTest : public ::testing::TestWithParam<Row> {};

TEST_P(SessionEndedQuietLoadTest, TheNextActionLeadsToTheLogin) {
    expectTheLogin(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, SessionEndedQuietLoadTest,
                         ::testing::Values(myTabPull(), claimInvitationCheck(), fundPurchasePage(),
                                           jjbOutFigures(), jjbOutCheck(), orderPageRedPacketRow()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return std::string(info.param.name);
                         });

class SessionEndedMisledTest : public ::testing::TestWithParam<Row> {};

TEST_P(SessionEndedMisledTest, TheNextActionNeverMisleads) {
    expectTheLogin(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, SessionEndedMisledTest,
                         ::testing::Values(rechargeCards(), rechargeCardsTimedOut(), jjbInFigures()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace sessionendedquietload

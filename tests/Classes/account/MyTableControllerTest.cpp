// The 我的 tab's account page on the fake HTTP client and the manual clock: the two chained
// loads, what every button opens, and the fund account's question.
#include "Classes/account/MyTableController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "Classes/account/MyAccountCenterController.h"
#include "Classes/account/MyAccountController.h"
#include "Classes/account/MyP2pAmountController.h"
#include "Classes/account/MyTableFourCell.h"
#include "Classes/common/Tools.h"
#include "Classes/funding/ChargeViewController.h"
#include "Classes/funding/MyBalanceController.h"
#include "Classes/funding/TiXianViewController.h"
#include "Classes/funding/realBindCardViewController.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/net/APISDK.h"
#include "Classes/promo/EleTicketViewController.h"
#include "Classes/promo/HongBaoController.h"
#include "Classes/promo/WapActiveViewController.h"
#include "Classes/session/Session.h"
#include "Classes/wealth/MyJjbController.h"
#include "MyTableTestSupport.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/RefreshHeader.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::Value;

// The 体验金 and 加息券 quarters show text that takes a tap, since tapOver returns a view only when the
// text is on screen and something took the touch, yet neither tap pushes a screen, shows a HUD
// message or raises an alert.
TEST(MyTableControllerTest, TheExperienceMoneyAndInterestTicketQuartersDoNothing) {
    mytabletest::Tab tab;
    tab.openFilled();
    EXPECT_TRUE(tab.tapOver("体验金"));
    EXPECT_TRUE(tab.tapOver("加息券"));
    EXPECT_EQ(tab.app->visibleViewController(), tab.root);
    EXPECT_EQ(tab.app->navigationStack().size(), 1u);
    EXPECT_EQ(mytabletest::hud(), "");
    EXPECT_EQ(tab.app->alert(), nullptr);
}

TEST(MyTableControllerTest, BothLoadsAreSignedOverTokenChannelAndVersionOneAfterTheOther) {
    mytabletest::Tab tab;
    tab.openFilled();
    // asked() keeps only the three known paths in request order, so this exact list shows that the
    // account request went out after the base request and that no other known path was asked for.
    EXPECT_EQ(tab.asked(), (std::vector<std::string>{mytabletest::kBase, mytabletest::kAccount}));
    for (const char* path : {mytabletest::kBase, mytabletest::kAccount}) {
        SCOPED_TRACE(path);
        // Only the first request to each path is checked.
        const auto sent = tab.http.requestsTo(path).at(0);
        // The token is the one the Tab constructor stores under SessionKey::loginToken before the
        // page opens.
        EXPECT_EQ(sent.field("token"), "login-token-1");
        EXPECT_EQ(sent.field("channel"), "ios");
        EXPECT_EQ(sent.field("version"), "1.0");
        // The expected sign is computed by Tools::signPara over exactly token, channel and version
        // with the values sent, so the request must be signed over those three fields.
        EXPECT_EQ(sent.field("sign"),
                  Tools::signPara(Value{{"token", "login-token-1"}, {"channel", "ios"}, {"version", "1.0"}}));
    }
}

// Each case scripts both answers and lists the paths expected in order, so a failed base load
// shows as a list holding kBase alone.
TEST(MyTableControllerTest, AFailedLoadSaysWhyAndAFailedBaseLoadSendsNoAccountRequest) {
    const struct {
        const char* name;
        FakeHttpClient::Answer base;
        FakeHttpClient::Answer account;
        std::vector<std::string> asked;
        std::string toast;
        bool sessionEnds = false;  // the server ended the session: the login, not a message
    } cases[] = {
        {"base refused",
         mytabletest::answer(sessiontest::refusal("用户不存在")),
         mytabletest::answer(mytabletest::account()),
         {mytabletest::kBase},
         "error:用户不存在"},
        {"base unreachable",
         FakeHttpClient::Answer::failure(platform::HttpError::Timeout),
         mytabletest::answer(mytabletest::account()),
         {mytabletest::kBase},
         "error:系统忙，请稍后再试"},
        {"base 502",
         FakeHttpClient::Answer::ok(sessiontest::refusal("网关").dump(), 502),
         mytabletest::answer(mytabletest::account()),
         {mytabletest::kBase},
         "error:系统忙，请稍后再试"},
        {"expired login",
         mytabletest::answer(Value{{"success", 6}, {"msg", "登录已过期"}}),
         mytabletest::answer(mytabletest::account()),
         {mytabletest::kBase},
         "",
         true},
        {"account refused",
         mytabletest::answer(mytabletest::baseInfo()),
         mytabletest::answer(sessiontest::refusal("账户异常")),
         {mytabletest::kBase, mytabletest::kAccount},
         "error:账户异常"},
        {"account unreachable",
         mytabletest::answer(mytabletest::baseInfo()),
         FakeHttpClient::Answer::failure(platform::HttpError::Connection),
         {mytabletest::kBase, mytabletest::kAccount},
         "error:系统忙，请稍后再试"},
    };
    // A fresh Tab for each case installs the config and the login token again, so nothing from an
    // earlier case's answers or session carries over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mytabletest::Tab tab;
        tab.http.respond(mytabletest::kBase, c.base);
        tab.http.respond(mytabletest::kAccount, c.account);
        tab.open();
        // The account request is chained after a usable base answer, which is why every base
        // failure stops at one path.
        EXPECT_EQ(tab.asked(), c.asked);
        // A refusal's msg is shown as it stands after "error:"; a timeout, a connection failure
        // and an HTTP 502 with a refusal body all show the same busy text; code 6 shows nothing.
        EXPECT_EQ(mytabletest::hud(), c.toast);
        // Nothing is shown without the account summary; the session stays unless the server
        // ended it, and then the login takes the tab's root.
        EXPECT_FALSE(tab.app->shows("林海燕"));
        EXPECT_FALSE(tab.app->shows("87,380.50"));
        // The token survives every failure except the server's code 6, which must clear it.
        EXPECT_EQ(tab.scope.platform.defaults().stringForKey(SessionKey::loginToken),
                  c.sessionEnds ? "" : "login-token-1");
        const auto stack = tab.stack->viewControllers();
        ASSERT_EQ(stack.size(), 1u);
        // The stack holds exactly one controller: the original root, or a LoginProViewController
        // that replaced it when the session ended.
        EXPECT_EQ(std::dynamic_pointer_cast<LoginProViewController>(stack.front()) != nullptr, c.sessionEnds);
    }
}

// A server's binary-float tail in a field no screen reads leaves the page its figures.
TEST(MyTableControllerTest, AFloatTailInAFieldNoScreenReadsKeepsTheFigures) {
    mytabletest::Tab tab;
    Value base = mytabletest::baseInfo();
    // 0.1 + 0.2 in binary doubles is 0.30000000000000004, not 0.3; it goes into a field the page
    // never shows.
    base["msg"]["score"] = 0.1 + 0.2;
    Value account = mytabletest::account();
    account["msg"]["extra"] = 0.1 + 0.2;
    // This checks the test itself: if the dump printed 0.3, the case would not carry a float tail
    // at all.
    ASSERT_NE(account.dump().find("0.30000000000000004"), std::string::npos);
    tab.http.respond(mytabletest::kBase, mytabletest::answer(base));
    tab.http.respond(mytabletest::kAccount, mytabletest::answer(account));
    tab.open();
    EXPECT_EQ(tab.asked(), (std::vector<std::string>{mytabletest::kBase, mytabletest::kAccount}));
    EXPECT_EQ(mytabletest::hud(), "");
    // The name from the base answer and the total from the account answer both still show, so
    // neither answer was turned away over its extra field.
    EXPECT_TRUE(tab.app->shows("林海燕"));
    EXPECT_TRUE(tab.app->shows("87,380.50"));
}

// The two cases differ only in which answer of the first load arrives 5 s late; the
// pull-to-refresh load gets prompt answers.
TEST(MyTableControllerTest, AnOlderLoadsLateAnswerNeverOverwritesANewerOne) {
    const struct {
        const char* name;
        bool baseLate;  // else the account answer of the first load is the late one
    } cases[] = {{"late base information", true}, {"late account summary", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mytabletest::Tab tab;
        if (c.baseLate) {
            // The first base answer carries the old name 旧名字 and lands 5 s late; the refresh
            // load's base answer comes at once, and every account answer in this case shows 2.00.
            tab.http.respondOnce(
                mytabletest::kBase,
                mytabletest::answer(mytabletest::baseInfo({{"showName", "旧名字"}})).after(5s));
            tab.http.respondOnce(mytabletest::kBase, mytabletest::answer(mytabletest::baseInfo()));
            tab.http.respond(mytabletest::kAccount, mytabletest::answer(mytabletest::account("2.00")));
        } else {
            tab.http.respond(mytabletest::kBase, mytabletest::answer(mytabletest::baseInfo()));
            // Here the first load's account answer, 1.00, is the late one, and the refresh load's
            // account answer shows 2.00 at once.
            tab.http.respondOnce(mytabletest::kAccount,
                                 mytabletest::answer(mytabletest::account("1.00")).after(5s));
            tab.http.respondOnce(mytabletest::kAccount, mytabletest::answer(mytabletest::account("2.00")));
        }
        tab.open();
        // The method name is spelled as the class declares it; it starts the newer load while the
        // older answer is still pending.
        tab.page->headerRereshing();  // the newer load
        // Six seconds passes the 5 s delay, so the older answer has landed before the checks run.
        tab.app->advance(6s);
        EXPECT_TRUE(tab.app->shows("2.00"));
        EXPECT_TRUE(tab.app->shows("林海燕"));
        EXPECT_FALSE(tab.app->shows("1.00"));
        EXPECT_FALSE(tab.app->shows("旧名字"));
        // The late answer of the older load started nothing.
        EXPECT_EQ(tab.http.requestsTo(mytabletest::kAccount).size(), c.baseLate ? 1u : 2u);
    }
}

TEST(MyTableControllerTest, APullClosesTheControlAtOnceAndTheRowsChangeWhenTheSummaryArrives) {
    mytabletest::Tab tab;
    tab.openFilled();
    // The refresh's account answer is held back 2 s, leaving a window in which the control has
    // closed but the old total still shows.
    tab.http.respond(mytabletest::kAccount, mytabletest::answer(mytabletest::account("99.00")).after(2s));
    const auto header = platform::RefreshHeader::of(*tab.page->tableView());
    ASSERT_TRUE(header);
    // runUntilIdle leaves the manual clock short of the 2 s delay, as the next two checks depend
    // on.
    header->beginRefreshing();
    tab.app->runUntilIdle();
    // The header stops refreshing before the summary arrives, not when it lands.
    EXPECT_FALSE(header->isRefreshing());
    EXPECT_TRUE(tab.app->shows("87,380.50"));
    // Three seconds passes the 2 s delay, so the 99.00 summary has replaced the rows.
    tab.app->advance(3s);
    EXPECT_TRUE(tab.app->shows("99.00"));
    // Appearing again keeps the one control.
    tab.stack->pushViewController(std::make_shared<platform::ViewController>(), false);
    tab.stack->popViewController(false);
    tab.app->runUntilIdle();
    EXPECT_EQ(platform::RefreshHeader::of(*tab.page->tableView()), header);
}

// The rows are buttons: a finger that starts on one and drags still moves the table (a pull from
// the top refreshes) and opens nothing; a tap still opens the row.
TEST(MyTableControllerTest, ADragThatStartsOnARowScrollsAndAPullFromTotalAssetsRefreshes) {
    mytabletest::Tab tab;
    tab.openFilled();
    const auto table = tab.page->tableView();
    const auto row = tab.app->find("总资产");
    ASSERT_TRUE(row);
    // The row's centre converted with a null target view, the same conversion tapOver uses before
    // tapping.
    const platform::Point start =
        row->convertPointToView({row->bounds().midX(), row->bounds().midY()}, nullptr);

    // A 200-point upward drag in 10 steps that starts on the row must scroll the table and push
    // nothing.
    tab.app->drag(start, {start.x, start.y - 200}, 10);
    EXPECT_GT(table->contentOffset().y, 0) << "pushed up from the row";
    EXPECT_EQ(tab.app->navigationStack().size(), 1u) << "the row opened its page";
    // Back to the top, so the next downward drag is a pull from offset 0.
    table->setContentOffset({0, 0});
    tab.app->runUntilIdle();

    // Dragging 300 points down from the top is a pull, so base and account are asked for again, in
    // that order.
    tab.app->drag(start, {start.x, start.y + 300}, 10);
    tab.app->runUntilIdle();
    EXPECT_EQ(tab.asked(), (std::vector<std::string>{mytabletest::kBase, mytabletest::kAccount,
                                                     mytabletest::kBase, mytabletest::kAccount}))
        << "the pull loads both again";
    EXPECT_EQ(tab.app->navigationStack().size(), 1u);

    // After both drags the same row still opens MyAccountController on a plain tap.
    ASSERT_TRUE(tab.tapOver("总资产"));
    tab.app->runUntilIdle();
    EXPECT_TRUE(tab.app->visible<MyAccountController>()) << "a tap still opens it";
}

TEST(MyTableControllerTest, ComingBackFromAPushedScreenLoadsBothAgainInOrder) {
    mytabletest::Tab tab;
    tab.openFilled();
    ASSERT_TRUE(tab.tapOver("总资产"));
    tab.app->runUntilIdle();
    ASSERT_TRUE(tab.app->visible<MyAccountController>());
    // Popping back makes the page appear again, which repeats the chained loads, so the four-entry
    // list is base, account, base, account.
    tab.stack->popViewController(false);
    tab.app->runUntilIdle();
    EXPECT_EQ(tab.asked(), (std::vector<std::string>{mytabletest::kBase, mytabletest::kAccount,
                                                     mytabletest::kBase, mytabletest::kAccount}));
}

TEST(MyTableControllerTest, TheLogHoldsNeitherAnswerOnlyThePathsAndTheirSuccess) {
    mytabletest::Tab tab;
    tab.openFilled();
    // The platform log is searched line by line for substrings.
    const auto lines = tab.scope.platform.logLines();
    const auto holds = [&](const std::string& text) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    // A log line names the path and the answer's success code, here 1.
    EXPECT_TRUE(holds("user/baseInfo.htm success 1"));
    EXPECT_TRUE(holds("user/account/view.htm success 1"));
    // The ID number, the name, the masked phone and the total must appear in no log line.
    for (const char* personal : {mytabletest::kIdNumber, "林海燕", "138****0001", "87,380.50"})
        EXPECT_FALSE(holds(personal)) << personal;
}

TEST(MyTableControllerTest, EachButtonOpensItsScreen) {
    const struct {
        const char* tapped;  // a text inside the button's area
        std::function<bool(platform::ViewController&)> opened;
    } cases[] = {
        {"林海燕", [](auto& s) { return dynamic_cast<MyAccountCenterController*>(&s) != nullptr; }},
        {"138****0001", [](auto& s) { return dynamic_cast<MyAccountCenterController*>(&s) != nullptr; }},
        {"总资产", [](auto& s) { return dynamic_cast<MyAccountController*>(&s) != nullptr; }},
        {"账户安全险保障中", [](auto& s) { return dynamic_cast<MyAccountController*>(&s) != nullptr; }},
        {"可用余额", [](auto& s) { return dynamic_cast<MyBalanceController*>(&s) != nullptr; }},
        {"债权资产", [](auto& s) { return dynamic_cast<MyP2pAmountController*>(&s) != nullptr; }},
        {"鲸鲸宝账户", [](auto& s) { return dynamic_cast<MyJjbController*>(&s) != nullptr; }},
        {"现金红包",
         [](auto& s) {
             // 现金红包 must open the red-packet list with isFromPerson set; a HongBaoController
             // without the flag fails the case.
             const auto* list = dynamic_cast<HongBaoController*>(&s);
             return list && list->isFromPerson;
         }},
        {"电子券", [](auto& s) { return dynamic_cast<EleTicketViewController*>(&s) != nullptr; }},
    };
    // A fresh Tab for each button, so a stack size of 2 means that tap pushed exactly one screen.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tapped);
        mytabletest::Tab tab;
        tab.openFilled();
        ASSERT_TRUE(tab.tapOver(c.tapped));
        tab.app->runUntilIdle();
        // ASSERT stops this case before the visible controller is dereferenced when nothing was
        // pushed.
        ASSERT_EQ(tab.app->navigationStack().size(), 2u);
        EXPECT_TRUE(c.opened(*tab.app->visibleViewController()));
    }
}

TEST(MyTableControllerTest, RechargeAndWithdrawFollowTheCardAndTheVerifiedIdentity) {
    const struct {
        const char* name;
        bool answered;
        Value isBindCard;  // null: missing
        Value verified;
        // bound: a card counts as bound; true only for "1" and 1 among the cases.
        bool bound;
        // preset: the bind form is filled from the base record; true only where verification is
        // "1" or 2.
        bool preset;
    } cases[] = {
        {"bound \"1\"", true, "1", "1", true, true},
        {"bound 1", true, 1, "1", true, true},
        {"not bound \"0\", verified", true, "0", "1", false, true},
        {"not bound \"\", verified 2", true, "", 2, false, true},
        {"card missing, not verified", true, Value(), "0", false, false},
        {"verified missing", true, "0", Value(), false, false},
        {"before any answer", false, "1", "1", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each button gets its own Tab so one button's screen cannot affect the other's check.
        for (const char* button : {"充值", "提现"}) {
            SCOPED_TRACE(button);
            mytabletest::Tab tab;
            // baseInfo erases a field given as null, which is how the missing cases drop
            // isBindCard or the verification flag; the last case times out so no record exists.
            tab.http.respond(
                mytabletest::kBase,
                c.answered ? mytabletest::answer(mytabletest::baseInfo(
                                 {{"isBindCard", c.isBindCard}, {"isRealnameVerifiedLianlian", c.verified}}))
                           : FakeHttpClient::Answer::failure(platform::HttpError::Timeout));
            tab.http.respond(mytabletest::kAccount, mytabletest::answer(mytabletest::account()));
            tab.open();
            ASSERT_TRUE(tab.app->tap(button));
            tab.app->runUntilIdle();
            const bool recharge = std::string(button) == "充值";
            if (c.bound) {
                // With a bound card, 充值 is expected to show TiXianViewController and 提现 to show
                // ChargeViewController.
                EXPECT_TRUE(recharge ? bool(tab.app->visible<TiXianViewController>())
                                     : bool(tab.app->visible<ChargeViewController>()));
            } else if (recharge) {
                // Without a bound card, 充值 opens realBindCardViewController, carrying the record's
                // ID number and name only when verified, else both fields empty.
                const auto form = tab.app->visible<realBindCardViewController>();
                ASSERT_TRUE(form);
                EXPECT_EQ(form->idNum, c.preset ? mytabletest::kIdNumber : "");
                EXPECT_EQ(form->name, c.preset ? "林海燕" : "");
            } else {
                // Without a bound card, 提现 pushes nothing and records the masked error message.
                EXPECT_EQ(tab.app->navigationStack().size(), 1u);
                EXPECT_EQ(mytabletest::hud(), "error:您尚未实名绑卡，无可提现金额/mask");
            }
        }
    }
}

TEST(MyTableControllerTest, TheCharityBannerOpensTheConfiguredShopAsItIs) {
    mytabletest::Tab tab;
    tab.openFilled();
    // Section 3's first row is the MyTableFourCell; cell() scrolls it into view first so the table
    // has created it.
    const auto services = tab.cell<MyTableFourCell>(3);
    ASSERT_TRUE(services);
    // The charity button is tapped as an object, not found by text.
    ASSERT_TRUE(tab.app->tap(*services->charityButton()));
    tab.app->runUntilIdle();
    const auto shop = tab.app->visible<WapActiveViewController>();
    ASSERT_TRUE(shop);
    // The shop opens with the title 鲸公益, IsRegister set and the configured URL unchanged.
    EXPECT_EQ(shop->titles, "鲸公益");
    EXPECT_TRUE(shop->IsRegister);
    EXPECT_EQ(shop->tmpUrl(), "https://shop.test/charity.htm");
}

TEST(MyTableControllerTest, TheHotlineBandOffersToCallTheConfiguredNumber) {
    mytabletest::Tab tab;
    tab.openFilled();
    ASSERT_TRUE(tab.cell<MyTableFourCell>(3));
    // The configured hotline 400-000-0000 is shown with spaces in place of dashes.
    EXPECT_TRUE(tab.app->shows("400 000 0000"));
    ASSERT_TRUE(tab.tapOver("400 000 0000"));
    ASSERT_TRUE(tab.app->alert());
    // Tapping the number raises an alert before anything is dialled; only its 拨打 button dials.
    EXPECT_EQ(tab.app->alert()->message(), "拨打 400 000 0000");
    ASSERT_TRUE(tab.app->tapAlertButton("拨打"));
    EXPECT_EQ(platform::Application::shared().openedURLs(), (std::vector<std::string>{"tel://4000000000"}));
}

// A session that ended while the page was away (a server's code 6 with `logined` 0, heard by
// another screen's request, which the road clears) leaves no page of blanks with live 充值 and
// 提现: the login screen takes the tab's root before the user is back. A button of a page left
// without a login leads there too.
TEST(MyTableControllerTest, ASessionThatEndedElsewhereLeadsTheTabToTheLoginScreen) {
    // Two ways to lose the session: clearing it and then tapping 提现, or another screen's request
    // hearing code 6 with logined 0 while the page is covered.
    for (const bool tapsWithdraw : {false, true}) {
        SCOPED_TRACE(tapsWithdraw ? "提现" : "coming back");
        mytabletest::Tab tab;
        tab.openFilled();
        // The count of known requests so far; nothing may be added once the session has ended.
        const size_t loads = tab.asked().size();
        if (tapsWithdraw) {
            Session::clearData();
            // The button's handler is called directly, as a tap would, after the session is gone.
            tab.page->withdrawBtnClick();
        } else {
            // A plain controller covers the page so the session ends while the page is away.
            tab.stack->pushViewController(std::make_shared<platform::ViewController>(), false);
            tab.http.respond("account/userInfo.htm",
                             mytabletest::answer(Value{{"success", 6}, {"msg", {{"logined", 0}}}}));
            // This request, with a callback that ignores the reply, is what receives the code 6
            // answer.
            APISDK::accountUserInfoCallback([](const Reply&) {});
        }
        tab.app->runUntilIdle();
        EXPECT_TRUE(tab.app->visible<LoginProViewController>());
        // The login screen replaces the whole stack, rather than being pushed on top.
        ASSERT_EQ(tab.stack->viewControllers().size(), 1u) << "the login screen is the tab's root";
        EXPECT_EQ(tab.asked().size(), loads) << "nothing asked without a login";
        EXPECT_EQ(mytabletest::hud(), "");
    }
}

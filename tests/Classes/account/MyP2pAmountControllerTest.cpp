// The P2P assets page: its header totals and its three tabs of holding lists, on the fake
// HTTP client.
#include "Classes/account/MyP2pAmountController.h"

#include <gtest/gtest.h>

#include "Classes/account/MyP2pTexts.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/session/SessionKeys.h"
#include "MyP2pTestSupport.h"
#include "Platform/UIKit/Button.h"

using platform::FakeHttpClient;
using platform::Value;

namespace {

// Answers all three list paths with an empty page, so only the assets answer differs between
// cases.
void answerListsEmpty(FakeHttpClient& http) {
    for (const char* path : {p2ptest::kReceivable, p2ptest::kFinish, p2ptest::kRecord})
        http.respond(path, accounttest::answer(p2ptest::page({})));
}

}  // namespace

// The page opens on 收款中 and loads only that list with the totals; each other list loads on its
// first tap or on a swipe that settles on it.
TEST(MyP2pAmountControllerTest, OpensOn收款中AndLoadsEachOtherListOnItsFirstTapOrSettledSwipe) {
    shelltest::ShellScope scope;
    // The token is stored before the page is built, so every request carries it.
    scope.platform.defaults().setObject(Value("login-token"), SessionKey::loginToken);
    answerListsEmpty(scope.platform.http());
    scope.platform.http().respond(p2ptest::kAssets, accounttest::answer(fundingtest::kAccepted));
    p2ptest::AssetsPage p2p(scope);
    auto& app = p2p.app();
    EXPECT_TRUE(app.shows("债权资产"));
    EXPECT_TRUE(app.shows("产品/收款日期"));
    EXPECT_TRUE(app.shows("投资金额/下次收款金额"));
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::Button>(app.find("收款中"))->isSelected());

    // The totals and the 收款中 list, each once, signed over everything they send.
    EXPECT_EQ(p2p.http.requestCount(), 2u);
    // The totals request goes out once, is signed over all it sends, and carries four fields.
    const auto assets = p2p.http.requestsTo(p2ptest::kAssets);
    ASSERT_EQ(assets.size(), 1u);
    EXPECT_TRUE(p2ptest::signedOverAll(assets[0]));
    EXPECT_EQ(p2ptest::fieldsOf(assets[0]).size(), 4u) << p2ptest::fieldsOf(assets[0]).dump();
    const auto first = p2p.http.requestsTo(p2ptest::kReceivable);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(p2ptest::signedOverAll(first[0]));
    const Value fields = p2ptest::fieldsOf(first[0]);
    // The first list request asks for page 0 with 10 items.
    EXPECT_EQ(fields["pageNum"], "0");
    EXPECT_EQ(fields["pageSize"], "10");
    EXPECT_EQ(fields["token"], "login-token");
    EXPECT_EQ(fields["version"], "1.0");

    // The first tap on 已收完 loads its list once and shows that tab's column caption.
    ASSERT_TRUE(app.tap("已收完"));
    EXPECT_EQ(p2p.http.requestsTo(p2ptest::kFinish).size(), 1u);
    EXPECT_TRUE(app.shows("投资金额/总收益"));
    // Tapping the tab again must not send its request a second time.
    ASSERT_TRUE(app.tap("已收完"));
    EXPECT_EQ(p2p.http.requestsTo(p2ptest::kFinish).size(), 1u) << "a second tap only scrolls";
    EXPECT_EQ(p2p.http.requestsTo(p2ptest::kRecord).size(), 0u);

    // A swipe that settles on the third page makes and loads 订单记录.
    app.drag({300, 500}, {100, 500}, 8);
    app.runUntilIdle();
    // The swipe must select the third tab's button as well as move the page.
    EXPECT_EQ(p2p.screen->selectedTab(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::Button>(app.find("订单记录"))->isSelected());
    EXPECT_EQ(p2p.http.requestsTo(p2ptest::kRecord).size(), 1u);
    EXPECT_TRUE(app.shows("投资标的"));
    // The third table sits two screen widths across (2 × 375 = 750), at y 41, and is 667 − 334 =
    // 333 points tall.
    EXPECT_EQ(p2p.table(2)->frame(), (platform::Rect{750, 41, 375, 667 - 334}));

    for (const char* tab : {"收款中", "订单记录", "已收完"}) ASSERT_TRUE(app.tap(tab));
    // Four requests in all: the totals, 收款中, 已收完 and 订单记录. Revisiting any tab adds none.
    EXPECT_EQ(p2p.http.requestCount(), 4u) << "revisits ask nothing, the totals included";
}

// Each case gives the expected header texts (blank means not checked), the toast if any, and
// whether the server ends the session.
TEST(MyP2pAmountControllerTest, TheHeaderShowsTheServersTextsOrSaysWhyNot) {
    const struct {
        const char* name;
        FakeHttpClient::Answer answer;
        const char* principal;
        const char* interest;
        const char* extra;
        const char* toast;  // the error toast, if any
        bool sessionEnds = false;
    } cases[] = {
        {"answer",
         accounttest::answer(
             Value{{"success", 1},
                   {"msg", {{"principle", "69,000.00"}, {"interest", "1,234.50"}, {"incInterest", 51}}}}),
         "69,000.00", "1,234.50", "51", nullptr},
        {"a key missing, one null",
         accounttest::answer(
             Value{{"success", "1"}, {"msg", {{"principle", "8,000.00"}, {"incInterest", nullptr}}}}),
         "8,000.00", kMyP2pMissing, kMyP2pMissing, nullptr},
        {"refusal", accounttest::answer(Value{{"success", 0}, {"msg", "查询失败"}}), "", "", "", "查询失败"},
        // The server ended the session: nothing is said, the login takes the page's place.
        {"expired login", accounttest::answer(Value{{"success", 6}, {"msg", "请重新登录"}}), "", "", "",
         nullptr, true},
        {"no answer", FakeHttpClient::Answer::failure(platform::HttpError::Timeout), "", "", "",
         "系统忙，请稍后再试"},
        {"server error", FakeHttpClient::Answer::ok("<html>", 502), "", "", "", "系统忙，请稍后再试"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shelltest::ShellScope scope;
        scope.platform.defaults().setObject(Value("login-token"), SessionKey::loginToken);
        answerListsEmpty(scope.platform.http());
        scope.platform.http().respond(p2ptest::kAssets, c.answer);
        // A fresh scope per case, so no answer, token or screen carries over from the previous
        // one.
        p2ptest::AssetsPage p2p(scope);
        const auto header = p2p.screen->view();
        // When the session ends there is no HUD, the login screen is visible and the token is
        // removed. The stack still holds two controllers, so the login took the page's place
        // rather than being pushed over it.
        if (c.sessionEnds) {
            EXPECT_EQ(p2p.app().hud(), nullptr);
            EXPECT_NE(p2p.app().visible<LoginProViewController>(), nullptr);
            EXPECT_FALSE(scope.platform.defaults().objectForKey(SessionKey::loginToken));
            EXPECT_EQ(p2p.pushed.stack->viewControllers().size(), 2u) << "in the page's place";
            continue;
        }
        for (const char* caption : {"本金（元）", "利息", "加息"})
            EXPECT_TRUE(p2p.app().shows(caption)) << caption;
        // Empty expected texts are skipped, since the refusal and failure cases leave those labels
        // blank.
        if (*c.principal) {
            EXPECT_TRUE(p2p.app().shows(c.principal));
        }
        if (*c.interest) {
            EXPECT_NE(p2ptest::labelWithText(*header, c.interest), nullptr) << c.interest;
        }
        if (*c.extra) {
            EXPECT_NE(p2ptest::labelWithText(*header, c.extra), nullptr) << c.extra;
        }
        EXPECT_FALSE(p2p.app().shows("(null)"));
        // A failure shows its toast with a black mask, and no value label shows the missing-value
        // text.
        if (c.toast) {
            ASSERT_NE(p2p.app().hud(), nullptr);
            EXPECT_EQ(p2p.app().hud()->status, c.toast);
            EXPECT_EQ(p2p.app().hud()->mask, platform::HUDMaskType::Black);
            // The three value labels stay empty: nothing but the captions shows in the header.
            EXPECT_EQ(p2ptest::labelWithText(*header, kMyP2pMissing), nullptr);
        } else {
            EXPECT_EQ(p2p.app().hud(), nullptr);
        }
        // No case, not even a refusal or a timeout, removes or changes the stored token.
        EXPECT_EQ(scope.platform.defaults().stringForKey(SessionKey::loginToken), "login-token")
            << "the page logs nobody out";
    }
}

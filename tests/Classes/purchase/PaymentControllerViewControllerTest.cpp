// The order-confirm page as it opens, per product line and mode: its rows, what it loads and
// the amount to pay, on the fake HTTP client and the manual clock.
#include "Classes/purchase/PaymentControllerViewController.h"

#include <gtest/gtest.h>

#include <chrono>

#include "Classes/common/Tools.h"
#include "Classes/promo/HongBaoController.h"
#include "Classes/purchase/PayModel.h"
#include "Classes/purchase/PaymentFormat.h"
#include "PaymentTestSupport.h"

using namespace std::chrono_literals;
using platform::Decimal;

namespace {

// Parses a decimal the test writes itself. The optional from Decimal::parse is dereferenced
// without a check, so every text passed here must be a valid decimal.
Decimal paymentDec(const char* text) {
    return *Decimal::parse(text);
}

// One expected opening of the page. titleName picks the product line, or "-" for the wealth tool,
// which is opened through openJJB instead of openClaim. loads is the exact ordered list of paths
// the page asks for. An empty couponRow or packetTitle leaves that row's text unchecked.
struct OpeningCase {
    std::string name;
    std::string titleName;  // "-" for the wealth tool
    std::string amount;
    std::vector<std::string> loads;
    bool awardSelected;
    std::string couponRow;
    bool cashSelected;
    std::string packetTitle;
    bool rowsTakeTouches;  // the red-packet row
    std::string payTitle;
    // Compared with PayModel's payMoney through paymentDec, so it is a plain decimal without
    // grouping, unlike payTitle.
    std::string payMoney;
};

TEST(PaymentControllerViewControllerTest, RowsLoadsAndTheAmountToPayPerProductLineAndMode) {
    // The loads of every claim opening outside the newcomer line, in this order. The newcomer line
    // inserts its newcomer path between cards and limits, and the wealth tool asks only for cards
    // and limits.
    const std::vector<std::string> claimLoads = {paymenttest::kIncomePath, paymenttest::kBalancePath,
                                                 paymenttest::kPacketPath, paymenttest::kCardsPath,
                                                 paymenttest::kLimitPath};
    // Worked values: an ordinary claim of 1000 with the 5 packet pays 995.00, shown as
    // "实付:995.00元". The newcomer line pays "实付1.00元" with no colon and no packet. The wealth tool
    // has no packet and pays the whole 1,000.00.
    const std::vector<OpeningCase> cases = {
        {"newcomer",
         "zhaocaijing",
         "2000",
         {paymenttest::kIncomePath, paymenttest::kBalancePath, paymenttest::kPacketPath,
          paymenttest::kCardsPath, paymenttest::kNewcomerPath, paymenttest::kLimitPath},
         true,
         "2000元",
         false,
         "",
         false,
         "实付1.00元",
         "1.00"},
        {"wangcaijing", "wangcaijing", "1000", claimLoads, false, "选择鲸鲸券", true, "5元", true,
         "实付:995.00元", "995.00"},
        {"jucaijing", "jucaijing", "1000", claimLoads, false, "选择鲸鲸券", true, "5元", true,
         "实付:995.00元", "995.00"},
        {"ordinary", "", "1000", claimLoads, false, "选择鲸鲸券", true, "5元", true, "实付:995.00元",
         "995.00"},
        {"wealth tool",
         "-",
         "1000",
         {paymenttest::kCardsPath, paymenttest::kLimitPath},
         false,
         "",
         false,
         "",
         false,
         "实付:1,000.00元",
         "1000.00"},
    };
    // Each case runs in its own ShellScope with its own answers, so nothing carries between cases
    // except what the shared PayModel keeps.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shelltest::ShellScope scope;
        paymenttest::answerTheLoads(scope.platform.http());
        paymenttest::PaymentPage f(scope);
        // The wealth tool opens with a balance of 300.5 given directly, which is later checked as
        // model->balance instead of the balance load's answer.
        if (c.titleName == "-") {
            f.openJJB(c.amount, paymentDec("300.5"));
        } else {
            f.openClaim(paymenttest::claim(c.titleName), c.amount);
        }
        // loadsMade is compared as a vector, so both the count and the order of the requests must
        // match.
        EXPECT_EQ(f.loadsMade(), c.loads);
        EXPECT_TRUE(f.app.shows("投资金额："));
        // Only two amounts occur in the cases, so the grouped display is picked by the amount:
        // 2000 shows "2,000.00" and 1000 shows "1,000.00".
        EXPECT_TRUE(f.app.shows(c.amount == "2000" ? "2,000.00" : "1,000.00"));
        EXPECT_EQ(f.awardSelected(), c.awardSelected);
        if (!c.couponRow.empty()) {
            EXPECT_TRUE(f.app.shows(c.couponRow));
        }
        EXPECT_EQ(f.cashSelected(), c.cashSelected);
        if (!c.packetTitle.empty()) {
            EXPECT_TRUE(f.app.shows(c.packetTitle));
        }
        // The button title is checked twice: once against the case, and once against
        // paymentformat's own formatting of the same payMoney.
        EXPECT_EQ(f.payTitle(), c.payTitle);
        const auto model = PayModel::sharedPayModel();
        EXPECT_EQ(model->payMoney, paymentDec(c.payMoney.c_str()));
        // The amount to pay, with two decimals, is what the button shows.
        EXPECT_EQ(f.payTitle(), paymentformat::payTitle(paymentformat::productLineOf(c.titleName),
                                                        paymentDec(c.payMoney.c_str())));

        // The red-packet row takes touches, or ignores them.
        EXPECT_EQ(f.tapBox(PaymentControllerViewController::kCashBtnTag), c.rowsTakeTouches);
        if (c.rowsTakeTouches) {
            // Two entries are the stack's root and the page. A third would mean a chooser had been
            // opened.
            EXPECT_EQ(f.app.navigationStack().size(), 2u) << "a tap on a selected box drops";
        }

        // The wealth tool's coupon box takes no taps either. Claims take their balance and their
        // earnings line from the answers that answerTheLoads gives.
        if (c.titleName == "-") {
            EXPECT_FALSE(f.tapBox(PaymentControllerViewController::kAwardBtnTag));
            EXPECT_EQ(model->balance, paymentDec("300.5"));
        } else {
            EXPECT_EQ(model->balance, paymentDec("52380.50"));
            EXPECT_TRUE(f.app.shows("预计收益：60.00 元"));
        }

        // The order the pay button makes is of the page's kind ("4" the wealth tool, "1" a claim),
        // of its claim; the sheet pays it with the first card and shows the card's limits.
        f.http.respond(paymenttest::kOrderPath, paymenttest::ok({{"orderId", 1001}}));
        // Both order paths are answered, so the page finds an answer whichever kind of order it
        // makes.
        f.http.respond(paymenttest::kJJBOrderPath, paymenttest::ok({{"orderId", 2002}}));
        ASSERT_TRUE(f.tapPay());
        // The clock is run so that the order answer arrives and the pay sheet comes up before the
        // sheet is checked.
        f.app.advance(1s);
        if (c.titleName == "-") {
            EXPECT_EQ(model->orderType, "4");
            // A wealth-tool order carries no claimSn field at all, not an empty one.
            EXPECT_EQ(f.http.requestsTo(paymenttest::kJJBOrderPath).at(0).field("claimSn"), std::nullopt);
        } else {
            EXPECT_EQ(model->orderType, "1");
            EXPECT_EQ(f.http.requestsTo(paymenttest::kOrderPath).at(0).field("claimSn"), "JJ20261201005");
        }
        // The sheet pays with the card whose number ends in 1234. Its limit line mixes a
        // full-width colon in the single limit with a plain colon in the daily limit.
        EXPECT_TRUE(testsupport::paySheetUp(f.app));
        EXPECT_EQ(testsupport::payCardShown(f.app), "（尾号1234）");
        EXPECT_EQ(testsupport::payLimitsShown(f.app), "单笔限额：50000元，单日限额:200000元");
    }
}

// Worked example: 0.5 shows as ".50" with its leading zero dropped, but goes to the server as
// "0.50". The display and the bid are formatted differently.
TEST(PaymentControllerViewControllerTest, TheAmountShowsGroupedWithoutALeadingZeroAndGoesWithTwoDecimals) {
    const struct {
        std::string amount, shown, sumPay, payTitle;
    } cases[] = {
        {"1000", "1,000.00", "1000.00", "实付:1,000.00元"},
        {"0.5", ".50", "0.50", "实付:.50元"},
        {"12345.6", "12,345.60", "12345.60", "实付:12,345.60元"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        shelltest::ShellScope scope;
        paymenttest::answerTheLoads(scope.platform.http());
        // With no packet, the amount to pay equals the amount typed, so the pay title can be
        // checked against the plain amount.
        scope.platform.http().respond(paymenttest::kPacketPath,
                                      paymenttest::ok(paymenttest::Value::object()));  // no packet
        paymenttest::PaymentPage f(scope);
        f.openClaim(paymenttest::claim(""), c.amount);
        EXPECT_TRUE(f.app.shows(c.shown));
        EXPECT_EQ(f.payTitle(), c.payTitle);
        // The amount goes with two decimals as the bid.
        f.http.respond(paymenttest::kOrderPath, paymenttest::ok({{"orderId", 1001}}));
        ASSERT_TRUE(f.tapPay());
        // bidAmount always carries two decimals: "1000" goes as "1000.00" and "12345.6" as
        // "12345.60".
        EXPECT_EQ(f.http.requestsTo(paymenttest::kOrderPath).at(0).field("bidAmount"), c.sumPay);
    }
}

// The packet comes off the amount exactly, however the server writes it.
TEST(PaymentControllerViewControllerTest, TheAmountToPayIsTheAmountLessThePacketExactly) {
    // The packet comes as an integer, a fraction or a string. Subtracting in Decimal keeps 0.3 −
    // 0.1 at exactly 0.2, shown as ".20", where binary doubles would give 0.19999999999999998.
    const struct {
        std::string amount;
        paymenttest::Value packet;
        std::string payTitle, payMoney;
    } cases[] = {
        {"1000", 5, "实付:995.00元", "995"},
        {"0.3", 0.1, "实付:.20元", "0.2"},
        {"100.1", 0.2, "实付:99.90元", "99.9"},
        {"1000000.01", "20", "实付:999,980.01元", "999980.01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        shelltest::ShellScope scope;
        paymenttest::answerTheLoads(scope.platform.http());
        scope.platform.http().respond(paymenttest::kPacketPath,
                                      paymenttest::ok({{"id", 8001}, {"amount", c.packet}}));
        paymenttest::PaymentPage f(scope);
        f.openClaim(paymenttest::claim(""), c.amount);
        EXPECT_EQ(f.payTitle(), c.payTitle);
        // Compared as Decimal values, so "995" matches a payMoney of 995.00.
        EXPECT_EQ(PayModel::sharedPayModel()->payMoney, paymentDec(c.payMoney.c_str()));
    }
}

// A packet that would leave nothing, or less than nothing, to pay is not taken, from the
// server's best packet or from the chooser, and no order goes out for nothing.
TEST(PaymentControllerViewControllerTest, APacketNotBelowTheAmountIsNotTakenAndNothingIsOrderedForNothing) {
    // A packet is refused when it is at or above the amount, or below zero. Equality counts as
    // refused: "1000.00" against 1000, and "100.50" against 100.5.
    const struct {
        const char* name;
        std::string amount;
        paymenttest::Value bestPacket;
        std::optional<std::string> chosen;  // the chooser's amount text, after the page opened
    } cases[] = {
        {"best packet above the amount", "1000", 5000, std::nullopt},
        {"best packet equal to the amount", "1000", "1000.00", std::nullopt},
        {"best packet below zero", "1000", -5, std::nullopt},
        {"chosen packet above the amount", "1000", 5, "5000"},
        {"chosen packet equal to the amount", "100.5", 5, "100.50"},
    };
    // In every case the packet is dropped, the full amount stays to pay and the busy message is
    // shown.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shelltest::ShellScope scope;
        paymenttest::answerTheLoads(scope.platform.http());
        scope.platform.http().respond(paymenttest::kPacketPath,
                                      paymenttest::ok({{"id", 8001}, {"amount", c.bestPacket}}));
        paymenttest::PaymentPage f(scope);
        f.openClaim(paymenttest::claim(""), c.amount);
        // The chosen cases first open the chooser by tapping the best packet's "5元" amount button,
        // then hand back an amount that is too large.
        if (c.chosen) {
            ASSERT_TRUE(f.app.tap("5元"));
            const auto chooser = f.app.visible<HongBaoController>();
            ASSERT_NE(chooser, nullptr);
            chooser->returnMoney(*c.chosen, "8002");
            f.stack->popViewController(false);
            f.app.advance(500ms);  // said once the chooser has gone
        }
        EXPECT_FALSE(f.cashSelected());
        // The pay title is built from positiveFormat of the typed amount. For example, "100.5"
        // gives "实付:100.50元".
        EXPECT_EQ(f.payTitle(), "实付:" + paymentformat::positiveFormat(c.amount) + "元");
        EXPECT_EQ(PayModel::sharedPayModel()->payMoney, *Decimal::parse(c.amount));
        ASSERT_NE(f.app.hud(), nullptr);
        EXPECT_EQ(f.app.hud()->status, "系统忙，请稍后再试");
    }

    // An amount of 0: the pay button still takes the tap, but no order request goes out and the
    // busy message is shown instead.
    shelltest::ShellScope scope;
    paymenttest::answerTheLoads(scope.platform.http());
    paymenttest::PaymentPage f(scope);
    f.openClaim(paymenttest::claim(""), "0");
    ASSERT_TRUE(f.tapPay());
    EXPECT_TRUE(f.http.requestsTo(paymenttest::kOrderPath).empty());
    ASSERT_NE(f.app.hud(), nullptr);
    EXPECT_EQ(f.app.hud()->status, "系统忙，请稍后再试");
}

// Each answer changes only its own part of the page, whichever comes first.
TEST(PaymentControllerViewControllerTest, AnswersInAnyOrder) {
    // The packet answer comes either before (100 ms) or after (900 ms) the balance and newcomer
    // answers, which both come at 300 ms. Both are tried on the newcomer line and on an ordinary
    // claim.
    for (const auto packetDelay : {100ms, 900ms}) {
        for (const std::string line : {"zhaocaijing", ""}) {
            SCOPED_TRACE(line + " packet after " + std::to_string(packetDelay.count()) + " ms");
            shelltest::ShellScope scope;
            auto& http = scope.platform.http();
            paymenttest::answerTheLoads(http);
            http.respond(
                paymenttest::kBalancePath,
                paymenttest::answer({{"success", 1}, {"msg", ""}, {"cashBalance", 100}}).after(300ms));
            http.respond(paymenttest::kNewcomerPath,
                         paymenttest::ok({{"id", 7003}, {"amount", 2000}}).after(300ms));
            http.respond(paymenttest::kPacketPath,
                         paymenttest::ok({{"id", 8001}, {"amount", 5}}).after(packetDelay));
            paymenttest::PaymentPage f(scope);
            // Newcomer openings use 2000 and ordinary ones 1000, matching the amounts the
            // opening-rows test expects for each line.
            f.openClaim(paymenttest::claim(line), line.empty() ? "1000" : "2000", "", 2s);
            if (line.empty()) {
                EXPECT_TRUE(f.cashSelected());
                EXPECT_EQ(f.payTitle(), "实付:995.00元");
            } else {
                // On the newcomer line, a packet answer arriving at either time neither selects a
                // packet nor makes the row take taps.
                EXPECT_FALSE(f.cashSelected());
                EXPECT_FALSE(f.tapBox(PaymentControllerViewController::kCashBtnTag))
                    << "no packet on this line";
                EXPECT_TRUE(f.awardSelected());
                EXPECT_EQ(f.payTitle(), "实付1.00元");
            }
            // The balance comes from the delayed answer's cashBalance of 100, whichever answer
            // arrived first.
            EXPECT_EQ(PayModel::sharedPayModel()->balance, Decimal(100));
        }
    }
}

// A purchase starts from a balance of 0: one whose balance never comes is paid by card, not
// with the previous purchase's balance.
TEST(PaymentControllerViewControllerTest, ABalanceThatNeverComesIsZeroNotThePreviousOnes) {
    // The shared PayModel is seeded with an earlier purchase's values before the page opens, and
    // the balance load is made to time out.
    shelltest::ShellScope scope;
    paymenttest::answerTheLoads(scope.platform.http());
    const auto model = PayModel::sharedPayModel();
    model->balance = Decimal(500);
    model->balancePay = Decimal(500);
    model->cardPay = Decimal(100);
    model->orderId = "earlier";
    scope.platform.http().respond(paymenttest::kBalancePath,
                                  paymenttest::Answer::failure(platform::HttpError::Timeout));
    paymenttest::PaymentPage f(scope);
    f.openClaim(paymenttest::claim(""), "1000");
    // A default Decimal is the zero that the opening resets balance, balancePay and cardPay to.
    EXPECT_EQ(model->balance, Decimal());
    EXPECT_EQ(model->balancePay, Decimal());
    EXPECT_EQ(model->cardPay, Decimal());
    // orderId is not reset by opening the page.
    EXPECT_EQ(model->orderId, "earlier") << "the order is replaced only by a new one";
    EXPECT_EQ(f.payTitle(), "实付:995.00元") << "the other answers still count";
}

// The first card has unbindStatus 1 and is skipped. The second, with unbindStatus 0, is the one
// shown and the one whose bank code 308 is sent for limits.
TEST(PaymentControllerViewControllerTest, TheCardIsTheFirstStillBoundAndItsLimitsAreAskedSigned) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    paymenttest::answerTheLoads(http);
    http.respond(paymenttest::kCardsPath, paymenttest::ok(paymenttest::Value::array(
                                              {paymenttest::Value{{"cardNo", "6201020000005678"},
                                                                  {"bankCode", "102"},
                                                                  {"bankName", "中国工商银行"},
                                                                  {"unbindStatus", 1}},
                                               paymenttest::Value{{"cardNo", "6203080000001234"},
                                                                  {"bankCode", "308"},
                                                                  {"bankName", "招商银行"},
                                                                  {"unbindStatus", 0}}})));
    paymenttest::PaymentPage f(scope);
    f.openClaim(paymenttest::claim(""), "1000");
    // The cards request carries version "1.1" and no sign field, while the limits request is
    // signed over its bankCode alone.
    const auto cards = http.requestsTo(paymenttest::kCardsPath).at(0);
    EXPECT_EQ(cards.field("version"), "1.1");
    EXPECT_EQ(cards.field("sign"), std::nullopt);
    EXPECT_EQ(testsupport::payBankShown(f.app), "招商银行");
    EXPECT_EQ(testsupport::payCardShown(f.app), "（尾号1234）");
    const auto limits = http.requestsTo(paymenttest::kLimitPath).at(0);
    EXPECT_EQ(limits.field("bankCode"), "308");
    EXPECT_EQ(limits.field("sign"), Tools::signPara(paymenttest::Value{{"bankCode", "308"}}));
}

// Income and balance come back refused with a message, the packet request fails on the connection,
// and the card list is empty.
TEST(PaymentControllerViewControllerTest, RefusedOrFailedLoadsChangeNothingAndSayNothing) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    http.respond(paymenttest::kIncomePath, paymenttest::answer({{"success", 0}, {"msg", "该产品不存在"}}));
    http.respond(paymenttest::kBalancePath, paymenttest::answer({{"success", 0}, {"msg", "请先登录"}}));
    http.respond(paymenttest::kPacketPath, paymenttest::Answer::failure(platform::HttpError::Connection));
    http.respond(paymenttest::kCardsPath, paymenttest::ok(paymenttest::Value::array()));
    paymenttest::PaymentPage f(scope);
    f.openClaim(paymenttest::claim(""), "1000");
    // Checked together: no HUD, no earnings line, the full 1,000.00 to pay, and a packet row that
    // still takes taps.
    EXPECT_EQ(f.app.hud(), nullptr) << "the direct loads say nothing";
    EXPECT_FALSE(f.app.shows("预计收益："));
    EXPECT_EQ(f.payTitle(), "实付:1,000.00元");
    EXPECT_TRUE(f.tapBox(PaymentControllerViewController::kCashBtnTag)) << "no answer: the row still works";
    // With no card there is no bank code, so no limits request is made.
    EXPECT_EQ(http.requestsTo(paymenttest::kLimitPath).size(), 0u) << "no card, no limits";
}

// The reward part is appended only when the income answer has a cash bonus. The income request is
// built from the claim's number and the amount typed.
TEST(PaymentControllerViewControllerTest, TheEarningsLineShowsTheRewardWhenThereIsOne) {
    shelltest::ShellScope scope;
    paymenttest::answerTheLoads(scope.platform.http());
    scope.platform.http().respond(paymenttest::kIncomePath,
                                  paymenttest::ok({{"formattedRawInterest", "60.00"},
                                                   {"formattedCashBonus", "5.00"},
                                                   {"formattedBonusRate", "0.5"}}));
    paymenttest::PaymentPage f(scope);
    f.openClaim(paymenttest::claim(""), "1000");
    EXPECT_TRUE(f.app.shows("预计收益：60.00 元,奖励收益：5.00 元 (+0.5%)"));
    const auto income = scope.platform.http().requestsTo(paymenttest::kIncomePath).at(0);
    EXPECT_EQ(income.field("claimSn"), "JJ20261201005");
    EXPECT_EQ(income.field("bidAmount"), "1000");
}

// The back button uses the image registered as "backImage", 12 by 20.
TEST(PaymentControllerViewControllerTest, TheBackButtonLeavesToTheRootOfTheStack) {
    shelltest::ShellScope scope;
    paymenttest::answerTheLoads(scope.platform.http());
    scope.platform.images().registerImage("backImage", {12, 20});
    paymenttest::PaymentPage f(scope);
    // An extra controller is pushed under the page, so the stack is root, extra, page. A back tap
    // must leave to the root, not just pop one controller.
    f.stack->pushViewController(std::make_shared<platform::ViewController>(), false);
    f.openClaim(paymenttest::claim(""), "1000");
    ASSERT_EQ(f.app.navigationStack().size(), 3u);
    const auto back = f.page->navigationItem().leftBarButtonItem();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->image().name(), "backImage");
    ASSERT_TRUE(f.app.tap(*back->view()));
    f.app.advance(1s);
    EXPECT_EQ(f.app.navigationStack().size(), 1u);
}

// The 12-point chevron takes a finger's tap around it, not only on its lines.
TEST(PaymentControllerViewControllerTest, TheBackChevronTakesTapsBesideIt) {
    // Taps at x 14, 20 and 30 on y 42 fall beside the 12-point-wide image, and each one still pops
    // to the root.
    for (const double x : {14.0, 20.0, 30.0}) {
        SCOPED_TRACE(x);
        shelltest::ShellScope scope;
        paymenttest::answerTheLoads(scope.platform.http());
        scope.platform.images().registerImage("backImage", {12, 20});
        paymenttest::PaymentPage f(scope);
        f.stack->pushViewController(std::make_shared<platform::ViewController>(), false);
        f.openClaim(paymenttest::claim(""), "1000");
        ASSERT_EQ(f.app.navigationStack().size(), 3u);
        f.app.tapAt({x, 42});
        f.app.advance(1s);
        EXPECT_EQ(f.app.navigationStack().size(), 1u);
    }
}

}  // namespace

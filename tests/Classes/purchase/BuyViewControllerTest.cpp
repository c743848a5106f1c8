// The older one-step purchase page, opened from its scene with its inputs set and driven as a
// user drives it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "BuyPageTestSupport.h"
#include "Classes/funding/SetTradViewController.h"
#include "Classes/funding/WAPRechargeViewController.h"
#include "Classes/promo/AwardViewController.h"
#include "Classes/purchase/BuyReturnController.h"
#include "Classes/purchase/BuyTradePwdView.h"
#include "Platform/UIKit/TextField.h"

using namespace std::chrono_literals;
using buytest::BuyPage;
using platform::Value;
using sessiontest::hud;

// The default claim opened at 1000 shows the remaining amount and the step with two decimals and
// earnings of 23.29. It starts paying from the balance with the card box off, and "1000元" appears
// as the part paid. Opening the page already sends one earnings request carrying the typed amount
// unchanged as bidAmount.
TEST(BuyViewControllerTest, TheOpeningShowsTheClaimTheEarningsAndTheSplit) {
    BuyPage buy(buytest::claim(), "1000");
    auto& app = buy.driver();
    EXPECT_TRUE(app.shows("投资"));
    EXPECT_EQ(buy.amountText(), "1000");
    EXPECT_TRUE(app.shows("剩余可投  100000.00"));
    EXPECT_TRUE(app.shows("递增金额  100.00"));
    EXPECT_TRUE(app.shows("23.29 元"));
    EXPECT_TRUE(buy.boxOn(BuyViewController::kBalanceBoxTag));
    EXPECT_FALSE(buy.boxOn(BuyViewController::kCardBoxTag));
    EXPECT_TRUE(app.shows("1000元"));
    EXPECT_EQ(buy.scope.platform.http().requestsTo(buytest::kIncome).at(0).field("bidAmount"), "1000");
    // The bound card's number is the one the request will send; it stays out of sight.
    EXPECT_FALSE(app.shows(buytest::kCardNo));
}

// Each row opens claim(line, "100", "100", remaining) at the given amount and taps one button. An
// accepted step is redrawn with two decimals, for example 900 + 100 = "1000.00" or 300 − 100 =
// "200.00". A refused step leaves the typed text as it was, for example "1000", and raises the
// row's toast.
TEST(BuyViewControllerTest, PlusAndMinusStepWithinTheRemainingAmountAndTheCap) {
    const struct {
        const char* line;
        const char* amount;
        const char* remaining;
        bool plus;
        const char* shownAmount;
        const char* toast;
    } cases[] = {
        {"", "900", "1000", true, "1000.00", ""},
        {"", "1000", "1000", true, "1000", "error:不能超过剩余可投金额！"},
        {"wangcaijing", "4900", "100000", true, "5000.00", ""},
        {"wangcaijing", "5000", "100000", true, "5000", "error:对不起,限购 5000 元！"},
        {"jucaijing", "5000", "100000", true, "5000", "error:对不起,限购 5000 元！"},
        // The remaining amount is tested first.
        {"jucaijing", "5000", "5050", true, "5000", "error:不能超过剩余可投金额！"},
        {"", "300", "1000", false, "200.00", ""},
        {"", "100", "1000", false, "100", "error:投资金额必须大于0 ！"},
        // The newcomer line's amount is fixed.
        {"zhaocaijing", "2000", "100000", true, "2000", ""},
        {"zhaocaijing", "2000", "100000", false, "2000", ""},
    };
    // Each case builds its own page, so no amount or toast carries over from the row before.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " " + c.amount + (c.plus ? " +" : " -"));
        // In the jucaijing row, 5000 + 100 = 5100 is over both the remaining 5050 and the 5000
        // cap. The toast names the remaining amount, so that check comes first.
        BuyPage buy(buytest::claim(c.line, "100", "100", c.remaining), c.amount);
        // The full-width plus and minus signs are the button titles the driver looks for, so ASCII
        // signs would find nothing.
        ASSERT_TRUE(buy.driver().tap(c.plus ? "＋" : "－"));
        EXPECT_EQ(buy.amountText(), c.shownAmount);
        // Rows with an empty toast expect no message at all, including on the newcomer line where
        // the tap silently does nothing.
        EXPECT_EQ(hud(), c.toast);
    }
}

TEST(BuyViewControllerTest, TheCouponBoxFollowsTheProductLine) {
    {
        // The newcomer coupon is taken on opening and cannot be dropped; it counts 1999.
        BuyPage buy(buytest::claim("zhaocaijing", "2000", "2000"), "2000");
        // On the newcomer line the coupon box is on before any tap, and 2000 − 1999 leaves "1.00元"
        // still to pay.
        EXPECT_TRUE(buy.boxOn(BuyViewController::kAwardBoxTag));
        EXPECT_TRUE(buy.driver().shows("1999元"));
        EXPECT_TRUE(buy.driver().shows("1.00元"));
        // Tapping the box here neither clears it nor opens anything that turns it off.
        ASSERT_TRUE(buy.driver().tap(*buy.box(BuyViewController::kAwardBoxTag)));
        EXPECT_TRUE(buy.boxOn(BuyViewController::kAwardBoxTag));
    }
    {
        // No coupons on the capped lines.
        BuyPage buy(buytest::claim("wangcaijing"), "1000", {}, buytest::coupon(5, "50", "0"));
        // On the wangcaijing line, a tap with a coupon preset leaves the box off.
        ASSERT_TRUE(buy.driver().tap(*buy.box(BuyViewController::kAwardBoxTag)));
        EXPECT_FALSE(buy.boxOn(BuyViewController::kAwardBoxTag));
    }
    {
        // An ordinary line: a tap drops the voucher, the next takes it back.
        BuyPage buy(buytest::claim(), "1000", {}, buytest::coupon(5, "50", "0"));
        // The voucher of 50 is taken at opening, so 1000 − 50 shows as "950.00元".
        EXPECT_TRUE(buy.boxOn(BuyViewController::kAwardBoxTag));
        EXPECT_TRUE(buy.driver().shows("950.00元"));
        // The first tap clears the box and puts the placeholder row back, and the balance part
        // returns to the full "1000元".
        ASSERT_TRUE(buy.driver().tap(*buy.box(BuyViewController::kAwardBoxTag)));
        EXPECT_FALSE(buy.boxOn(BuyViewController::kAwardBoxTag));
        EXPECT_TRUE(buy.driver().shows("选择鲸鲸券"));
        EXPECT_TRUE(buy.driver().shows("1000元"));
        // The second tap takes the same voucher back without a chooser, and its row reads "50元"
        // again.
        ASSERT_TRUE(buy.driver().tap(*buy.box(BuyViewController::kAwardBoxTag)));
        EXPECT_TRUE(buy.boxOn(BuyViewController::kAwardBoxTag));
        EXPECT_TRUE(buy.driver().shows("50元"));
    }
    {
        // Lowering the amount below the voucher drops it.
        BuyPage low(buytest::claim("", "10", "10"), "60", {}, buytest::coupon(5, "50", "0"));
        // With a step of 10, two minus taps take 60 to 40.00. That is below the 50 voucher, so the
        // coupon is dropped and the placeholder row returns.
        ASSERT_TRUE(low.driver().tap("－"));
        ASSERT_TRUE(low.driver().tap("－"));
        EXPECT_EQ(low.amountText(), "40.00");
        EXPECT_FALSE(low.boxOn(BuyViewController::kAwardBoxTag));
        EXPECT_TRUE(low.driver().shows("选择鲸鲸券"));
    }
}

TEST(BuyViewControllerTest, APresetCouponLargerThanTheAmountIsRefusedWithAnAlert) {
    // The amount of 30 is below the preset voucher of 50, so the alert is already up when the page
    // opens. The balance answer is held back for 5 s, which keeps the done button disabled
    // meanwhile.
    BuyPage buy(buytest::claim("", "10", "10"), "30", {.balanceDelay = 5s}, buytest::coupon(5, "50", "0"));
    ASSERT_TRUE(buy.driver().alert());
    EXPECT_EQ(buy.driver().alert()->title(), "提示");
    EXPECT_EQ(buy.driver().alert()->message(), "购买金额不得小余鲸鲸券金额！");
    EXPECT_FALSE(buy.boxOn(BuyViewController::kAwardBoxTag));
    EXPECT_FALSE(buy.doneButton()->isEnabled());
    // Dismissing the alert leaves the coupon off. Only the held-back balance answer then decides
    // the split and enables the button.
    EXPECT_TRUE(buy.driver().tapAlertButton("知道了"));
    EXPECT_FALSE(buy.driver().alert());
    // The balance then decides as for any purchase without a coupon.
    buy.driver().advance(5s);
    // With no voucher taken, the whole 30 is shown as the balance part.
    EXPECT_TRUE(buy.driver().shows("30元"));
    EXPECT_TRUE(buy.doneButton()->isEnabled());
}

TEST(BuyViewControllerTest, APresetCouponTakesItsKindFromItsType) {
    // A voucher is deducted; an interest ticket is not.
    {
        // The voucher of type 5 and value 50 brings the paid part down to 950.00.
        BuyPage voucher(buytest::claim(), "1000", {}, buytest::coupon(5, "50", "0"));
        EXPECT_TRUE(voucher.driver().shows("950.00元"));
    }
    // The ticket of type 6 with value "2" leaves the paid part at the full 1000.00. Its value is
    // shown as an extra yearly rate of 2.0%.
    BuyPage ticket(buytest::claim(), "1000", {}, buytest::coupon(6, "2", "101"));
    EXPECT_TRUE(ticket.driver().shows("1000.00元"));
    EXPECT_TRUE(ticket.driver().shows("附加年化2.0%收益"));
}

TEST(BuyViewControllerTest, ConfirmChecksThePasswordTheCardNumberAndTheMinimumInOrder) {
    {
        // Without a trade password set, confirming opens the password-setting page instead of the
        // payment pop-up. The "忘记密码？" link, which belongs to the pop-up, is therefore absent.
        BuyPage buy(buytest::claim(), "1000", {.tradePassword = false});
        ASSERT_TRUE(buy.driver().tap("确认投资"));
        EXPECT_TRUE(buy.driver().visible<SetTradViewController>());
        EXPECT_FALSE(buy.driver().shows("忘记密码？"));
    }
    {
        // Without a bound card the card number is typed on the page.
        BuyPage buy(buytest::claim(), "1000", {.balance = "300", .cardBound = false});
        const auto field = buy.driver().findTextField("请输入银行卡号");
        ASSERT_TRUE(field);
        // setText bypasses the field's grouping, so the text is checked exactly as set. Fifteen
        // characters are refused.
        field->setText("622588021234567");  // 15 characters
        ASSERT_TRUE(buy.driver().tap("确认投资"));
        EXPECT_EQ(hud(), "error:请输入正确的银行卡号");
        // This text is 16 characters only when the blanks are counted. Its acceptance shows the
        // length check counts characters as they stand in the field.
        field->setText("6225 8802 1234 5");  // 16
        ASSERT_TRUE(buy.driver().tap("确认投资"));
        // Passing the card check opens the password pop-up, which is recognised by its
        // forgotten-password link.
        EXPECT_TRUE(buy.driver().shows("忘记密码？"));
    }
    // The minimum is compared with the amount itself.
    for (const auto& [amount, passes] : {std::pair{"100.90", true}, std::pair{"100.40", false}}) {
        BuyPage buy(buytest::claim("", "100.5", "0.5"), amount);
        ASSERT_TRUE(buy.driver().tap("确认投资"));
        // When the pop-up opens there must be no toast, and when the minimum refuses the pop-up
        // must stay closed.
        EXPECT_EQ(buy.driver().shows("忘记密码？"), passes) << amount;
        EXPECT_EQ(hud(), passes ? "" : "error:投资金额应大于起投金额！") << amount;
    }
}

TEST(BuyViewControllerTest, ThePayRequestSendsThePartsShownAndTheCouponFields) {
    // Each row lists the amount parts and coupon fields the pay request should carry. They are an
    // account part, a card part, a voucher id and value, and an interest-ticket id and value.
    const struct {
        const char* name;
        ClaimDetail claim;
        const char* amount;
        std::optional<PayCoupon> coupon;
        const char *account, *card, *couponId, *couponValue, *ticketId, *ticketValue;
    } cases[] = {
        {"no coupon", buytest::claim(), "1000", std::nullopt, "1000", "0", "", "0", "", "0"},
        {"voucher", buytest::claim(), "1000", buytest::coupon(5, "50", "0"), "950.00", "0", "5", "50", "",
         "0"},
        {"ticket", buytest::claim(), "1000", buytest::coupon(6, "2", "101"), "1000.00", "0", "0", "0", "6",
         "2"},
        {"newcomer", buytest::claim("zhaocaijing", "2000", "2000"), "2000", std::nullopt, "1.00", "0", "77",
         "1999", "", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row opens the default claim, which has a bound card and enough balance, so the card
        // part stays "0" throughout.
        BuyPage buy(c.claim, c.amount, {}, c.coupon);
        // The accepted answer is queued before pay() so the commit is answered as soon as it goes
        // out.
        buy.scope.platform.http().respond(
            buytest::kPayCommit, shelltest::envelope(sessiontest::accepted(Value{{"orderId", "O1"}})));
        // pay() types the default password "123456", which the request is expected to carry.
        buy.pay();
        const auto sent = buy.scope.platform.http().requestsTo(buytest::kPayCommit);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].field("bidAmount"), c.amount);
        // With no coupon, the account part is the typed "1000" unformatted. Any coupon makes it a
        // computed two-decimal figure, for example 1000 − 50 = 950.00, or 2000 − 1999 = 1.00 on
        // the newcomer line.
        EXPECT_EQ(sent[0].field("accountValue"), c.account);
        EXPECT_EQ(sent[0].field("bankcardValue"), c.card);
        // The ticket row sends "0" for the voucher id and value. The row with no coupon sends an
        // empty voucher id.
        EXPECT_EQ(sent[0].field("couponId"), c.couponId);
        EXPECT_EQ(sent[0].field("couponValue"), c.couponValue);
        EXPECT_EQ(sent[0].field("incInterestTicketId"), c.ticketId);
        EXPECT_EQ(sent[0].field("incInterestTicketValue"), c.ticketValue);
        EXPECT_EQ(sent[0].field("tradePassword"), "123456");
        EXPECT_EQ(sent[0].field("claimSn"), "JJ20261201003");
        // The bound card's number goes in the request even though the page never shows it.
        EXPECT_EQ(sent[0].field("bankcardNo"), buytest::kCardNo);
        EXPECT_TRUE(sent[0].field("sign"));
        // Without an invitation code, the request has no invitationCode field at all.
        EXPECT_FALSE(sent[0].field("invitationCode"));
    }
}

TEST(BuyViewControllerTest, AnInvitationCodeTakesTheDirectFormAndACardTypedWithBlanksGoesWithout) {
    // The invitation code "JJ2026" sends the payment through the direct form. A balance of 300
    // against 1000 with no bound card leaves a 700 card part for a typed number.
    BuyPage buy(buytest::claim(), "1000", {.balance = "300", .cardBound = false}, std::nullopt, "JJ2026");
    // The field sets its grouped text itself, so no typed character goes in as typed.
    buy.driver().type(*buy.driver().findTextField("请输入银行卡号"), "6225880212345678");
    // Typed digits come back grouped in fours on screen.
    EXPECT_TRUE(buy.driver().shows("6225 8802 1234 5678"));
    buy.scope.platform.http().respond(
        buytest::kPayCommit,
        shelltest::envelope(sessiontest::accepted(Value{{"orderId", "O9"}, {"toLianLian", true}})));
    buy.pay();
    const auto sent = buy.scope.platform.http().requestsTo(buytest::kPayCommit);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("invitationCode"), "JJ2026");
    // The number goes out without the blanks that the field shows.
    EXPECT_EQ(sent[0].field("bankcardNo"), "6225880212345678");
    EXPECT_EQ(sent[0].field("accountValue"), "300.00");
    // The split is sent with two decimals: 300.00 from the balance and 1000 − 300 = 700.00 from
    // the card.
    EXPECT_EQ(sent[0].field("bankcardValue"), "700.00");
    EXPECT_TRUE(sent[0].field("sign"));
    // The card part goes to the web cashier with what was sent.
    const auto cashier = buy.driver().visible<WAPRechargeViewController>();
    ASSERT_TRUE(cashier);
    // The cashier's query repeats the card number, the card part and the new order id.
    EXPECT_NE(cashier->queryStr.find("card_no=6225880212345678"), std::string::npos);
    EXPECT_NE(cashier->queryStr.find("money_order=700.00"), std::string::npos);
    EXPECT_NE(cashier->queryStr.find("orderId=O9"), std::string::npos);
    // No orderType appears in the cashier's query.
    EXPECT_EQ(cashier->queryStr.find("orderType"), std::string::npos);
    EXPECT_TRUE(cashier->isBuy);
}

TEST(BuyViewControllerTest, RefusalsKeepOrCloseThePopUpAsTheirKindAsks) {
    const struct {
        const char* name;
        // Each row's answer is a refusal whose kind decides the toast, whether the pop-up survives
        // and whether an SMS code field appears.
        Value answer;
        const char* toast;
        bool popUpShows;
        bool verifying;
    } cases[] = {
        {"text", Value{{"success", 0}, {"msg", "短信验证码错误"}}, "error:短信验证码错误", true, false},
        {"dictionary", Value{{"success", 0}, {"msg", {{"errMsg", "交易密码错误"}}}}, "error:交易密码错误",
         false, false},
        {"more verification",
         Value{{"success", 0}, {"msg", {{"errMsg", "请验证"}, {"moreVerification", true}}}}, "error:请验证",
         true, true},
        {"another success", Value{{"success", 4}, {"msg", "处理中"}}, "error:处理中", true, false},
        {"another success, no text", Value{{"success", 2}, {"msg", {{"a", 1}}}}, "error:系统忙，请稍后再试",
         true, false},
    };
    // Every refusal kind runs both through the API client and through the direct form, which is
    // chosen by giving an invitation code.
    for (const bool direct : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (direct ? " (direct)" : ""));
            BuyPage buy(buytest::claim(), "1000", {}, std::nullopt, direct ? "JJ2026" : "");
            buy.scope.platform.http().respond(buytest::kPayCommit, shelltest::envelope(c.answer));
            // Paying with "111111" gives a password other than the default.
            buy.pay("111111");
            EXPECT_EQ(hud(), c.toast);
            // A plain-text msg keeps the pop-up for another try, and a dictionary msg with only
            // errMsg closes it. Other success codes also keep it. When msg carries no text, as
            // with {"a":1}, the toast falls back to the busy message.
            EXPECT_EQ(buy.driver().shows("忘记密码？"), c.popUpShows);
            if (c.popUpShows) {
                // The SMS code field appears only when the answer asks for more verification.
                EXPECT_EQ(bool(buy.driver().findTextField("请输入短信验证码")), c.verifying);
            }
        }
    }
}

TEST(BuyViewControllerTest, ConfirmInThePopUpSendsOnceAndTheAnswerOpensTheResult) {
    BuyPage buy(buytest::claim(), "1000");
    auto& http = buy.scope.platform.http();
    // Holding the answer back for 3 s keeps the spinner up while the test taps confirm twice more.
    http.respond(buytest::kPayCommit,
                 shelltest::envelope(sessiontest::accepted(Value{{"orderId", 42}})).after(3s));
    buy.pay();
    EXPECT_EQ(hud(), "spinner:请稍后...");
    ASSERT_TRUE(buy.driver().tap("确定"));
    // The repeated confirm taps while waiting must not send a second commit.
    ASSERT_TRUE(buy.driver().tap("确定"));
    buy.driver().advance(3s);
    EXPECT_EQ(http.requestsTo(buytest::kPayCommit).size(), 1u);
    const auto result = buy.driver().visible<BuyReturnController>();
    ASSERT_TRUE(result);
    // The numeric orderId 42 from the answer reaches the result page as the text "42".
    EXPECT_EQ(result->orderId, "42");
    // The pop-up has gone from the page beneath.
    for (const auto& subview : buy.page->view()->subviews()) {
        EXPECT_FALSE(std::dynamic_pointer_cast<BuyTradePwdView>(subview));
    }
}

// The one-step payment went out and its answer, with the order it made, was lost: the page is
// being checked and pays nothing again, through the API client or the direct form alike.
TEST(BuyViewControllerTest, APaymentWhoseAnswerWasLostIsNeverSentAgain) {
    // The empty code pays through the API client and "JJ2026" pays through the direct form. Both
    // must end in the same checking state.
    for (const std::string code : {"", "JJ2026"}) {
        SCOPED_TRACE(code.empty() ? "through the API client" : "the direct form");
        BuyPage buy(buytest::claim(), "1000", {}, std::nullopt, code);
        auto& http = buy.scope.platform.http();
        // The body {"success":1} is answered so that the order counts as made but its details are
        // lost.
        http.respond(buytest::kPayCommit, platform::FakeHttpClient::Answer::ok(R"({"success":1})", 500));
        buy.pay();
        buy.driver().advance(1s);
        // One second later the page shows its checking title with no toast, and the pop-up has
        // already been taken down.
        EXPECT_TRUE(buy.driver().shows(BuyViewController::kCheckingTitle));
        EXPECT_EQ(hud(), "");
        EXPECT_FALSE(buy.driver().shows("忘记密码？")) << "the pop-up has gone";
        // Calling doneAction directly stands for another confirm press. It must neither reopen the
        // pop-up nor send a second commit.
        buy.page->doneAction();
        EXPECT_FALSE(buy.driver().shows("忘记密码？"));
        EXPECT_EQ(http.requestsTo(buytest::kPayCommit).size(), 1u);
    }
}

TEST(BuyViewControllerTest, TheCardNumberShowsInGroupsOfFourAndTheFieldRisesAboveTheKeyboard) {
    // A balance of 300 against 1000 with no bound card brings up the card-number field.
    BuyPage buy(buytest::claim(), "1000", {.balance = "300", .cardBound = false});
    auto& app = buy.driver();
    const auto field = app.findTextField("请输入银行卡号");
    ASSERT_TRUE(field);
    // The view's resting frame is kept so the test can check that it is restored when editing
    // ends.
    const platform::Rect resting = buy.page->view()->frame();
    // The field sets its grouped text itself, so no typed character goes in as typed.
    app.type(*field, "6222021234567890123");
    // Nineteen typed digits come back grouped in fours, with the last three left as a short group.
    EXPECT_EQ(field->text(), "6222 0212 3456 7890 123");
    // The label below the field repeats it.
    EXPECT_EQ(app.findAllWithText("6222 0212 3456 7890 123").size(), 2u);
    // While the field is being edited, the whole page view moves up by 80 points.
    EXPECT_EQ(buy.page->view()->frame().y(), -80);
    // A letter is dropped, so the text stays the same.
    app.type(*field, "a");
    EXPECT_EQ(field->text(), "6222 0212 3456 7890 123");
    app.type(*field, "4");
    EXPECT_EQ(field->text(), "6222 0212 3456 7890 1234");
    // The twentieth digit was accepted, so a 21st is refused and the limit is 20 digits.
    app.type(*field, "5");  // a 21st digit
    EXPECT_EQ(field->text(), "6222 0212 3456 7890 1234");
    // Ending editing puts the view back at its exact resting frame.
    buy.page->view()->endEditing(true);
    EXPECT_EQ(buy.page->view()->frame(), resting);
}

TEST(BuyViewControllerTest, TheChooserGetsTheAmountAndANewcomerCouponIsRefusedOnOrdinaryClaims) {
    const struct {
        PayCoupon chosen;
        bool taken;
        const char* row;
        const char* balancePart;
    } cases[] = {
        {buytest::coupon(5, "50", "0"), true, "50元", "950.00元"},
        {buytest::coupon(6, "2", "101"), true, "附加年化2.0%收益", "1000.00元"},
        {buytest::coupon(7, "20", "1"), false, "选择鲸鲸券", "1000元"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.type);
        BuyPage buy(buytest::claim(), "1000");
        auto& app = buy.driver();
        // With no coupon preset, tapping the box opens the chooser.
        ASSERT_TRUE(app.tap(*buy.box(BuyViewController::kAwardBoxTag)));
        const auto chooser = app.visible<AwardViewController>();
        ASSERT_TRUE(chooser);
        // The chooser is opened in its choosing mode and is given the current amount of 1000.
        EXPECT_EQ(chooser->type, AwardViewController::kChooseType);
        EXPECT_EQ(chooser->buyAmount, *platform::Decimal::parse("1000"));
        // The selection block runs before the chooser is popped. runUntilIdle then lets the page
        // redraw its coupon row.
        chooser->didSelectBlock(c.chosen);
        buy.stack->popViewController(false);
        app.runUntilIdle();
        EXPECT_EQ(buy.boxOn(BuyViewController::kAwardBoxTag), c.taken);
        EXPECT_TRUE(app.shows(c.row));
        EXPECT_TRUE(app.shows(c.balancePart));
        if (!c.taken) {
            // The refusal comes a moment later.
            EXPECT_EQ(hud(), "");
            // For a refused coupon there is no toast at first. The refusal toast appears only
            // after 300 ms.
            app.advance(300ms);
            EXPECT_EQ(hud(), "error:对不起,此标不能使用新手劵!");
        }
    }
}

// The pay sheet: the split between balance and card, the amount due and the countdown.
#include "Classes/purchase/PayView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "Platform/Foundation/Dates.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "tests/Classes/purchase/PurchaseTestSupport.h"

using namespace std::chrono_literals;
using platform::Decimal;

namespace {

struct SheetFixture {
    SheetFixture() {
        // The sheet is pinned to the bottom of the 667-high host at its own height.
        sheet->setFrame({0, 667 - PayView::kHeight, 375, PayView::kHeight});
        host->view()->addSubview(sheet);
        // Each run of the expiry block adds one to expiries, so tests can count how many times the
        // countdown ended.
        sheet->TimerStopComplete = [this] { ++expiries; };
        app.runUntilIdle();
    }
    // The shown time is rebuilt from the minute and second labels as "MM:SS".
    std::string shownTime() const { return sheet->minute()->text() + ":" + sheet->second()->text(); }
    // "balance on/locked | card on/locked | 支付：… | 支付：… | balance part + card part"
    std::string reading() const {
        // reading() writes each button's state as on or off, plus "/locked" when taps are ignored.
        // It then adds the two "支付：" labels and the balance and card parts with two decimals.
        const auto& split = sheet->split();
        auto state = [](const platform::Button& button) {
            return std::string(button.isSelected() ? "on" : "off") +
                   (button.isUserInteractionEnabled() ? "" : "/locked");
        };
        return state(*sheet->balanceBtn()) + " | " + state(*sheet->cardBtn()) + " | " +
               sheet->accountLable()->text() + " | " + sheet->cardLable()->text() + " | " +
               split.balancePay.formatted(2) + "+" + split.cardPay.formatted(2);
    }

    platform::testing::PlatformTestScope scope;
    std::shared_ptr<purchasetest::Host> host = std::make_shared<purchasetest::Host>();
    platform::testing::ScreenDriver app{scope, host};
    std::shared_ptr<PayView> sheet = PayView::payView();
    int expiries = 0;
};

}  // namespace

TEST(PayViewTest, SplitsTheAmountDueBetweenBalanceAndCardAndFollowsTheTaps) {
    struct Step {
        const char* tap;  // "balance", "card" or "" for the opening split
        const char* expected;
    };
    struct Case {
        const char* balance;
        std::vector<Step> steps;
    };
    // Each case has a balance and a due amount of 100. With balance 0 both buttons are locked and
    // everything goes on the card. With 50 the card is locked on for the other 50 while the
    // balance can be toggled. With 100 or more, the balance and the card take turns paying the
    // whole amount.
    const std::vector<Case> cases = {
        {"0",
         {{"", "off/locked | on/locked | 支付： | 支付：100.00元 | 0.00+100.00"},
          {"balance", "off/locked | on/locked | 支付： | 支付：100.00元 | 0.00+100.00"},
          {"card", "off/locked | on/locked | 支付： | 支付：100.00元 | 0.00+100.00"}}},
        {"50",
         {{"", "on | on/locked | 支付：50.00元 | 支付：50.00元 | 50.00+50.00"},
          {"balance", "off | on/locked | 支付： | 支付：100.00元 | 0.00+100.00"},
          {"card", "off | on/locked | 支付： | 支付：100.00元 | 0.00+100.00"},
          {"balance", "on | on/locked | 支付：50.00元 | 支付：50.00元 | 50.00+50.00"}}},
        {"100",
         {{"", "on | off | 支付：100.00元 | 支付： | 100.00+0.00"},
          {"card", "off | on | 支付： | 支付：100.00元 | 0.00+100.00"},
          {"balance", "on | off | 支付：100.00元 | 支付： | 100.00+0.00"}}},
        {"200",
         {{"", "on | off | 支付：100.00元 | 支付： | 100.00+0.00"},
          {"balance", "off | on | 支付： | 支付：100.00元 | 0.00+100.00"},
          {"balance", "on | off | 支付：100.00元 | 支付： | 100.00+0.00"},
          {"card", "off | on | 支付： | 支付：100.00元 | 0.00+100.00"},
          {"card", "on | off | 支付：100.00元 | 支付： | 100.00+0.00"}}},
    };
    for (const auto& c : cases) {
        SheetFixture f;
        // choosePay takes the balance and the amount due. A balance of "50" gives an opening split
        // of 50 from the balance and 100 − 50 = 50 from the card.
        f.sheet->choosePay(*Decimal::parse(c.balance), Decimal(100));
        f.app.runUntilIdle();
        // The available balance is shown with two decimals, whatever the typed form of the balance
        // was.
        EXPECT_EQ(f.sheet->balanceCount()->text(),
                  "账户余额（可用余额:" + Decimal::parse(c.balance)->formatted(2) + "元）");
        EXPECT_EQ(f.sheet->sumLable()->text(), "100.00元");
        for (const auto& step : c.steps) {
            // Tapping a locked button still runs the step, so the test also checks that locked
            // taps change nothing.
            if (std::string(step.tap) == "balance") f.app.tap(*f.sheet->balanceBtn());
            if (std::string(step.tap) == "card") f.app.tap(*f.sheet->cardBtn());
            EXPECT_EQ(f.reading(), step.expected) << "B " << c.balance << " after " << step.tap;
            const auto& split = f.sheet->split();
            // In every state the two parts add up to the 100 due, and the balance part never goes
            // above the balance.
            EXPECT_EQ(split.balancePay + split.cardPay, Decimal(100));
            EXPECT_LE(split.balancePay, *Decimal::parse(c.balance));
        }
    }
}

TEST(PayViewTest, ShowsTheAmountDueGroupedWithTwoDecimals) {
    // Amounts are grouped by thousands with two decimals, and text that is empty or not a number
    // shows as "0.00". A value below one, such as "0.5", shows with no leading zero as ".50".
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"1234.5", "1,234.50"}, {"0.5", ".50"},  {"0", "0.00"},
        {"", "0.00"},           {"abc", "0.00"}, {"1000", "1,000.00"}};
    for (const auto& [text, shown] : cases) EXPECT_EQ(PayView::positiveFormat(text), shown) << text;
}

TEST(PayViewTest, CountsFiveMinutesFromFourFiftyNineAndExpiresOnce) {
    SheetFixture f;
    // An end 300 s away shows 04:59 at once, one second under the full span, without waiting for
    // the first tick.
    f.sheet->countDownViewWithEndData(platform::dates::now() + 300s);
    EXPECT_EQ(f.shownTime(), "04:59") << "at once, not 00:00 until the first tick";
    f.app.runUntilIdle();
    EXPECT_EQ(f.shownTime(), "04:59");
    // After 298 more seconds the count reads 00:01 and the expiry block has not run yet.
    f.app.advance(298s);
    EXPECT_EQ(f.shownTime(), "00:01");
    EXPECT_EQ(f.expiries, 0);
    // The second that brings the count to 00:00 also runs the expiry block exactly once and stops
    // the count.
    f.app.advance(1s);
    EXPECT_EQ(f.shownTime(), "00:00");
    EXPECT_EQ(f.expiries, 1);
    EXPECT_FALSE(f.sheet->isCounting());
    // A minute after the end, the count of expiries is still 1.
    f.app.advance(60s);
    EXPECT_EQ(f.expiries, 1);
}

TEST(PayViewTest, AStoppedCountdownNeitherTicksNorExpires) {
    SheetFixture f;
    f.sheet->countDownViewWithEndData(platform::dates::now() + 300s);
    f.app.advance(298s);
    // The last tick is already under way on the background queue when the sheet goes down.
    f.scope.clock().advance(1s);
    f.scope.backgroundQueue().loop().runUntilIdle();
    ASSERT_TRUE(f.scope.runLoop().hasPendingTasks());
    // Stopping at this point must also cancel that pending tick, so neither 00:00 nor the expiry
    // follows.
    f.sheet->stopCountdown();
    f.app.advance(10s);
    EXPECT_EQ(f.expiries, 0);
    EXPECT_EQ(f.shownTime(), "00:01");
    EXPECT_FALSE(f.sheet->isCounting());
}

TEST(PayViewTest, APastEndDateExpiresAtOnceAndANewEndDateRestarts) {
    SheetFixture f;
    // An end date 30 s in the past expires on the first run and shows 00:00.
    f.sheet->countDownViewWithEndData(platform::dates::now() - 30s);
    f.app.runUntilIdle();
    EXPECT_EQ(f.expiries, 1);
    EXPECT_EQ(f.shownTime(), "00:00");

    // The second count shows 04:59 at the start, and after 100 s it reads 299 − 100 = 199 s, which
    // is 03:19.
    f.sheet->countDownViewWithEndData(platform::dates::now() + 300s);
    f.app.advance(100s);
    EXPECT_EQ(f.shownTime(), "03:19");
    // Setting a new end date replaces the running count.
    f.sheet->countDownViewWithEndData(platform::dates::now() + 300s);  // the next order
    f.app.runUntilIdle();
    EXPECT_EQ(f.shownTime(), "04:59");
    // The replaced count would have ended 200 s into this one and the new count ends at 299 s. The
    // total of 2 is the past-date expiry plus the new count's expiry, so the replaced count never
    // fires.
    f.app.advance(299s);
    EXPECT_EQ(f.expiries, 2) << "only the new count expires";
}

TEST(PayViewTest, ShowsTheBankOfTheCardOrTheLastBankOfTheTable) {
    SheetFixture f;
    // Before any bank name is set, the sheet shows 中国民生银行 with its icon.
    EXPECT_EQ(f.sheet->bankLable()->text(), "中国民生银行");
    EXPECT_EQ(f.sheet->cardIcon()->image().name(), "minshengyinhang");
    f.sheet->bankName = "招商银行";
    // The label and icon change only when bankIcon() is called after bankName is set.
    f.sheet->bankIcon();
    EXPECT_EQ(f.sheet->bankLable()->text(), "招商银行");
    EXPECT_EQ(f.sheet->cardIcon()->image().name(), "zhaoshangyinhang");
    // A partial name matches no entry, so the label falls back to the same bank shown before any
    // name was set.
    f.sheet->bankName = "招商";
    f.sheet->bankIcon();
    EXPECT_EQ(f.sheet->bankLable()->text(), "中国民生银行");
}

TEST(PayViewTest, ConfirmAndCloseRunTheirBlocksOnlyWhenSet) {
    SheetFixture f;
    // Taps with no blocks set do nothing, and the later counts of 1 show these taps did not carry
    // over.
    f.app.tap(*f.sheet->confirmPay());
    f.app.tap(*f.sheet->close());
    int pays = 0, exits = 0;
    f.sheet->payButtonClicked = [&] { ++pays; };
    f.sheet->exitBtnClicked = [&] { ++exits; };
    EXPECT_TRUE(f.app.tap("确认支付"));
    EXPECT_TRUE(f.app.tap(*f.sheet->close()));
    EXPECT_EQ(pays, 1);
    EXPECT_EQ(exits, 1);
}

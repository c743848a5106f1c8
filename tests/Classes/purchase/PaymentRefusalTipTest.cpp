// The tip of a refused order on every phone size: the server's reason reads whole under the
// title, however long, with the button below it. A short reason keeps the 260 x 180 card; a
// longer one makes the card taller downward from its top; one taller than the screen allows
// scrolls inside a card that stays on the screen.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "Classes/ui/JJKTipView.h"
#include "PaymentTestSupport.h"
#include "Platform/UIKit/ReadingCheck.h"
#include "Platform/UIKit/ScrollView.h"

// Named, not anonymous: the test programs are built in unity, one file after another.
namespace refusaltip {

using namespace std::chrono_literals;

// A refusal as a server words it when the user cancelled too many orders: 70 characters, five
// lines of the tip.
const std::string kCancelLimitReason =
    "您当日取消支付订单次数已超过3次，今日不能再次提交该产品的订单，请明日再试或选择其他产品进行投资，"
    "如有疑问请致电客服热线400-000-0000";

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

enum class Card { Design, Grown, Scrolling };

struct Reason {
    const char* name;
    std::string text;
    Card card;
};

const Reason kReasons[] = {
    {"short", "可用余额不足", Card::Design},
    {"70 characters", kCancelLimitReason, Card::Grown},
    {"longer than any screen", repeated(kCancelLimitReason, 5), Card::Scrolling},
};

const platform::Size kPhones[] = {{320, 568}, {375, 667}, {414, 736}};

platform::Rect inWindow(const platform::View& view) {
    return view.convertRectToView(view.bounds(), nullptr);
}

TEST(PaymentRefusalTipTest, TheReasonReadsWholeUnderTheTitleWithItsButtonBelowOnEveryPhone) {
    for (const auto& phone : kPhones) {
        for (const auto& reason : kReasons) {
            SCOPED_TRACE(std::to_string(int(phone.width)) + " x " + std::to_string(int(phone.height)) + ", " +
                         reason.name);
            shelltest::ShellScope scope;
            paymenttest::answerTheLoads(scope.platform.http());
            scope.platform.http().respond(
                paymenttest::kOrderPath,
                paymenttest::answer({{"success", 0}, {"msg", {{"errMsg", reason.text}}}}));
            paymenttest::PaymentPage f(scope, phone);
            f.openClaim(paymenttest::claim(""), "1000");
            ASSERT_TRUE(f.tapPay());
            f.app.advance(1s);

            const auto tip = f.app.findFirst<JJKTipView>();
            ASSERT_NE(tip, nullptr);
            ASSERT_TRUE(f.app.shows(reason.text));
            for (const auto& fault : platform::readingFaultsOnScreen(f.app.window()))
                ADD_FAILURE() << fault.message;

            const auto detail = tip->detailLable();
            const auto scroll = std::dynamic_pointer_cast<platform::ScrollView>(detail->superview());
            ASSERT_NE(scroll, nullptr);
            const platform::Rect card = inWindow(*tip);
            EXPECT_LE(inWindow(*tip->titleLable()).maxY(), inWindow(*scroll).minY())
                << "the title stays clear";
            EXPECT_LE(inWindow(*scroll).maxY(), inWindow(*tip->doneBtn()).minY()) << "the button stays below";
            EXPECT_LE(card.maxY(), phone.height) << "the card stays on the screen";
            switch (reason.card) {
                case Card::Design:
                    EXPECT_EQ(tip->frame(), (platform::Rect{(phone.width - 260) / 2, 150, 260, 180}));
                    break;
                case Card::Grown:
                    EXPECT_EQ(tip->frame().y(), 150) << "it grows downward from its top";
                    EXPECT_GT(tip->frame().height(), 180);
                    EXPECT_EQ(scroll->bounds().height(), detail->frame().height()) << "all of it in view";
                    break;
                case Card::Scrolling:
                    EXPECT_EQ(tip->frame().y(), 150);
                    EXPECT_LT(scroll->bounds().height(), detail->frame().height());
                    // The user scrolls to its end, where its last line shows.
                    f.app.scroll(*scroll, {0, detail->frame().height()});
                    EXPECT_GE(scroll->contentOffset().y + scroll->bounds().height(), detail->frame().maxY());
                    break;
            }

            ASSERT_TRUE(f.app.tap(*tip->doneBtn()));
            f.app.advance(1s);
            EXPECT_FALSE(f.app.shows(reason.text)) << "the button takes the tip down";
        }
    }
}

}  // namespace refusaltip

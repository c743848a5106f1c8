/*
 * Tests for the payment page's dialogs and small views: the buttons of JJKAlertView and JJKTipView
 * and the callbacks they run, the show and dismiss animations, the line spacing set on the detail
 * text, and the shared card growing with a long detail. They also cover JJKField's placeholder
 * inset, contentSize of a label and popWindowView's fixed frames. As DialogPage builds it, each
 * dialog sits on a half-transparent grey cover inside a window. Buttons are pressed through hit
 * testing at window coordinates, so a tap lands only after the dialog's moves have ended.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "Classes/ui/JJKAlertView.h"
#include "Classes/ui/JJKField.h"
#include "Classes/ui/JJKTipView.h"
#include "Classes/ui/LabelContentSize.h"
#include "Classes/ui/popWindowView.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/Window.h"

using namespace std::chrono_literals;
using platform::testing::PlatformTestScope;

namespace {

// A page with its grey cover, as the payment page shows its dialogs.
struct DialogPage {
    PlatformTestScope scope;
    std::shared_ptr<platform::Window> window = std::make_shared<platform::Window>();
    std::shared_ptr<platform::View> cover = std::make_shared<platform::View>(window->bounds());

    DialogPage() {
        cover->setBackgroundColor(platform::Color::gray().withAlpha(0.5));
        window->addSubview(cover);
    }
    // Once the dialog has popped in: a moving view takes no touch.
    void tap(const std::shared_ptr<platform::Button>& button) {
        // Running pending tasks lets a show called just before start its animation, and ending
        // every move makes the button's frame final so the hit test finds it.
        scope.runUntilIdle();
        scope.letMovesEnd(*window);
        // The bounds are converted to window coordinates (nullptr) because the tap is given to the
        // window.
        const platform::Rect place = button->convertRectToView(button->bounds(), nullptr);
        window->tap(place.center());
    }
};

}  // namespace

TEST(DialogViewsTest, ConfirmButtonRunsCancleClickedAndCancelButtonRunsDismissBlock) {
    DialogPage page;
    auto alert = JJKAlertView::alertView();
    // Centred on the 375-point window: (375 - 260) / 2 = 57.5.
    alert->setFrame({(375 - 260) / 2.0, 150, 260, 180});
    page.cover->addSubview(alert);
    alert->show();

    std::vector<std::string> ran;
    alert->cancleClicked = [&] { ran.push_back("cancleClicked"); };
    alert->dismissBlock = [&] { ran.push_back("dismissBlock"); };
    // The sure button runs cancleClicked and the cancel button runs dismissBlock, in the order
    // tapped.
    page.tap(alert->sureBtn());
    page.tap(alert->cancelBtn());
    EXPECT_EQ(ran, (std::vector<std::string>{"cancleClicked", "dismissBlock"}));
    EXPECT_EQ(alert->superview(), page.cover) << "neither button dismisses by itself";

    // Without callbacks a tap does nothing.
    auto bare = JJKAlertView::alertView();
    bare->setFrame({0, 0, 260, 180});
    page.cover->addSubview(bare);
    page.tap(bare->sureBtn());
    page.tap(bare->cancelBtn());
    EXPECT_EQ(bare->superview(), page.cover);
}

TEST(DialogViewsTest, TipDialogRunsTheSameBlockForBothButtons) {
    DialogPage page;
    auto tip = JJKTipView::tipView();
    tip->setFrame({(375 - 260) / 2.0, 150, 260, 180});
    tip->setTitleText("提示", "单笔限额50000元");
    page.cover->addSubview(tip);
    int runs = 0;
    tip->dismissBlock = [&] { ++runs; };
    // The done and cancle buttons run the one dismissBlock, so two taps count two runs.
    page.tap(tip->doneBtn());
    page.tap(tip->cancleBtn());
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(tip->cancleBtn()->titleEdgeInsets(), (platform::EdgeInsets{0, 0, 0, -12}));
    EXPECT_EQ(tip->titleLable()->text(), "提示");
    // The tip's detail gets a line spacing of 7, where the alert's detail below gets 5.
    EXPECT_EQ(tip->detailLable()->attributedText().attributesAt(0).lineSpacing, 7);
    EXPECT_EQ(tip->cornerRadius(), 10);
}

TEST(DialogViewsTest, ShowPopsInAndDismissRemovesAfterItsAnimation) {
    DialogPage page;
    auto alert = JJKAlertView::alertView();
    alert->setFrame({57.5, 150, 260, 180});
    page.cover->addSubview(alert);
    alert->show();
    // show records exactly one animation on the alert, of 0.25 seconds, and alpha and transform
    // already read their final values while it runs.
    const auto shown = page.scope.animations().involving(*alert);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].duration, 0.25);
    EXPECT_EQ(alert->alpha(), 1);
    EXPECT_TRUE(alert->transform().isIdentity());

    // The block starts the dismiss and then takes the cover off the window; the alert keeps the
    // cover as its superview until the 0.3-second animation ends.
    alert->dismissBlock = [&] {
        alert->dismiss();
        page.cover->removeFromSuperview();
    };
    page.tap(alert->cancelBtn());
    EXPECT_EQ(page.scope.animations().involving(*alert).back().duration, 0.3);
    EXPECT_EQ(alert->superview(), page.cover);
    // 300 ms is exactly the dismiss duration, and at its end the alert leaves the cover.
    page.scope.advance(300ms);
    EXPECT_EQ(alert->superview(), nullptr);
}

TEST(DialogViewsTest, ConfirmDetailGetsLineSpacingInPlace) {
    PlatformTestScope scope;
    auto alert = JJKAlertView::alertView();
    platform::AttributedString detail("您当日取消支付订单次数超过3次后,当日不能再次提交订单，是否取消？");
    platform::TextAttributes orange;
    orange.foregroundColor = platform::Color::orange();
    // One orange character at index 13 checks that setTitleText keeps the attributes already there
    // while it adds line spacing.
    detail.addAttributes({13, 1}, orange);
    alert->setTitleText("提示", detail);
    // The caller's own AttributedString now carries line spacing 5, so setTitleText writes into
    // the object it is given.
    EXPECT_EQ(detail.attributesAt(0).lineSpacing, 5) << "the caller's text is changed too";
    const auto shown = alert->detailLable()->attributedText();
    EXPECT_EQ(shown.attributesAt(13).foregroundColor, platform::Color::orange());
    // Index 20 lies outside the orange run, so the spacing covers the whole string and not only
    // the attributed part.
    EXPECT_EQ(shown.attributesAt(20).lineSpacing, 5);
    alert->layoutIfNeeded();
    EXPECT_GT(alert->detailLable()->frame().height(), 0);

    // An empty detail lays out to a label of zero height.
    platform::AttributedString empty;
    alert->setTitleText("提示", empty);
    alert->layoutIfNeeded();
    EXPECT_EQ(alert->detailLable()->attributedText().string(), "");
    EXPECT_EQ(alert->detailLable()->frame().height(), 0);
    EXPECT_EQ(alert->sureBtn()->cornerRadius(), 5);
    EXPECT_TRUE(alert->clipsToBounds());
}

// The tip and the cancel question share their card: a detail longer than it holds makes it
// taller from its top, the detail whole between the title and the buttons; the same dialog shown
// again with a short detail is the 260 x 180 card once more. Shown as the pay sheet shows them:
// the text first, then show, with no layout pass asked for before the frames are read.
TEST(DialogViewsTest, TheCardGrowsWithALongDetailAndTakesBackItsSizeForAShortOne) {
    const std::string longDetail =
        "您当日取消支付订单次数已超过3次，今日不能再次提交该产品的订单，请明日再试或选择其他产品进行投资，"
        "如有疑问请致电客服热线400-000-0000";
    DialogPage page;
    const auto tip = JJKTipView::tipView();
    const auto alert = JJKAlertView::alertView();
    // Each entry pairs a dialog with a setter for its detail (the tip takes a plain string, the
    // alert an AttributedString) and with the buttons that must sit below the detail.
    const struct {
        const char* name;
        std::shared_ptr<TitledDialogView> dialog;
        std::function<void(const std::string&)> setDetail;
        std::vector<std::shared_ptr<platform::Button>> buttons;
    } dialogs[] = {
        {"tip", tip, [&](const std::string& detail) { tip->setTitleText("提示", detail); }, {tip->doneBtn()}},
        {"cancel question",
         alert,
         [&](const std::string& detail) {
             platform::AttributedString text(detail);
             alert->setTitleText("提示", text);
         },
         {alert->sureBtn(), alert->cancelBtn()}},
    };
    const platform::Rect designCard{57.5, 150, 260, 180};
    // Each dialog is shown first with the long detail and then again with a short one, so the card
    // must both grow and shrink back.
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.name);
        d.dialog->setFrame(designCard);
        page.cover->addSubview(d.dialog);
        d.setDetail(longDetail);
        d.dialog->show();
        const platform::Rect card = d.dialog->frame();
        EXPECT_EQ(card.origin, designCard.origin) << "it grows downward from its top";
        EXPECT_EQ(card.width(), 260);
        EXPECT_GT(card.height(), 180);
        // The grown card must still end inside the window.
        EXPECT_LE(card.maxY(), page.window->bounds().maxY());
        const auto detail = d.dialog->detailLable();
        // The detail label sits inside a container, and the container's frame is the part shown on
        // the card.
        const platform::Rect detailShown = detail->superview()->frame();
        // The label is as tall as sizeThatFits asks for at its current width, so no line of the
        // detail is cut off.
        EXPECT_EQ(detail->frame().height(), detail->sizeThatFits({detail->frame().width(), 0}).height);
        EXPECT_EQ(detailShown.height(), detail->frame().height()) << "all of it in view";
        EXPECT_GE(detailShown.minY(), d.dialog->titleLable()->frame().maxY());
        for (const auto& button : d.buttons) {
            EXPECT_GE(button->frame().minY(), detailShown.maxY());
            // Button frames are in the card's own coordinates, so they are compared with the
            // card's height, not its maxY.
            EXPECT_LE(button->frame().maxY(), card.height());
        }

        d.setDetail("单笔限额50000元");
        d.dialog->show();
        EXPECT_EQ(d.dialog->frame(), designCard);
        for (const auto& button : d.buttons) {
            // On the 180-point card the buttons end kMargin above its bottom.
            EXPECT_EQ(button->frame().maxY(), 180 - TitledDialogView::kMargin) << "along the bottom edge";
        }
    }
}

TEST(DialogViewsTest, FieldPlaceholderStartsAThirdOfTheWayIn) {
    PlatformTestScope scope;
    auto field = std::make_shared<JJKField>(platform::Rect{0, 0, 200, 40});
    // The placeholder moves right by 70 on a 200-wide field and by 30 on a 100-wide one; it moves
    // down by 2, its width drops by 10 and its height is unchanged.
    EXPECT_EQ(field->placeholderRectForBounds(field->bounds()), (platform::Rect{70, 2, 190, 40}));
    EXPECT_EQ(field->placeholderRectForBounds({5, 10, 100, 30}), (platform::Rect{35, 12, 90, 30}));
    // Only the placeholder is inset; the text rect is the one a plain TextField gives.
    EXPECT_EQ(field->textRectForBounds(field->bounds()),
              platform::TextField().textRectForBounds(field->bounds()));
}

TEST(DialogViewsTest, LabelContentSizeMeasuresWithinTheFrame) {
    PlatformTestScope scope;
    // Fixed metrics: a CJK character is one em wide, a line 1.2 em high.
    platform::Label label(platform::Rect{0, 0, 100, 100});
    label.setFont(platform::Font::systemFont(10));
    label.setNumberOfLines(0);
    label.setText("鲸鲸宝");
    // Three characters at 10 points make 30 points wide and one line of 12.
    EXPECT_EQ(contentSize(label), (platform::Size{30, 12}));
    label.setText("一二三四五六七八九十一二三四五");  // 15 characters: two lines at 100 points
    // Fifteen characters need 150 points, so at 100 points a line they wrap to two lines, 24 high,
    // and the width is capped at the frame.
    EXPECT_EQ(contentSize(label), (platform::Size{100, 24}));
    label.setFrame({0, 0, 100, 15});  // room for one line only
    // A 15-point frame fits one 12-point line, so the height counts only that line.
    EXPECT_EQ(contentSize(label).height, 12);
}

TEST(DialogViewsTest, PopWindowBoxLayout) {
    PlatformTestScope scope;  // 375 x 667
    popWindowView box(platform::Rect{0, 0, 375, 667});
    // The 315 x 170 box has a 30-point margin at each side and is centred in the height left after
    // 64 points: (667 - 64) x 0.5 - 85.
    EXPECT_EQ(box.contentView->frame(), (platform::Rect{30, (667 - 64) * 0.5 - 85, 315, 170}));
    EXPECT_EQ(box.textLB->frame(), (platform::Rect{20, 30, 275, 50}));
    EXPECT_EQ(box.backBtn->frame(), (platform::Rect{285, 10, 20, 20}));
    EXPECT_EQ(box.backBtn->title(), "×");
    EXPECT_EQ(box.goBtn->frame(), (platform::Rect{20, 100, 275, 50}));
    EXPECT_EQ(box.textLB->numberOfLines(), 0);
    EXPECT_EQ(box.backgroundView, nullptr);
}

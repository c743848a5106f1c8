/*
 * Builds the summary view in code: an upper block with captions, empty figure labels, a full-width
 * transparent button and an arrow image, and a strip below with a caption on the left and a figure
 * on the right. initMyJjbView sets the frame before calling creatView, which takes every width
 * from the screen's bounds rather than from the view. showFigures only sets the text of labels
 * that creatView creates, so it must run after creatView.
 */
#include "Classes/wealth/MyJjbView.h"

#include <algorithm>

#include "Classes/ui/AmountLabel.h"
#include "Classes/ui/Palette.h"
#include "Classes/wealth/MyJjbFormat.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

// The block's 200 and the strip's 40 add up to the header's kHeight of 240, so a change to either
// must be matched there.
constexpr double kBlockHeight = 200;
constexpr double kStripHeight = 40;
// The button covers the block from its top down to 160. The total-amount figure at 150 to 170
// reaches past the button's lower edge.
constexpr double kTapAreaHeight = 160;
constexpr double kStripLabelWidth = 150;

std::shared_ptr<Label> jjbLabel(const Rect& frame, const std::string& text, const Color& color,
                                TextAlignment alignment) {
    auto view = std::make_shared<Label>(frame);
    view->setText(text);
    view->setTextColor(color);
    view->setTextAlignment(alignment);
    return view;
}

}  // namespace

std::shared_ptr<MyJjbView> MyJjbView::initMyJjbView() {
    auto view = std::make_shared<MyJjbView>();
    view->setFrame({0, 0, Screen::main().bounds().width(), kHeight});
    view->creatView();
    return view;
}

void MyJjbView::creatView() {
    const Rect screen = Screen::main().bounds();
    const double w = screen.width();
    // The strip's side margin grows with the screen, 15 points on the narrowest phone.
    const double m = std::min(screen.width(), screen.height()) / 320 * 15;

    fView = std::make_shared<View>(Rect{0, 0, w, kBlockHeight});
    fView->setBackgroundColor(Palette::kAssetsBlock);
    yesterdayIncomeLB =
        jjbLabel({0, 20, w, 30}, "昨日收益（元）", Palette::kAssetsCaption, TextAlignment::Center);
    yesterdayIncomeLB->setFont(Font::systemFont(20));
    yesterdayIncome = jjbLabel({0, 70, w, 30}, "", Color::white(), TextAlignment::Center);
    yesterdayIncome->setFont(Font::systemFont(28));
    totalAmountLB = jjbLabel({0, 120, w, 20}, "总金额（元）", Palette::kAssetsCaption, TextAlignment::Center);
    totalAmount = jjbLabel({0, 150, w, 20}, "", Color::white(), TextAlignment::Center);
    keepFigureWhole(*yesterdayIncome);
    keepFigureWhole(*totalAmount);
    // The clear background keeps the labels under the button visible while the button spans the
    // block's full width.
    accountBtn = Button::withType(ButtonType::Custom);
    accountBtn->setFrame({0, 0, w, kTapAreaHeight});
    accountBtn->setBackgroundColor(Color::clear());
    jiantouImg = std::make_shared<ImageView>(Rect{w - 30, 75, 15, 20});
    jiantouImg->setImage(Image::named("jiantou"));
    for (const auto& view : std::initializer_list<std::shared_ptr<View>>{
             yesterdayIncomeLB, yesterdayIncome, totalAmountLB, totalAmount, accountBtn, jiantouImg}) {
        fView->addSubview(view);
    }
    addSubview(fView);

    sView = std::make_shared<View>(Rect{0, kBlockHeight, w, kStripHeight});
    sView->setBackgroundColor(Palette::kAssetsStrip);
    // The left label starts at m and the right one ends at w − m. For a 375-wide portrait screen,
    // m = 375 / 320 × 15 ≈ 17.6, so the right label spans x ≈ 207.4 to 357.4.
    totalIncomeLB = jjbLabel({m, 10, kStripLabelWidth, 20}, "累计收益（元）", Palette::kAssetsCaption,
                             TextAlignment::Left);
    totalIncome = jjbLabel({w - kStripLabelWidth - m, 10, kStripLabelWidth, 20}, "", Color::white(),
                           TextAlignment::Right);
    sView->addSubview(totalIncomeLB);
    sView->addSubview(totalIncome);
    addSubview(sView);
}

// Copies the three texts as given, with no formatting. An empty text leaves its label blank.
void MyJjbView::showFigures(const MyJjbFigures& figures) {
    yesterdayIncome->setText(figures.yesterdayIncome);
    totalAmount->setText(figures.totalAmount);
    totalIncome->setText(figures.totalIncome);
}

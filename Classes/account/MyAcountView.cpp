/*
 * Builds the asset overview's fixed layout in code and fills in its values later. initMyAcountView
 * sizes the view to the screen and calls creatView. creatView makes every label, icon and line,
 * adds them as subviews, and then calls setFRame to place the grid; that order matters because
 * setFRame dereferences every member and reads titleFive's frame. The view stacks a 200-point
 * header with total income and assets, a 40-point strip, a 10-point grey band, and a two-column
 * grid of four holdings. showTexts only sets text, so repeated answers refresh the values without
 * rebuilding anything.
 */
#include "Classes/account/MyAcountView.h"

#include <algorithm>
#include <initializer_list>

#include "Classes/account/MyAccountFigures.h"
#include "Classes/ui/AmountLabel.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

constexpr const char* kIcon = "My_jjb";
constexpr double kAccountViewHeaderHeight = 200;
constexpr double kStripHeight = 40;
constexpr double kBandHeight = 10;
constexpr double kIconSide = 20;
constexpr double kAccountViewRowHeight = 20;
constexpr double kGap = 15;      // between a block and the line around it
constexpr double kUnderGap = 7;  // between a caption and its value
constexpr double kLineHeight = 1;
constexpr double kDividerHeight = 150;
constexpr double kValueFont = 14;

// These labels are created with no frame; setFRame places them.
std::shared_ptr<Label> figureLabel(const std::string& text = {}) {
    auto view = std::make_shared<Label>();
    view->setText(text);
    return view;
}

std::shared_ptr<Label> centred(const Rect& frame, const std::string& text, const Color& color) {
    auto view = std::make_shared<Label>(frame);
    view->setText(text);
    view->setTextColor(color);
    view->setTextAlignment(TextAlignment::Center);
    return view;
}

// Each of the six icons uses the same image.
std::shared_ptr<ImageView> icon() {
    auto view = std::make_shared<ImageView>();
    view->setImage(Image::named(kIcon));
    return view;
}

std::shared_ptr<View> line() {
    auto view = std::make_shared<View>();
    view->setBackgroundColor(Color::groupTableViewBackground());
    return view;
}

void styleValue(Label& value) {
    value.setFont(Font::systemFont(kValueFont));
    value.setTextColor(Color::lightGray());
}

}  // namespace

std::shared_ptr<MyAcountView> MyAcountView::initMyAcountView() {
    auto view = std::make_shared<MyAcountView>();
    view->setFrame(Screen::main().bounds());
    view->creatView();
    return view;
}

void MyAcountView::creatView() {
    const double W = Screen::main().bounds().width();

    fView = std::make_shared<View>(Rect{0, 0, W, kAccountViewHeaderHeight});
    fView->setBackgroundColor(Palette::kAssetsBlock);
    // The header's four labels sit at tops 20, 70, 120 and 150, all inside the 200-point block.
    titleOne = centred({0, 20, W, 30}, "总收益", Palette::kAssetsCaption);
    titleOne->setFont(Font::systemFont(20));
    totalIncome = centred({0, 70, W, 30}, "", Color::white());
    totalIncome->setFont(Font::systemFont(28));
    titleTwo = centred({0, 120, W, 20}, "总资产（元）", Palette::kAssetsCaption);
    totalMoney = centred({0, 150, W, 20}, "", Color::white());
    keepFigureWhole(*totalIncome);
    keepFigureWhole(*totalMoney);
    for (const auto& view : {titleOne, totalIncome, titleTwo, totalMoney}) fView->addSubview(view);
    addSubview(fView);

    sView = std::make_shared<View>(Rect{0, kAccountViewHeaderHeight, W, kStripHeight});
    sView->setBackgroundColor(Palette::kAssetsStrip);
    imageTwo = icon();
    // 12.5 = (40 − 15)/2, which centres the 15-point icon and text vertically in the 40-point
    // strip.
    imageTwo->setFrame({W / 2 - 70, 12.5, 15, 15});
    titlethree = std::make_shared<Label>(Rect{W / 2 - 50, 12.5, 120, 15});
    titlethree->setText("账户安全险保障中");
    titlethree->setFont(Font::systemFont(14));
    titlethree->setTextColor(Color::white());
    sView->addSubview(imageTwo);
    sView->addSubview(titlethree);
    addSubview(sView);

    midBackView = std::make_shared<View>();
    midBackView->setBackgroundColor(Color::groupTableViewBackground());
    midBackView->setBorderWidth(1);
    midBackView->setBorderColor(Color::groupTableViewBackground());
    addSubview(midBackView);

    titleFour = figureLabel("理财分析");
    titleFive = figureLabel("可用余额：");
    titleSix = figureLabel("鲸鲸宝账户");
    titleSeven = figureLabel("债权资产");
    titleEight = figureLabel("基金资产");
    titleNine = figureLabel("债权转让");
    // titleFive is a caption, but it gets the values' grey 14-point style, unlike the other
    // captions; its value, yue, sits on the same line.
    styleValue(*titleFive);
    yue = figureLabel();
    jjbAccount = figureLabel();
    p2pAccount = figureLabel();
    foundationAccount = figureLabel();
    p2pAssign = figureLabel();
    for (const auto& value : {yue, jjbAccount, p2pAccount, foundationAccount, p2pAssign}) {
        styleValue(*value);
        keepFigureWhole(*value);
    }
    imageThree = icon();
    imageFour = icon();
    imageFive = icon();
    imageSix = icon();
    imageSeven = icon();
    lineOne = line();
    lineTwo = line();
    lineThree = line();
    lineFour = line();
    // All of these are added directly to this view, not to midBackView. They have empty frames
    // until setFRame runs, and the order of this list sets their stacking.
    for (const auto& view : std::initializer_list<std::shared_ptr<View>>{
             imageThree, titleFour,         titleFive,  yue,        lineOne,    lineFour, imageFour,
             titleSix,   jjbAccount,        imageFive,  titleSeven, p2pAccount, lineTwo,  imageSix,
             titleEight, foundationAccount, imageSeven, titleNine,  p2pAssign,  lineThree}) {
        addSubview(view);
    }
    setFRame();
}

// The grid below the strip, laid out as the constraints place it: each block a fixed distance
// below the one above, side margins and value widths growing with the screen (s).
void MyAcountView::setFRame() {
    const Rect screen = Screen::main().bounds();
    const double W = screen.width();
    // On a 375-point-wide phone, s = 375/320 = 1.171875, so the left margin is about 17.6 points.
    // Using the smaller side keeps the scale the same in landscape.
    const double s = std::min(screen.width(), screen.height()) / 320;
    const double left = 15 * s;
    const double besideIcon = kIconSide + 10 * s;

    const double bandTop = kAccountViewHeaderHeight + kStripHeight;
    // The band starts 1 point left of the screen and is 2 points wider than it, so its 1-point
    // border falls off-screen at both sides.
    midBackView->setFrame({-1, bandTop, W + 2, kBandHeight});

    // Row 1: 理财分析, and 可用余额： with the balance.
    const double rowOne = bandTop + kBandHeight + kGap;
    imageThree->setFrame({left, rowOne, kIconSide, kIconSide});
    titleFour->setFrame({left + besideIcon, rowOne, 70, kAccountViewRowHeight});
    const double balanceTop = rowOne + kAccountViewRowHeight + kUnderGap;
    titleFive->setFrame({left + besideIcon, balanceTop, 70, kAccountViewRowHeight});
    // On a 320-point screen, titleFive spans 45–115, so yue starts at 130 and is 180 wide.
    yue->setFrame({titleFive->frame().maxX() + 15 * s, balanceTop, 180 * s, kAccountViewRowHeight});
    const double lineOneTop = balanceTop + kAccountViewRowHeight + kGap;
    lineOne->setFrame({0, lineOneTop, W, kLineHeight});
    // The divider is centred on W/2 and runs from 328 to 478, which ends 5 points above lineThree
    // at 483.
    lineFour->setFrame({W / 2 - kLineHeight / 2, lineOneTop + kLineHeight, kLineHeight, kDividerHeight});

    // Rows 2 and 3: a caption over its value in each column, the right column 15s right of the
    // divider.
    const auto place = [&](double top, ImageView& image, Label& caption, Label& value, double from) {
        image.setFrame({from, top, kIconSide, kIconSide});
        caption.setFrame({from + besideIcon, top, 100, kAccountViewRowHeight});
        value.setFrame(
            {from + besideIcon, top + kAccountViewRowHeight + kUnderGap, 120 * s, kAccountViewRowHeight});
        // The return value is the top of the line below the block: top + 62. Row 2 at 343 gives
        // 405, and row 3 at 421 gives 483.
        return top + kAccountViewRowHeight + kUnderGap + kAccountViewRowHeight + kGap;
    };
    const double right = W / 2 + 15 * s;
    const double rowTwo = lineOneTop + kLineHeight + kGap;
    const double lineTwoTop = place(rowTwo, *imageFour, *titleSix, *jjbAccount, left);
    // The right column's result is not used, because both columns have the same height.
    place(rowTwo, *imageFive, *titleSeven, *p2pAccount, right);
    lineTwo->setFrame({0, lineTwoTop, W, kLineHeight});
    const double rowThree = lineTwoTop + kLineHeight + kGap;
    const double lineThreeTop = place(rowThree, *imageSix, *titleEight, *foundationAccount, left);
    place(rowThree, *imageSeven, *titleNine, *p2pAssign, right);
    lineThree->setFrame({0, lineThreeTop, W, kLineHeight});
}

// Passing an empty MyAccountTexts blanks every value but leaves the captions and the header titles
// in place.
void MyAcountView::showTexts(const MyAccountTexts& texts) {
    totalIncome->setText(texts.totalIncome);
    totalMoney->setText(texts.totalMoney);
    yue->setText(texts.yue);
    jjbAccount->setText(texts.jjbAccount);
    p2pAccount->setText(texts.p2pAccount);
    foundationAccount->setText(texts.foundationAccount);
    p2pAssign->setText(texts.p2pAssign);
}

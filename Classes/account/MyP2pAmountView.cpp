/*
 * Builds the P2P assets header. initMyP2pView sizes the view to the screen width and kHeight, then
 * creatView fills it with a full-size coloured panel holding three captions and three empty value
 * labels. setTexts later writes the server's figures into those value labels only. The captions
 * and all frames stay as creatView set them.
 */
#include "Classes/account/MyP2pAmountView.h"

#include <algorithm>

#include "Classes/ui/AmountLabel.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

constexpr double kCaptionWidth = 80;
constexpr double kValueWidth = 150;
constexpr double kSmallTop = 110;
constexpr double kSmallValueTop = 130;
constexpr double kAmountViewLineHeight = 20;

std::shared_ptr<Label> headerLabel(View& parent, const Rect& frame, const char* text, const Color& color,
                                   TextAlignment alignment) {
    auto label = std::make_shared<Label>(frame);
    label->setText(text);
    label->setTextColor(color);
    label->setTextAlignment(alignment);
    parent.addSubview(label);
    return label;
}

}  // namespace

std::shared_ptr<MyP2pAmountView> MyP2pAmountView::initMyP2pView() {
    auto header = std::make_shared<MyP2pAmountView>();
    header->setFrame({0, 0, Screen::main().bounds().width(), kHeight});
    header->creatView();
    return header;
}

void MyP2pAmountView::creatView() {
    const Rect screen = Screen::main().bounds();
    const double W = screen.width();
    // The side margin is 15 on a 320-point side, scaled by the shorter screen side. On a 375×667
    // screen it is 375 / 320 × 15 ≈ 17.58.
    const double m = std::min(screen.width(), screen.height()) / 320 * 15;
    backView = std::make_shared<View>(Rect{0, 0, W, kHeight});
    backView->setBackgroundColor(Palette::kP2pAmountBlock);
    addSubview(backView);
    View& panel = *backView;

    principalLB =
        headerLabel(panel, {0, 20, W, 20}, "本金（元）", Palette::kAssetsCaption, TextAlignment::Center);
    principalLB->setFont(Font::systemFont(20));
    principal = headerLabel(panel, {0, 60, W, 30}, "", Color::white(), TextAlignment::Center);
    principal->setFont(Font::systemFont(28));
    keepFigureWhole(*principal);
    // In the left column, the caption sits at y 110 and its value at y 130. Both are 20 tall, so
    // the value lies directly under its caption, starting at the margin.
    interestLB = headerLabel(panel, {m, kSmallTop, kCaptionWidth, kAmountViewLineHeight}, "利息",
                             Palette::kAssetsCaption, TextAlignment::Left);
    interest = headerLabel(panel, {m, kSmallValueTop, kValueWidth, kAmountViewLineHeight}, "", Color::white(),
                           TextAlignment::Left);
    // The right column's caption (80 wide) and value (150 wide) both end at W - m. With right
    // alignment, their texts line up on the right margin.
    interestRateLB =
        headerLabel(panel, {W - m - kCaptionWidth, kSmallTop, kCaptionWidth, kAmountViewLineHeight}, "加息",
                    Palette::kAssetsCaption, TextAlignment::Right);
    interestRate =
        headerLabel(panel, {W - m - kValueWidth, kSmallValueTop, kValueWidth, kAmountViewLineHeight}, "",
                    Color::white(), TextAlignment::Right);
}

// Only the three texts change here; no frame is recomputed.
void MyP2pAmountView::setTexts(const MyP2pHeaderTexts& texts) {
    principal->setText(texts.principal);
    interest->setText(texts.interest);
    interestRate->setText(texts.interestRate);
}

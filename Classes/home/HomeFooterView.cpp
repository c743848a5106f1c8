/*
 * Builds and lays out the home footer band. footerView sizes the band to sit at the bottom of the
 * screen, addButton makes three non-interactive image buttons and six labels, and layoutSubviews
 * places them. The badges sit at the left, the middle and the right, with margins scaled by
 * homeLayoutScale. Each title and each slogan is centred under its badge; all titles share one
 * top, and all slogans share another.
 */
#include "Classes/home/HomeFooterView.h"

#include "Classes/home/HomeLayoutScale.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

// The button only shows an image; with interaction off, taps go to whatever lies behind it.
std::shared_ptr<Button> badge(const char* image) {
    auto button = Button::withType(ButtonType::Custom);
    button->setImage(Image::named(image));
    button->setUserInteractionEnabled(false);
    return button;
}

std::shared_ptr<Label> caption(const char* text, double size, const Color& color) {
    auto label = std::make_shared<Label>();
    label->setText(text);
    label->setFont(Font::systemFont(size));
    label->setTextColor(color);
    return label;
}

// A label sized to its text, centred on `middleX`, with its top at `top`.
void placeCentred(Label& label, double middleX, double top) {
    // Asking for the size that fits an empty size gives the label its text's natural size.
    const Size size = label.sizeThatFits({});
    label.setFrame({middleX - size.width / 2, top, size.width, size.height});
}

}  // namespace

std::shared_ptr<HomeFooterView> HomeFooterView::footerView() {
    const Rect screen = Screen::main().bounds();
    // The band's bottom meets the screen's bottom: on a 568-point screen it starts at y 442 (568 −
    // 126).
    auto footer =
        std::make_shared<HomeFooterView>(Rect{0, screen.height() - kHeight, screen.width(), kHeight});
    footer->setBackgroundColor(Palette::kBackgroundGrey);
    footer->addButton();
    return footer;
}

void HomeFooterView::addButton() {
    moneyBt = badge("yiyuan");
    safeBt = badge("anquan");
    highEarnBt = badge("gaosy");
    addSubview(moneyBt);
    addSubview(safeBt);
    addSubview(highEarnBt);

    captions_ = {
        caption("亿元", 16, Color::black()),           caption("安全", 16, Color::black()),
        caption("高收益", 16, Color::black()),         caption("天使投资", 11, Palette::kTextGrey),
        caption("互联网理财", 11, Palette::kTextGrey), caption("小钱也有大回报", 11, Palette::kTextGrey)};
    for (const auto& label : captions_) addSubview(label);
    // A layout is requested because placing the labels needs the badges and captions just made.
    setNeedsLayout();
}

void HomeFooterView::jumpToMoney(Control&) {}
void HomeFooterView::jumpToSafe(Control&) {}
void HomeFooterView::jumpToHighEarn(Control&) {}

void HomeFooterView::layoutSubviews() {
    // layoutSubviews can run before addButton, so nothing is placed until the badges exist.
    if (!moneyBt) return;
    const double s = homeLayoutScale();
    const double width = bounds().width();
    moneyBt->setFrame({20 * s, 18 * s, 50, 47});
    // The badges are 50 points wide: the middle one is centred, and the right one mirrors the left
    // one's margin.
    safeBt->setFrame({width / 2 - 25, 18 * s, 50, 47});
    highEarnBt->setFrame({width - 20 * s - 50, 18 * s, 50, 47});

    const std::shared_ptr<Button> badges[] = {moneyBt, safeBt, highEarnBt};
    // The titles end 25 points below the badges, the slogans 15 points below the titles.
    const double titleBottom = moneyBt->frame().maxY() + 25;
    // All titles take the first title's height, and all slogans take the fourth label's height, so
    // each line gets one top. At scale 1 the badges end at 65, the titles at 90 and the slogans at
    // 105.
    const double titleTop = titleBottom - captions_[0]->sizeThatFits({}).height;
    const double sloganBottom = titleBottom + 15;
    const double sloganTop = sloganBottom - captions_[3]->sizeThatFits({}).height;
    for (size_t i = 0; i < 3; ++i) {
        placeCentred(*captions_[i], badges[i]->frame().midX(), titleTop);
        placeCentred(*captions_[i + 3], badges[i]->frame().midX(), sloganTop);
    }
}

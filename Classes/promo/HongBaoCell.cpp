/*
 * Builds the row that both red-packet cells share. The constructor creates the picture, the "￥"
 * label, the amount, rule and date labels and the button once, in the look it is given, and
 * setPacket fills them for each row the table hands out. Both take their frames from frames(),
 * which is recomputed on each call from the main screen's width and the small-screen test, so both
 * place the parts by the same rules. setPacket also moves the symbol and amount between their
 * normal and choosing frames, because a reused cell may have been in either.
 */
#include "Classes/promo/HongBaoCell.h"

#include <utility>

#include "Classes/ui/AmountLabel.h"
#include "Classes/ui/LabelContentSize.h"
#include "Classes/ui/Metrics.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

// A 3.5-inch screen (640 x 960 pixels) or a 4-inch one (568 points high).
bool isSmallPhoneScreen() {
    const Screen& screen = Screen::main();
    const Size pixels = screen.pixelSize();
    return (pixels.width == 640 && pixels.height == 960) || screen.bounds().height() == 568;
}

bool isSixScreen() {
    return Screen::main().bounds().height() == 667;
}

// Frames of the row's parts, in the content view's coordinates. The two choose frames are fixed,
// and setPacket uses them in place of symbol and money when the row is filled for choosing.
struct Frames {
    Rect back, symbol, money, rule, date, button;
    Rect chooseSymbol{25, 50, 30, 30}, chooseMoney{50, 50, 50, 50};
};

// Example: on a screen 375 points wide that is not small, rule and date start at x 150 and are 205
// wide (0.6·375−20), and the back picture is 355 wide. On a small screen the symbol and amount
// move 10 points left and the button 15.
Frames frames() {
    const double w = Screen::main().bounds().width();
    const bool small = isSmallPhoneScreen();
    return {{10, 20, w - 20, 120},
            {small ? 15.0 : 25.0, 40, 30, 30},
            {small ? 40.0 : 50.0, 40, 50, 50},
            {0.4 * w, 40, 0.6 * w - 20, 60},
            {0.4 * w, 110, 0.6 * w - 20, 20},
            {small ? 15.0 : 30.0, 90, 80, 30}};
}

}  // namespace

HongBaoCell::HongBaoCell(const std::string& reuseIdentifier, const Look& look)
    : TableViewCell(TableViewCellStyle::Default, reuseIdentifier) {
    const Frames f = frames();
    const bool small = isSmallPhoneScreen();
    const bool six = isSixScreen();

    backImg_ = std::make_shared<ImageView>(f.back);
    backImg_->setImage(Image::named(look.background));

    yangLB_ = std::make_shared<Label>(f.symbol);
    yangLB_->setText("￥");
    yangLB_->setFont(Font::boldSystemFont(24));
    yangLB_->setTextColor(look.symbolColor);
    yangLB_->setTextAlignment(TextAlignment::Center);

    moneyLB_ = std::make_shared<Label>(f.money);
    // The amount shrinks from 38 to 35 only when the look asks for it and the screen is small.
    moneyLB_->setFont(Font::boldSystemFont(look.smallerAmountOnSmallScreens && small ? 35 : 38));
    moneyLB_->setTextColor(look.symbolColor);
    moneyLB_->setTextAlignment(TextAlignment::Center);
    keepFigureWhole(*moneyLB_);

    ruleLB_ = std::make_shared<Label>(f.rule);
    ruleLB_->setFont(Font::systemFont(small || six ? 12 : 14));
    ruleLB_->setTextColor(Color::white());
    keepLinesWithinHeight(*ruleLB_);

    dateLB_ = std::make_shared<Label>(f.date);
    // There are three sizes: 10 on a small screen, 12 on a screen 667 points high, and 14
    // otherwise. Small is tested first.
    dateLB_->setFont(Font::systemFont(small ? 10 : six ? 12 : 14));
    dateLB_->setTextColor(look.dateColor);
    dateLB_->setTextAlignment(TextAlignment::Left);

    doBtn_ = std::make_shared<Button>(f.button);
    doBtn_->setCornerRadius(Metrics::kCornerRadius);
    doBtn_->setBackgroundColor(look.buttonBackground);
    doBtn_->setTitleColor(look.buttonTitleColor);
    // use_ is read at tap time, so the callback from the latest setPacket runs, and an empty one
    // does nothing.
    doBtn_->addAction(ControlEvent::TouchUpInside, [this](Control&) {
        if (use_) use_();
    });

    // The order of adding sets the stacking: the picture goes in first so that the labels and the
    // button draw over it.
    for (const std::shared_ptr<View>& part :
         std::initializer_list<std::shared_ptr<View>>{backImg_, yangLB_, moneyLB_, ruleLB_, dateLB_, doBtn_})
        contentView()->addSubview(part);
}

void HongBaoCell::setPacket(const std::string& money, const std::string& rule, const std::string& date,
                            const std::string& buttonTitle, bool buttonShown, bool choosing,
                            std::function<void()> use) {
    const Frames f = frames();
    moneyLB_->setText(money);
    ruleLB_->setText(rule);
    dateLB_->setText(date);
    doBtn_->setTitle(buttonTitle);
    doBtn_->setHidden(!buttonShown);
    // use_ is replaced on every fill because of reuse: a row filled without a callback must drop
    // the previous row's action.
    use_ = std::move(use);
    // Both frames are set on every fill, not only when choosing, so a reused cell that was
    // choosing goes back to its normal place.
    yangLB_->setFrame(choosing ? f.chooseSymbol : f.symbol);
    moneyLB_->setFrame(choosing ? f.chooseMoney : f.money);
}

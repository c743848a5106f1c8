#include "Classes/account/MyP2pAmountCell.h"

#include <algorithm>

#include "Classes/ui/Palette.h"
#include "Classes/ui/TextRoom.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

// Sizes on a 320-point-wide screen, scaled by min(W, H) / 320 where the layout says so.
constexpr double kSideMargin = 15;
constexpr double kTop = 10;
constexpr double kLineGap = 5;
constexpr double kAmountCellLineHeight = 20;
constexpr double kNameWidth = 55;
constexpr double kNumberWidth = 50;
constexpr double kRateWidth = 60;
constexpr double kButtonWidth = 60;
constexpr double kButtonTop = 20;
constexpr double kButtonHeight = 25;
constexpr double kButtonRadius = 10;

// A row of the holding lists, which also shows the claim's number: the default font cannot
// hold a product's name beside its number left of the amounts, so the name, the number and the
// date or rate line stand one under the other in the list's own sizes, each label as wide as
// its text where that fits: the name and the number end in "…" short of the amount beside them,
// the third line short of the row's margin.
constexpr double kNumberedTop = 8;
constexpr double kNumberedLineHeight = 18;
constexpr double kNumberedLineGap = 2;
constexpr double kPrimarySize = 15;    // the name and the amount
constexpr double kSecondarySize = 12;  // the number, the date or rate line, the second amount
constexpr double kStatusSize = 14;

double screenScale() {
    const Rect screen = Screen::main().bounds();
    return std::min(screen.width(), screen.height()) / 320;
}

std::shared_ptr<Label> partLabel(View& content, const Color& color, TextAlignment alignment) {
    auto label = std::make_shared<Label>();
    label->setTextColor(color);
    label->setTextAlignment(alignment);
    content.addSubview(label);
    return label;
}

void show(Label& label, const std::optional<std::string>& text) {
    label.setText(text.value_or(""));
    label.setHidden(!text);
}

double textWidth(const Label& label) {
    return std::max(0.0, label.intrinsicContentSize().width);
}

// The width of a label at `x` sized to its text, but ending at `end` at the most: a longer name
// or number ends in "…" there.
double widthBefore(const Label& label, double x, double end) {
    return widthUpTo(x, end, textWidth(label));
}

}  // namespace

MyP2pAmountCell::MyP2pAmountCell(std::string reuseIdentifier)
    : TableViewCell(TableViewCellStyle::Default, std::move(reuseIdentifier)) {
    View& content = *contentView();
    leftOneLB = partLabel(content, Color::black(), TextAlignment::Left);
    leftTwoLB = partLabel(content, Color::gray(), TextAlignment::Left);
    leftThreeLB = partLabel(content, Color::gray(), TextAlignment::Left);
    leftThreeOneLB = partLabel(content, Color::orange(), TextAlignment::Left);
    leftThreeTwoLB = partLabel(content, Color::gray(), TextAlignment::Left);
    midOneLB = partLabel(content, Color::orange(), TextAlignment::Center);
    midTwoLB = partLabel(content, Color::gray(), TextAlignment::Center);
    rightLB = partLabel(content, Color::black(), TextAlignment::Right);

    rightBtn_ = Button::withType(ButtonType::Custom);
    rightBtn_->setBorderWidth(1);
    rightBtn_->setBorderColor(Palette::kP2pAmountButton);
    rightBtn_->setCornerRadius(kButtonRadius);
    rightBtn_->setTitle("查看");
    rightBtn_->setTitleColor(Palette::kP2pAmountButton);
    content.addSubview(rightBtn_);
    setFRame();
}

void MyP2pAmountCell::setTexts(const MyP2pCellTexts& texts) {
    numbered_ = texts.leftTwo.has_value();
    const Font defaultFont = Label().font();
    const auto sized = [&](double size) { return numbered_ ? Font::systemFont(size) : defaultFont; };
    leftOneLB->setFont(sized(kPrimarySize));
    midOneLB->setFont(sized(kPrimarySize));
    rightLB->setFont(sized(kStatusSize));
    for (const auto& label : {leftTwoLB, leftThreeLB, leftThreeOneLB, leftThreeTwoLB, midTwoLB})
        label->setFont(sized(kSecondarySize));
    // The claim's name ("剩余75天") and number tell the rows apart: short of the amount beside
    // them their font shrinks before they are cut.
    keepNameWhole(*leftOneLB);
    keepNameWhole(*leftTwoLB);
    leftOneLB->setText(texts.leftOne);
    show(*leftTwoLB, texts.leftTwo);
    show(*leftThreeLB, texts.leftThree);
    show(*leftThreeOneLB, texts.leftThreeOne);
    show(*leftThreeTwoLB, texts.leftThreeTwo);
    midOneLB->setText(texts.midOne);
    midTwoLB->setText(texts.midTwo);
    show(*rightLB, texts.right);
    rightLB->setTextColor(texts.rightColor.value_or(Color::black()));
    rightBtn_->setHidden(!texts.showsButton);
    setNeedsLayout();
}

void MyP2pAmountCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    setFRame();
}

// The places the layout gives: the left column at the margin, the amounts centred on the row,
// the status text from the amount's right edge to the margin, the button at a fixed place.
void MyP2pAmountCell::setFRame() {
    if (numbered_) return setNumberedFrames();
    const double s = screenScale();
    const double m = s * kSideMargin;
    const double W = Screen::main().bounds().width();
    const Rect content = contentView()->bounds();
    const double secondLine = kTop + kAmountCellLineHeight + kLineGap;

    leftOneLB->setFrame({m, kTop, kNameWidth, kAmountCellLineHeight});
    leftTwoLB->setFrame({m + kNameWidth + kLineGap, kTop, kNumberWidth, kAmountCellLineHeight});
    leftThreeOneLB->setFrame({m, secondLine, kRateWidth, kAmountCellLineHeight});
    leftThreeTwoLB->setFrame({m + kRateWidth + s * kLineGap, secondLine, kRateWidth, kAmountCellLineHeight});

    const double midOneWidth = textWidth(*midOneLB);
    midOneLB->setFrame({(content.width() - midOneWidth) / 2, kTop, midOneWidth, kAmountCellLineHeight});
    const double midTwoWidth = textWidth(*midTwoLB);
    midTwoLB->setFrame({(content.width() - midTwoWidth) / 2, secondLine, midTwoWidth, kAmountCellLineHeight});
    leftThreeLB->setFrame(
        {m, secondLine, widthBefore(*leftThreeLB, m, endBefore(*midTwoLB)), kAmountCellLineHeight});

    const double rightLeft = midOneLB->frame().maxX() + kLineGap;
    rightLB->setFrame({rightLeft, (content.height() - kAmountCellLineHeight) / 2,
                       std::max(0.0, content.width() - m - rightLeft), kAmountCellLineHeight});
    rightBtn_->setFrame({W - m - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight});
}

// The holding lists' rows: the name, the number and the date or rate line down the left, the
// two amounts centred in the upper lines, the status or the button centred on the right.
void MyP2pAmountCell::setNumberedFrames() {
    const double s = screenScale();
    const double m = s * kSideMargin;
    const double W = Screen::main().bounds().width();
    const Rect content = contentView()->bounds();
    const double h = kNumberedLineHeight;
    const double line1 = kNumberedTop, line2 = line1 + h + kNumberedLineGap,
                 line3 = line2 + h + kNumberedLineGap;

    const double midOneWidth = textWidth(*midOneLB);
    midOneLB->setFrame({(content.width() - midOneWidth) / 2, line1, midOneWidth, h});
    const double midTwoWidth = textWidth(*midTwoLB);
    midTwoLB->setFrame({(content.width() - midTwoWidth) / 2, line2, midTwoWidth, h});

    // The name and the number end short of the amounts beside them, the third line short of the
    // row's margin.
    const double lineEnd = content.width() - m;
    leftOneLB->setFrame({m, line1, widthBefore(*leftOneLB, m, endBefore(*midOneLB)), h});
    leftTwoLB->setFrame({m, line2, widthBefore(*leftTwoLB, m, endBefore(*midTwoLB)), h});
    leftThreeLB->setFrame({m, line3, widthBefore(*leftThreeLB, m, lineEnd), h});
    leftThreeOneLB->setFrame(
        {m, line3, std::min(std::max(kRateWidth / 2, textWidth(*leftThreeOneLB)), lineEnd - m), h});
    const double thirdX = leftThreeOneLB->frame().maxX() + s * kLineGap;
    leftThreeTwoLB->setFrame({thirdX, line3, widthBefore(*leftThreeTwoLB, thirdX, lineEnd), h});

    const double rightLeft = std::max(midOneLB->frame().maxX(), midTwoLB->frame().maxX()) + kLineGap;
    rightLB->setFrame(
        {rightLeft, (content.height() - h) / 2, std::max(0.0, content.width() - m - rightLeft), h});
    rightBtn_->setFrame(
        {W - m - kButtonWidth, (content.height() - kButtonHeight) / 2, kButtonWidth, kButtonHeight});
}

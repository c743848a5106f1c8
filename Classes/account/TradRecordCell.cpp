/*
 * Lays out a trade row's labels and arrow once for the width it is given, then setData fills them
 * from the texts tradeRowTexts derives from a TradeLog. Widths are fractions of that width, so the
 * controller's factory passes the screen's width.
 */
#include "Classes/account/TradRecordCell.h"

#include "Classes/account/RecordTexts.h"
#include "Classes/ui/AmountLabel.h"
#include "Classes/ui/TextRoom.h"
#include "Platform/UIKit/Image.h"

using namespace platform;

namespace {
constexpr double kArrowSide = 12;
}  // namespace

TradRecordCell::TradRecordCell(double width) : TableViewCell(TableViewCellStyle::Default, kReuseIdentifier) {
    // The frame height equals kRowHeight, the height the controller reports for the row, so the
    // arrow's vertical centring below holds.
    setFrame({0, 0, width, kRowHeight});
    // The name takes six tenths of the row, whatever the screen.
    nameLB = std::make_shared<Label>(Rect{15, 12, width * 0.6, 22});
    nameLB->setFont(Font::systemFont(15));
    // "收益到账:鲸鲸七日盈第003期": the period's number tells the rows apart.
    keepNameWhole(*nameLB);
    timeLB = std::make_shared<Label>(Rect{15, 40, width * 0.6, 18});
    timeLB->setFont(Font::systemFont(12));
    timeLB->setTextColor(Color::gray());
    // The amount starts where the name ends, at 0.6 of the width, and leaves 35 points on the
    // right for the arrow: at width 375 it runs from 225 to 340, the arrow from 348 to 360.
    amountLB = std::make_shared<Label>(Rect{width * 0.6, 24, width * 0.4 - 35, 22});
    amountLB->setFont(Font::systemFont(16));
    amountLB->setTextAlignment(TextAlignment::Right);
    keepFigureWhole(*amountLB);
    arrowTradeImgV = std::make_shared<ImageView>(
        Rect{width - 15 - kArrowSide, (kRowHeight - kArrowSide) / 2, kArrowSide, kArrowSide});
    arrowTradeImgV->setImage(Image::named("jiantou.png"));
    // Present in the row and never filled.
    successLB = std::make_shared<Label>(Rect{width * 0.6, 44, width * 0.4 - 35, 16});
    tupeLB = std::make_shared<Label>(Rect{width * 0.6, 6, width * 0.4 - 35, 16});
    for (const auto& view : std::initializer_list<std::shared_ptr<View>>{nameLB, timeLB, amountLB,
                                                                         arrowTradeImgV, successLB, tupeLB})
        contentView()->addSubview(view);
}

void TradRecordCell::setData(const TradeLog& log) {
    const TradeRowTexts texts = tradeRowTexts(log);
    nameLB->setText(texts.name);
    timeLB->setText(texts.time);
    amountLB->setText(texts.amount);
    // Set on every call, so a reused cell never keeps the arrow of the row it showed before.
    arrowTradeImgV->setHidden(!texts.arrow);
}

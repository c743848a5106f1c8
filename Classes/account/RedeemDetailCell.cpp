/*
 * Builds one receipt-plan row with three columns across the top for the instalment number, amount
 * and status, two grey captions beneath, and the two dates on the bottom line. The constructor
 * makes every label once. setData turns one `receiveLogs` dictionary into texts through
 * receiptRowTexts and writes them, so none of the answer's parsing happens in the cell.
 */
#include "Classes/account/RedeemDetailCell.h"

#include "Classes/account/RecordTexts.h"

using namespace platform;

namespace {

// Makes a label in the system font at `size`. The text defaults to empty, so value labels stay
// blank until setData fills them. The caller adds the label to the content view.
std::shared_ptr<Label> cellLabel(const Rect& frame, double size, const Color& colour,
                                 TextAlignment alignment = TextAlignment::Left,
                                 const std::string& text = {}) {
    auto view = std::make_shared<Label>(frame);
    view->setFont(Font::systemFont(size));
    view->setTextColor(colour);
    view->setTextAlignment(alignment);
    view->setText(text);
    return view;
}

}  // namespace

RedeemDetailCell::RedeemDetailCell(double width)
    : TableViewCell(TableViewCellStyle::Default, kReuseIdentifier) {
    setFrame({0, 0, width, kRowHeight});
    setSeparatorInset({0, 0, 0, 0});
    // Three equal columns sit between 15-point margins. On a 375-point-wide cell each column is
    // (375 - 30) / 3 = 115, so the amount starts at x 130 and the status at x 245.
    const double column = (width - 30) / 3;
    periodNoLB = cellLabel({15, 10, column, 22}, 16, Color::black());
    amountLB = cellLabel({15 + column, 10, column, 22}, 16, Color::black(), TextAlignment::Center);
    statusLB = cellLabel({15 + 2 * column, 10, column, 22}, 15, Color::black(), TextAlignment::Right);
    const auto expireCaption =
        cellLabel({15, 38, column, 16}, 12, Color::gray(), TextAlignment::Left, "应收日期");
    const auto incomeCaption =
        cellLabel({15 + 2 * column, 38, column, 16}, 12, Color::gray(), TextAlignment::Right, "实收日期");
    // The date line splits the same width into two halves of 1.5 columns each, so each date lines
    // up with its caption at the outer edge.
    expireDateLB = cellLabel({15, 56, column * 1.5, 16}, 13, Color::darkGray());
    incomeDateLB =
        cellLabel({15 + column * 1.5, 56, column * 1.5, 16}, 13, Color::darkGray(), TextAlignment::Right);
    for (const auto& view :
         {periodNoLB, amountLB, statusLB, expireCaption, incomeCaption, expireDateLB, incomeDateLB})
        contentView()->addSubview(view);
}

void RedeemDetailCell::setData(ValueRef row) {
    const ReceiptRowTexts texts = receiptRowTexts(row);
    periodNoLB->setText(texts.periodNo);
    amountLB->setText(texts.amount);
    expireDateLB->setText(texts.expireDate);
    incomeDateLB->setText(texts.incomeDate);
    statusLB->setText(texts.status.text);
    // The colour is written on every call and falls back to black when the status has none, so a
    // reused cell never keeps the previous row's colour.
    statusLB->setTextColor(texts.status.colour.value_or(Color::black()));
}

#pragma once

#include <memory>

#include "Classes/model/TradeLog.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableViewCell.h"

// One movement of the trade records: "<type>:<description>" over its time, the amount on the
// right, and an arrow for the movement kind 44. setData sets every part, so a reused cell
// keeps nothing of the row it showed before.
class TradRecordCell : public platform::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "TradRecordCell";
    static constexpr double kRowHeight = 70;

    explicit TradRecordCell(double width);

    void setData(const TradeLog& log);

private:
    std::shared_ptr<platform::Label> nameLB, timeLB, amountLB, successLB, tupeLB;
    std::shared_ptr<platform::ImageView> arrowTradeImgV;
};

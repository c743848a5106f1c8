#pragma once

#include <memory>

#include "Classes/funding/BalanceLogFormat.h"
#include "Platform/UIKit/TableViewCell.h"

// One balance-log entry's row: the kind and description top left, the amount top right in
// orange, the time bottom left and the balance after the change bottom right, both grey.
// A new cell for every row (the log is short and the rows are not reused).
//
// A kind and description longer than their 200 points wrap onto more lines below the first;
// the row grows by those lines, and the time and balance go down with it.
namespace BalanceLogCell {

inline constexpr double kRowHeight = 80;
// The gap above every entry but the first.
inline constexpr double kGapHeight = 20;

std::shared_ptr<platform::TableViewCell> make(const BalanceLogRowTexts& texts, double screenWidth);

// The row's height: kRowHeight, and the lines its title wraps onto below its first.
double rowHeight(const BalanceLogRowTexts& texts);

}  // namespace BalanceLogCell

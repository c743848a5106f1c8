#pragma once

#include <memory>

#include "Classes/fund/FundOrderTexts.h"
#include "Platform/UIKit/TableViewCell.h"

// A fresh row of a fund order list (the lists make one per row, none is reused): three
// columns a third of `width` each, under the fund account's column headings.
std::shared_ptr<platform::TableViewCell> makeFundOrderCell(const FundOrderRowTexts& texts, double width);

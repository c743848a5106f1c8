/*
 * Turns one fund period record into the detail page's display strings. Each text is the record's
 * string with a fixed unit, sign or caption added. The sold share is clamped to a whole percent.
 * Whether investing is open comes from the remaining amount read as an exact decimal.
 */
#include "Classes/fund/FoundationDetailTexts.h"

#include <algorithm>

#include "Classes/fund/FundAmountCheck.h"

FoundationDetailTexts foundationDetailTexts(platform::ValueRef record) {
    FoundationDetailTexts texts;
    const auto text = [&](const char* key) { return record[key].stringValue(); };
    texts.title = text("productName");
    texts.code = "( " + text("productCode") + " )";
    texts.rate = text("yieldRate") + "％";
    texts.term = text("period") + "天";
    texts.total = "￥" + text("amountCN");
    texts.minimum = text("minBidAmountCN") + "元";
    texts.remaining = "剩余可投  " + text("bidResidueValueCN");
    texts.step = "递增金额  " + text("stepAmount");
    texts.placeholder = "￥" + text("minBidAmountCN") + "起投";
    // A bidPercentage of 130 becomes 100 and -5 becomes 0.
    texts.soldPercent = int32_t(std::clamp<int64_t>(record["bidPercentage"].integerValue(), 0, 100));
    texts.soldText = std::to_string(texts.soldPercent) + "%";
    // A missing or unreadable bidResidueValue counts as 0 here, so it also closes investing.
    texts.canInvest = !fundAmountOf(record["bidResidueValue"]).isZero();
    return texts;
}

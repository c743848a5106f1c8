/*
 * Reads one list row's texts from a fund period record; a missing or null field becomes an empty
 * string.
 */
#include "Classes/fund/FoundationRowTexts.h"

#include <algorithm>

FoundationRowTexts foundationRowTexts(platform::ValueRef record) {
    const auto text = [&record](const char* key) {
        const platform::ValueRef value = record[key];
        return value.isMissing() || value.isNull() ? std::string() : value.stringValue();
    };
    FoundationRowTexts texts;
    texts.title = text("productName");
    texts.code = text("productCode");
    texts.rate = text("yieldRate");
    texts.term = text("period");
    const std::string minimum = text("minBidAmount");
    // An empty minimum stays empty, so the row never shows a lone 元.
    texts.minimum = minimum.empty() ? std::string() : minimum + "元";
    // A share past 100 % would draw the bar beyond the row.
    texts.soldPercent = int(std::clamp<int64_t>(record["bidPercentage"].integerValue(), 0, 100));
    return texts;
}

/*
 * Searches a page of dated record sections for a row, and reads a row's amount and text fields.
 */
#include "Classes/common/RecordLookup.h"

#include <algorithm>

using platform::Decimal;
using platform::ValueRef;

namespace RecordLookup {

std::optional<platform::Value> newest(ValueRef sections, const std::function<bool(ValueRef)>& matches) {
    if (!sections.isArray()) return std::nullopt;
    // Sections are walked in order, and each section's rows in order, so the first match is the
    // newest; a section whose list is not an array is skipped.
    for (size_t section = 0; section < sections.size(); ++section) {
        const ValueRef list = sections[section]["list"];
        if (!list.isArray()) continue;
        for (size_t index = 0; index < list.size(); ++index) {
            if (matches(list[index])) return list[index].copy();
        }
    }
    return std::nullopt;
}

bool listsAmount(ValueRef record, const Decimal& amount) {
    std::string figure = textOf(record, "amountCN");
    // Thousands separators are dropped, so "1,000.00" parses as 1000.00; an empty or unparsable
    // figure equals no amount.
    std::erase(figure, ',');
    const auto listed = Decimal::parse(figure);
    return listed && *listed == amount;
}

std::string textOf(ValueRef record, const char* key) {
    return record[key].isNil() ? std::string() : record[key].stringValue();
}

}  // namespace RecordLookup

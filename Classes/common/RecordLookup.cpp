#include "Classes/common/RecordLookup.h"

#include <algorithm>

using platform::Decimal;
using platform::ValueRef;

std::optional<std::string> newestRecordOf(ValueRef sections, const Decimal& amount, const std::string& idKey,
                                          const std::function<bool(ValueRef)>& kind) {
    if (!sections.isArray()) return std::nullopt;
    for (size_t section = 0; section < sections.size(); ++section) {
        const ValueRef list = sections[section]["list"];
        if (!list.isArray()) continue;
        for (size_t index = 0; index < list.size(); ++index) {
            const ValueRef record = list[index];
            if (kind && !kind(record)) continue;
            std::string figure = record["amountCN"].stringValue();
            std::erase(figure, ',');
            const auto moved = Decimal::parse(figure);
            const std::string id = record[idKey].isNil() ? std::string() : record[idKey].stringValue();
            if (moved && *moved == amount && !id.empty()) return id;
        }
    }
    return std::nullopt;
}

#include "Classes/common/Localization.h"

#include <map>

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

// Every table of the bundle, by name.
const std::map<std::string, Table, std::less<>>& tables() {
    static const std::map<std::string, Table, std::less<>> all = {
        {kLocalizationTable,
         {
             // The back arrow of the result pages' navigation bar.
             {"back", "backImage"},
         }},
    };
    return all;
}

}  // namespace

std::string localizedString(const std::string& key, const std::string& table) {
    const auto found = tables().find(table);
    if (found == tables().end()) return key;
    const auto entry = found->second.find(key);
    return entry == found->second.end() ? key : entry->second;
}

std::string localizedString(const std::string& key) {
    return localizedString(key, kDefaultLocalizationTable);
}

/*
 * Parses property-list bytes and keeps the result only when its top level is a dictionary.
 */
#include "Classes/common/Tools.h"
#include "Platform/Foundation/PropertyList.h"

std::optional<platform::Value> Tools::dictionaryWithContentsOfData(std::string_view data) {
    auto plist = platform::parsePropertyList(data);
    if (!plist || !plist->is_object()) return std::nullopt;
    return plist;
}

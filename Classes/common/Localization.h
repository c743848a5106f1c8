#pragma once

#include <string>

// The app's strings tables, as the main bundle holds them: a table name and a key give the
// table's text for the key; a key or table without an entry gives the key itself, so a
// missing entry shows its key rather than nothing.
//
//   Image::named(localizedString("back", kLocalizationTable))  // the result pages' back image
inline constexpr const char* kLocalizationTable = "Localization";
// The table a lookup without a table name reads.
inline constexpr const char* kDefaultLocalizationTable = "Localizable";

std::string localizedString(const std::string& key, const std::string& table);
// The default table's text for `key`, else the key itself (texts used as their own keys).
std::string localizedString(const std::string& key);

#pragma once

#include <string>

// The app's strings tables, as the main bundle holds them: a table name and a key give the
// table's text for the key; a key or table without an entry gives the key itself, so a
// missing entry shows its key rather than nothing.
//
//   Image::named(localizedString("back", kLocalizationTable))  // the result pages' back image
inline constexpr const char* kLocalizationTable = "Localization";

std::string localizedString(const std::string& key, const std::string& table);

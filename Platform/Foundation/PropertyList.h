#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Foundation/Value.h"

namespace platform {

// Property-list files (XML written, XML or binary read) as Values:
//   dictionary <-> object (order kept), array <-> array, string <-> text,
//   integer <-> integer, real <-> real number, true/false <-> boolean,
//   date <-> date value (makeDate(); whole seconds in the file), data <-> binary.
// A property list has no null: a value holding a null anywhere cannot be written.

// Parses XML or binary property-list bytes; nothing when they are not a property list or are
// refused: larger than kMaxPropertyListBytes, nested deeper than kMaxNestingDepth, a NUL inside
// a text or key, a date outside the years 1933 to 2069 (which the library cannot read exactly).
// `refusal` then says why.
std::optional<Value> parsePropertyList(std::string_view bytes, std::string& refusal);
std::optional<Value> parsePropertyList(std::string_view bytes);
// The XML text of a value; nothing when the value holds a null, or a date outside the
// format's range (32-bit seconds around 2001: the years 1933 to 2069).
std::optional<std::string> propertyListXml(const Value& value);

// Reads a property-list file; nothing when it is missing, unreadable, not a property list or
// refused as parsePropertyList() says.
std::optional<Value> readPropertyListFile(const std::filesystem::path& path);
// Writes a value as an XML property-list file, atomically and owner-only. False when the value
// cannot be a property list or the file cannot be written.
bool writePropertyListFile(const std::filesystem::path& path, const Value& value);

}  // namespace platform

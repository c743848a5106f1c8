#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The largest property-list file the platform reads. The user defaults and the app's small
// files stay far below it.
inline constexpr size_t kMaxPropertyListBytes = 8 * 1024 * 1024;

// Checks property-list bytes (XML or binary) before they reach libplist, which recurses once per
// level when it parses and frees a tree and aborts on a text holding a NUL. Gives why the bytes
// are refused: larger than kMaxPropertyListBytes, nested deeper than kMaxNestingDepth, a NUL
// inside a text or key, or a binary layout that points outside the file or loops back on itself.
// Nothing when the bytes may be handed to libplist (which still judges whether they are a
// property list at all).
std::optional<std::string> propertyListRefusal(std::string_view bytes);

}  // namespace platform

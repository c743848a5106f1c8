#pragma once

#include <compare>
#include <cstdint>
#include <ostream>

namespace platform {

// A row of a table: its section and its row within the section. Ordered by section, then row.
struct IndexPath {
    int64_t section = 0;
    int64_t row = 0;

    // The platform's argument order: row first.
    static IndexPath forRow(int64_t row, int64_t section) { return {section, row}; }

    auto operator<=>(const IndexPath&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const IndexPath& path) {
    return out << "[" << path.section << "," << path.row << "]";
}

}  // namespace platform

/*
 * Works out where a table's sections and rows lie from their heights, and finds which rows or
 * sections fall within a band of y. recompute walks the sections in order, starting below the
 * table header, and sets each section's top and the top of each of its rows. The queries read only
 * those stored positions, so they are stale until recompute runs again. Paths or sections out of
 * range give 0, an empty list or no row. The searches need the positions to rise with the index,
 * which holds while no height is negative.
 */
#include "Platform/UIKit/TableLayout.h"

#include <algorithm>

namespace platform::detail {

double TableLayout::Section::rowsBottom() const {
    // A section with no rows has its footer right under its header.
    if (rowTops.empty()) return rowsTop();
    return rowTops.back() + rowHeights.back();
}

// Example: table header 10, one section with header 20, rows 44 and 44, footer 8: top 10, rowTops
// 30 and 74, bottom 126, and the next section starts at 126.
void TableLayout::recompute() {
    double y = tableHeaderHeight;
    for (auto& section : sections) {
        section.top = y;
        y += section.headerHeight;
        // Sized to match rowHeights on every pass, so lookups by row index stay in range after the
        // row count changes.
        section.rowTops.resize(section.rowHeights.size());
        for (size_t i = 0; i < section.rowHeights.size(); ++i) {
            section.rowTops[i] = y;
            y += section.rowHeights[i];
        }
        y += section.footerHeight;
    }
}

int64_t TableLayout::rowCount(int64_t section) const {
    if (section < 0 || section >= sectionCount()) return 0;
    return int64_t(sections[size_t(section)].rowHeights.size());
}

// rowCount gives 0 for a bad section, so the row test rejects that path too.
bool TableLayout::contains(const IndexPath& path) const {
    return path.row >= 0 && path.row < rowCount(path.section);
}

// With no sections, the table footer starts where the table header ends.
double TableLayout::sectionsBottom() const {
    return sections.empty() ? tableHeaderHeight : sections.back().bottom();
}

double TableLayout::rowTop(const IndexPath& path) const {
    return contains(path) ? sections[size_t(path.section)].rowTops[size_t(path.row)] : 0;
}

double TableLayout::rowHeight(const IndexPath& path) const {
    return contains(path) ? sections[size_t(path.section)].rowHeights[size_t(path.row)] : 0;
}

std::vector<int64_t> TableLayout::sectionsBetween(double top, double bottom) const {
    std::vector<int64_t> found;
    // Sections are in order: skip those that end above, stop at the first that starts below.
    const auto first = std::partition_point(sections.begin(), sections.end(),
                                            [&](const Section& s) { return s.bottom() <= top; });
    for (auto it = first; it != sections.end() && it->top < bottom; ++it) {
        found.push_back(int64_t(it - sections.begin()));
    }
    return found;
}

std::vector<IndexPath> TableLayout::rowsBetween(double top, double bottom) const {
    std::vector<IndexPath> found;
    for (const int64_t s : sectionsBetween(top, bottom)) {
        const Section& section = sections[size_t(s)];
        const size_t n = section.rowTops.size();
        // The first row that ends below `top`.
        size_t i = size_t(std::partition_point(section.rowTops.begin(), section.rowTops.end(),
                                               [&](double rowTop) { return rowTop <= top; }) -
                          section.rowTops.begin());
        // The partition point is the first row that starts below `top`, but the row before it may
        // start above `top` and reach past it. Example: tops 30 and 74, height 44, top 50: the
        // point is row 1, and stepping back finds row 0, whose band 30 to 74 holds 50.
        if (i > 0) --i;
        for (; i < n && section.rowTops[i] < bottom; ++i) {
            // A row that ends exactly at `top` and a row of height 0 are left out.
            if (section.rowTops[i] + section.rowHeights[i] > top && section.rowHeights[i] > 0)
                found.push_back({s, int64_t(i)});
        }
    }
    return found;
}

std::optional<IndexPath> TableLayout::rowAt(double y) const {
    // A very thin band gives a y on a boundary to the row that starts there: at y 74, row 0 ends
    // at 74 (not above it) and row 1 starts there.
    const auto rows = rowsBetween(y, y + 1e-9);
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

}  // namespace platform::detail

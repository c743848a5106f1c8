#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Platform/UIKit/IndexPath.h"

namespace platform::detail {

// The vertical geometry of a table: the table header, each section's header, rows and footer,
// the table footer, one after the other from y 0. Heights are set by the table; positions
// follow from them (recompute after changing heights).
class TableLayout {
public:
    struct Section {
        double headerHeight = 0;
        double footerHeight = 0;
        std::vector<double> rowHeights;
        // False while a row's height is only estimated (not yet asked).
        std::vector<bool> rowHeightKnown;

        // Filled by recompute().
        double top = 0;  // where the header starts
        std::vector<double> rowTops;

        double rowsTop() const { return top + headerHeight; }
        double rowsBottom() const;
        double footerTop() const { return rowsBottom(); }
        double bottom() const { return rowsBottom() + footerHeight; }
    };

    double tableHeaderHeight = 0;
    double tableFooterHeight = 0;
    std::vector<Section> sections;

    void recompute();

    int64_t sectionCount() const { return int64_t(sections.size()); }
    int64_t rowCount(int64_t section) const;
    bool contains(const IndexPath& path) const;

    // Where the sections end and the table footer begins.
    double sectionsBottom() const;
    double contentHeight() const { return sectionsBottom() + tableFooterHeight; }

    double rowTop(const IndexPath& path) const;
    double rowHeight(const IndexPath& path) const;
    // The rows that overlap [top, bottom), in order.
    std::vector<IndexPath> rowsBetween(double top, double bottom) const;
    // The row whose band holds y, if any.
    std::optional<IndexPath> rowAt(double y) const;
    // The sections that overlap [top, bottom), in order.
    std::vector<int64_t> sectionsBetween(double top, double bottom) const;
};

}  // namespace platform::detail

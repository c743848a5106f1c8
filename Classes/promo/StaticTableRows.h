#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/UIKit/TableViewCell.h"

// The fixed rows of the information pages' tables (discover, about, message centre): each a
// title, an optional detail on the right and a disclosure arrow where a tap leads somewhere.
struct StaticTableRow {
    StaticTableRow(std::string title = {}, std::string detail = {}, bool leads = true)
        : title(std::move(title)), detail(std::move(detail)), leads(leads) {}

    std::string title;
    std::string detail;
    bool leads = true;
};
using StaticTableSections = std::vector<std::vector<StaticTableRow>>;

// A new cell for the row.
std::shared_ptr<platform::TableViewCell> makeStaticTableCell(const StaticTableRow& row);

// The row at (section, row), or null when there is none.
const StaticTableRow* staticTableRow(const StaticTableSections& sections, int64_t section, int64_t row);

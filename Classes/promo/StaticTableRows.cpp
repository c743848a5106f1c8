/*
 * Turns StaticTableRow values into fresh cells and looks rows up by section and row index, with
 * bounds checks.
 */
#include "Classes/promo/StaticTableRows.h"

#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Label.h"

using namespace platform;

std::shared_ptr<TableViewCell> makeStaticTableCell(const StaticTableRow& row) {
    // Value1 style puts the detail on the right. The cell has an empty reuse identifier, so every
    // call makes a new cell.
    auto cell = std::make_shared<TableViewCell>(TableViewCellStyle::Value1, "");
    cell->textLabel()->setText(row.title);
    cell->textLabel()->setFont(Font::systemFont(15));
    if (cell->detailTextLabel()) {
        cell->detailTextLabel()->setText(row.detail);
        cell->detailTextLabel()->setTextColor(Color::gray());
    }
    cell->setAccessoryType(row.leads ? TableViewCellAccessoryType::DisclosureIndicator
                                     : TableViewCellAccessoryType::None);
    // A row that leads nowhere gets no arrow and no highlight when tapped.
    if (!row.leads) cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    return cell;
}

const StaticTableRow* staticTableRow(const StaticTableSections& sections, int64_t section, int64_t row) {
    // Out-of-range indices give null rather than undefined access. For example, section 2 of a
    // two-section table, or row -1, both return nullptr.
    if (section < 0 || size_t(section) >= sections.size()) return nullptr;
    const auto& rows = sections[size_t(section)];
    if (row < 0 || size_t(row) >= rows.size()) return nullptr;
    return &rows[size_t(row)];
}

/*
 * Hides the empty-row separators below a table's last cell by giving the table a clear, empty
 * footer view.
 */
#include <memory>

#include "Classes/common/Tools.h"
#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/TableView.h"

void Tools::setExtraCellLineHidden(platform::TableView& tableView) {
    auto footer = std::make_shared<platform::View>();
    footer->setBackgroundColor(platform::Color::clear());
    tableView.setTableFooterView(std::move(footer));
}

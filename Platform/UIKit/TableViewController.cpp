/*
 * Builds the controller's table on first load, sized to the main screen's bounds. It wires the
 * table to the controller as data source and delegate, and each appearance then deselects the
 * selected row unless clearing is turned off.
 */
#include "Platform/UIKit/TableViewController.h"

#include "Platform/UIKit/Screen.h"

namespace platform {

TableViewController::TableViewController(TableViewStyle style) : style_(style) {}

std::shared_ptr<TableView> TableViewController::tableView() {
    return std::dynamic_pointer_cast<TableView>(view());
}

void TableViewController::setTableView(std::shared_ptr<TableView> table) {
    if (table) {
        // Wired before setView, so a table handed in here answers to this controller just as the
        // loaded one does.
        table->setDataSource(weakSelf<TableViewDataSource>());
        table->setDelegate(weakSelf<TableViewDelegate>());
    }
    setView(std::move(table));
}

void TableViewController::loadView() {
    setTableView(std::make_shared<TableView>(Screen::main().bounds(), style_));
}

void TableViewController::viewWillAppear(bool animated) {
    if (!clearsSelection_) return;
    // A view that is not a TableView casts to null, and nothing is deselected.
    if (const auto table = tableView()) {
        if (const auto selected = table->indexPathForSelectedRow())
            table->deselectRowAtIndexPath(*selected, animated);
    }
}

}  // namespace platform

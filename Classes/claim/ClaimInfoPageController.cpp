/*
 * Runs the four-section grouped table that both claim information pages share. Each section has
 * one prebuilt cell, and the subclass supplies the cells and their heights through buildCells and
 * rowHeight.
 */
#include "Classes/claim/ClaimInfoPageController.h"

using namespace platform;

ClaimInfoPageController::ClaimInfoPageController() : TableViewController(TableViewStyle::Grouped) {}

void ClaimInfoPageController::viewDidLoad() {
    TableViewController::viewDidLoad();
    // The cells are built after the base load, once the table view exists.
    tableView()->setBackgroundColor(Color::groupTableViewBackground());
    buildCells();
}

std::optional<double> ClaimInfoPageController::heightForRowAtIndexPath(TableView&, const IndexPath& path) {
    // Sections outside 0 to 3 get 184 points and never reach rowHeight.
    return path.section >= 0 && path.section < kSections ? rowHeight(path.section) : 184;
}

std::optional<double> ClaimInfoPageController::heightForHeaderInSection(TableView&, int64_t) {
    // Every section gets a 10-point header and a 5-point footer.
    return 10;
}

std::optional<double> ClaimInfoPageController::heightForFooterInSection(TableView&, int64_t) {
    return 5;
}

int64_t ClaimInfoPageController::numberOfSectionsInTableView(TableView&) {
    return kSections;
}

int64_t ClaimInfoPageController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::shared_ptr<TableViewCell> ClaimInfoPageController::cellForRowAtIndexPath(TableView&,
                                                                              const IndexPath& path) {
    // A section outside the array gives no cell rather than reading past cells_.
    return path.section >= 0 && path.section < kSections ? cells_[path.section] : nullptr;
}

/*
 * Builds the redemption step's three fixed rows once in viewDidLoad and serves them straight from
 * cells_, with no reuse queue and nothing behind the blank amounts. The row count follows cells_,
 * so a caption added to the list in viewDidLoad needs no other change.
 */
#include "Classes/account/ReturnDetailController.h"

#include "Classes/common/ViewControllerAdditions.h"
#include "Platform/UIKit/TableViewCell.h"

using namespace platform;

ReturnDetailController::ReturnDetailController() : TableViewController(TableViewStyle::Grouped) {}

void ReturnDetailController::viewDidLoad() {
    TableViewController::viewDidLoad();
    setTitleForNavigation(*this, "赎回操作", kSubTitle);
    for (const char* caption : {"赎回金额", "手续费", "预计到账"}) {
        auto cell = std::make_shared<TableViewCell>(TableViewCellStyle::Value1);
        cell->textLabel()->setText(caption);
        cell->detailTextLabel()->setText("--");
        cells_.push_back(std::move(cell));
    }
}

int64_t ReturnDetailController::numberOfRowsInSection(TableView&, int64_t) {
    return int64_t(cells_.size());
}

std::shared_ptr<TableViewCell> ReturnDetailController::cellForRowAtIndexPath(TableView&,
                                                                             const IndexPath& path) {
    // A row past the built ones, or any row while cells_ is still empty, gets no cell instead of
    // an out-of-range read; a negative row turns into a huge size_t and fails the same test.
    return size_t(path.row) < cells_.size() ? cells_[size_t(path.row)] : nullptr;
}

void ReturnDetailController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& path) {
    tableView.deselectRowAtIndexPath(path, true);
}

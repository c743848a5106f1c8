/*
 * Builds the redemption list's grouped table in viewDidLoad with a factory for ReturnViewCell and
 * answers the table with fixed counts and heights. The only way onward is the right button, whose
 * returnAction pushes the record container made from its scene; row taps lead nowhere.
 */
#include "Classes/account/ReturnViewController.h"

#include "Classes/account/AccountScenes.h"
#include "Classes/account/AssetScenes.h"
#include "Classes/account/ReturnViewCell.h"
#include "Platform/UIKit/NavigationController.h"

using namespace platform;

void ReturnViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("投资赎回");
    // The button is bound to returnAction on this screen.
    setRightButtonForNavigation("赎回记录", &ReturnViewController::returnAction);
    returnTableView = std::make_shared<TableView>(view()->bounds(), TableViewStyle::Grouped);
    returnTableView->setDataSource(weakSelf<TableViewDataSource>());
    returnTableView->setDelegate(weakSelf<TableViewDelegate>());
    returnTableView->registerCellFactory(ReturnViewCell::kReuseIdentifier, [](const std::string&) {
        return std::make_shared<ReturnViewCell>();
    });
    view()->addSubview(returnTableView);
}

void ReturnViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // Following the view's bounds on each layout keeps the table the page's full size when the
    // view is resized.
    returnTableView->setFrame(view()->bounds());
}

void ReturnViewController::returnAction() {
    const auto navigation = navigationController();
    auto records = instantiateAccountScene(*this, kReturnRootRecordScene);
    // Pushes only when the screen is in a navigation stack and the scene was made; otherwise the
    // tap does nothing.
    if (navigation && records) navigation->pushViewController(std::move(records), true);
}

int64_t ReturnViewController::numberOfSectionsInTableView(TableView&) {
    return kSections;
}

int64_t ReturnViewController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::shared_ptr<TableViewCell> ReturnViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                           const IndexPath&) {
    // Each of the fifteen sections gets the same unfilled prototype, so the index path is not
    // read.
    return tableView.dequeueReusableCellWithIdentifier(ReturnViewCell::kReuseIdentifier);
}

std::optional<double> ReturnViewController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return kRowHeight;
}

std::optional<double> ReturnViewController::heightForHeaderInSection(TableView&, int64_t) {
    return kHeaderHeight;
}

void ReturnViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& path) {
    tableView.deselectRowAtIndexPath(path, true);
}

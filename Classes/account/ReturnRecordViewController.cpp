/*
 * Builds the record page's grouped table in viewDidLoad, registers a factory for ReturnRecordCell
 * and installs a refresh header and footer whose handlers only start a one-second timer that
 * reloads the same fixed rows and ends that control's spinner. The table reaches this object
 * through weak data-source and delegate references, and the counts and heights it asks for are the
 * class constants.
 */
#include "Classes/account/ReturnRecordViewController.h"

#include "Classes/account/ReturnRecordCell.h"
#include "Platform/UIKit/RefreshFooter.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/Speaker.h"

using namespace platform;

void ReturnRecordViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    returnTableView = std::make_shared<TableView>(view()->bounds(), TableViewStyle::Grouped);
    returnTableView->setDataSource(weakSelf<TableViewDataSource>());
    returnTableView->setDelegate(weakSelf<TableViewDelegate>());
    // The factory gives the dequeue call something to build from when no cell is waiting for
    // reuse.
    returnTableView->registerCellFactory(ReturnRecordCell::kReuseIdentifier, [](const std::string&) {
        return std::make_shared<ReturnRecordCell>();
    });
    view()->addSubview(returnTableView);
    // Must follow the table's creation: the header and footer are installed on returnTableView.
    setupRefresh();
}

void ReturnRecordViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    returnTableView->setFrame(view()->bounds());
}

void ReturnRecordViewController::setupRefresh() {
    // The handlers hold the page weakly, so a pull that fires after the page is gone does nothing.
    RefreshHeader::install(*returnTableView, [weak = weakSelf<ReturnRecordViewController>()] {
        if (const auto self = weak.lock()) self->headerRereshing();
    });
    RefreshFooter::install(*returnTableView, [weak = weakSelf<ReturnRecordViewController>()] {
        if (const auto self = weak.lock()) self->footerRereshing();
    });
}

// The waits are the page's own timers: they stop when the page goes.
void ReturnRecordViewController::headerRereshing() {
    // Header and footer each keep their own timer, so a pull and a load-more running together do
    // not replace each other's wait.
    refreshWait_ = platform::postAfterSpeaking(kWait, [this] {
        returnTableView->reloadData();
        if (const auto header = RefreshHeader::of(*returnTableView)) header->endRefreshing();
    });
}

void ReturnRecordViewController::footerRereshing() {
    moreWait_ = platform::postAfterSpeaking(kWait, [this] {
        returnTableView->reloadData();
        if (const auto footer = RefreshFooter::of(*returnTableView)) footer->endRefreshing();
    });
}

int64_t ReturnRecordViewController::numberOfSectionsInTableView(TableView&) {
    return kSections;
}

int64_t ReturnRecordViewController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::shared_ptr<TableViewCell> ReturnRecordViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                                 const IndexPath&) {
    // Every section shows the same unfilled prototype, so the index path is not read.
    return tableView.dequeueReusableCellWithIdentifier(ReturnRecordCell::kReuseIdentifier);
}

std::optional<double> ReturnRecordViewController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return kRowHeight;
}

std::optional<double> ReturnRecordViewController::heightForHeaderInSection(TableView&, int64_t) {
    return kHeaderHeight;
}

void ReturnRecordViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& path) {
    tableView.deselectRowAtIndexPath(path, true);
}

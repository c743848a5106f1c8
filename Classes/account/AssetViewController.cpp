/*
 * Drives a grouped table of five one-row sections for the asset summary. viewDidLoad builds the
 * table, makes this controller its data source and delegate through weak references, and registers
 * one cell factory per reuse identifier, so a dequeue has a cell to hand out even before any is
 * queued. Section 0 gets the taller AssetOneCell and every other section an AssetTwoCell. The
 * table is re-sized to the view on each layout pass.
 */
#include "Classes/account/AssetViewController.h"

#include "Classes/account/AssetOneCell.h"
#include "Classes/account/AssetSummaryNavigation.h"
#include "Classes/account/AssetTwoCell.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {
constexpr int64_t kAssetSections = 5;
constexpr double kAssetFirstRowHeight = 160;
constexpr double kAssetRowHeight = 110;
constexpr double kAssetHeaderHeight = 10;
}  // namespace

void AssetViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    assetTableVIew = std::make_shared<TableView>(view()->bounds(), TableViewStyle::Grouped);
    assetTableVIew->setDataSource(weakSelf<TableViewDataSource>());
    assetTableVIew->setDelegate(weakSelf<TableViewDelegate>());
    // Each factory reads the main screen's width when the table asks it for a new cell, not when
    // it is registered here.
    assetTableVIew->registerCellFactory(AssetOneCell::kReuseIdentifier, [](const std::string&) {
        return std::make_shared<AssetOneCell>(Screen::main().bounds().width());
    });
    assetTableVIew->registerCellFactory(AssetTwoCell::kReuseIdentifier, [](const std::string&) {
        return std::make_shared<AssetTwoCell>(Screen::main().bounds().width());
    });
    view()->addSubview(assetTableVIew);
    setUpAssetSummary(*this, *assetTableVIew);
    setRightButtonForNavigation("交易记录", &AssetViewController::recordAction);
}

void AssetViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    assetTableVIew->setFrame(view()->bounds());
}

void AssetViewController::recordAction() {
    pushTradeRecords(*this);
}

int64_t AssetViewController::numberOfSectionsInTableView(TableView&) {
    return kAssetSections;
}

int64_t AssetViewController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::shared_ptr<TableViewCell> AssetViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                          const IndexPath& path) {
    // Sections 1 to 4 share the AssetTwoCell identifier. No content is set on either cell, so they
    // show as their classes build them.
    return tableView.dequeueReusableCellWithIdentifier(path.section == 0 ? AssetOneCell::kReuseIdentifier
                                                                         : AssetTwoCell::kReuseIdentifier);
}

std::optional<double> AssetViewController::heightForRowAtIndexPath(TableView&, const IndexPath& path) {
    // The first row is 160 points high and the other four 110, giving 600 points of rows in all.
    return path.section == 0 ? kAssetFirstRowHeight : kAssetRowHeight;
}

std::optional<double> AssetViewController::heightForHeaderInSection(TableView&, int64_t section) {
    // A zero-high header above section 0 puts the first cell at the top, so the 10-point gaps
    // appear only between sections.
    return section == 0 ? 0.0 : kAssetHeaderHeight;
}

void AssetViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& path) {
    tableView.deselectRowAtIndexPath(path, true);
}

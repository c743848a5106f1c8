#include "Classes/account/AssetViewController.h"

#include "Classes/account/AssetOneCell.h"
#include "Classes/account/AssetSummaryNavigation.h"
#include "Classes/account/AssetTwoCell.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {
constexpr int64_t kSections = 5;
constexpr double kFirstRowHeight = 160;
constexpr double kRowHeight = 110;
constexpr double kHeaderHeight = 10;
}  // namespace

void AssetViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    assetTableVIew = std::make_shared<TableView>(view()->bounds(), TableViewStyle::Grouped);
    assetTableVIew->setDataSource(weakSelf<TableViewDataSource>());
    assetTableVIew->setDelegate(weakSelf<TableViewDelegate>());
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
    return kSections;
}

int64_t AssetViewController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::shared_ptr<TableViewCell> AssetViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                          const IndexPath& path) {
    return tableView.dequeueReusableCellWithIdentifier(path.section == 0 ? AssetOneCell::kReuseIdentifier
                                                                         : AssetTwoCell::kReuseIdentifier);
}

std::optional<double> AssetViewController::heightForRowAtIndexPath(TableView&, const IndexPath& path) {
    return path.section == 0 ? kFirstRowHeight : kRowHeight;
}

std::optional<double> AssetViewController::heightForHeaderInSection(TableView&, int64_t section) {
    return section == 0 ? 0.0 : kHeaderHeight;
}

void AssetViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& path) {
    tableView.deselectRowAtIndexPath(path, true);
}

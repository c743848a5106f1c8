/*
 * Shows the message centre as a grouped table with three fixed sections, each holding one row that
 * says there is nothing new. The controller is both data source and delegate of its own table.
 * viewDidLoad must fill sections_ and create tableView_ before the table asks for counts or cells.
 * viewDidLayoutSubviews later resizes the table to the view's laid-out bounds.
 */
#include "Classes/promo/MessageViewController.h"

#include "Classes/common/Tools.h"

using namespace platform;

namespace {

constexpr double kMessageSectionGap = 12;

}  // namespace

void MessageViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("消息中心");
    // One row per section, so the table shows three sections of one row each.
    sections_ = {{{"系统公告", "暂无新消息", false}},
                 {{"活动通知", "暂无新消息", false}},
                 {{"交易提醒", "暂无新消息", false}}};
    tableView_ = std::make_shared<TableView>(view()->bounds(), TableViewStyle::Grouped);
    tableView_->setBackgroundColor(Color::groupTableViewBackground());
    tableView_->setSeparatorInset({0, 0, 0, 0});
    tableView_->setDataSource(weakSelf<TableViewDataSource>());
    tableView_->setDelegate(weakSelf<TableViewDelegate>());
    view()->addSubview(tableView_);
    Tools::setExtraCellLineHidden(*tableView_);
}

void MessageViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // The view is laid out below the navigation bar after it loaded: the list follows it.
    tableView_->setFrame(view()->bounds());
}

int64_t MessageViewController::numberOfSectionsInTableView(TableView&) {
    return int64_t(sections_.size());
}

int64_t MessageViewController::numberOfRowsInSection(TableView&, int64_t section) {
    // A negative or too-large section gets 0 rows instead of indexing past the end of sections_.
    return section >= 0 && size_t(section) < sections_.size() ? int64_t(sections_[size_t(section)].size())
                                                              : 0;
}

std::shared_ptr<TableViewCell> MessageViewController::cellForRowAtIndexPath(TableView&,
                                                                            const IndexPath& path) {
    // A path outside sections_ yields no row, and the cell is then built from a default
    // StaticTableRow, so the table still gets a cell.
    const StaticTableRow* row = staticTableRow(sections_, path.section, path.row);
    auto cell = makeStaticTableCell(row ? *row : StaticTableRow{});
    cell->setSeparatorInset({0, 0, 0, 0});
    return cell;
}

std::optional<double> MessageViewController::heightForHeaderInSection(TableView&, int64_t) {
    // Every section header gets the same 12 gap, which spaces the three grouped sections apart.
    return kMessageSectionGap;
}

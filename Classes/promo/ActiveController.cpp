/*
 * Shows the activity list from activeDic, whose "msg" array gives one single-row section per
 * activity. Every table call reads the list through entryCount and entry, which give an empty
 * entry when the index is out of range. Pulling down waits kPullDelay, then sends the banner
 * request through banners_ under its newest-wins policy. didGetBanners then swaps in the answer
 * and reloads the table.
 */
#include "Classes/promo/ActiveController.h"

#include "Classes/net/APISDK.h"
#include "Classes/promo/ActiveCell.h"
#include "Classes/promo/PromoRoutes.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/Speaker.h"

using namespace platform;

namespace {

// entry returns this for a missing index, so the cell and tap code read from an object with no
// keys.
const Value kNoEntry = Value::object();

}  // namespace

void ActiveController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("活动中心");
    view()->setBackgroundColor(Color::groupTableViewBackground());
    couponTableView = std::make_shared<TableView>(view()->bounds(), TableViewStyle::Plain);
    couponTableView->setBackgroundColor(Color::groupTableViewBackground());
    couponTableView->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    couponTableView->setDataSource(weakSelf<TableViewDataSource>());
    couponTableView->setDelegate(weakSelf<TableViewDelegate>());
    couponTableView->registerCellFactory(ActiveCell::kReuseIdentifier,
                                         [](const std::string&) { return std::make_shared<ActiveCell>(); });
    view()->addSubview(couponTableView);
    // The closure holds the screen weakly, so a pull after the screen is gone does nothing.
    RefreshHeader::install(*couponTableView, [weak = weakSelf<ActiveController>()] {
        if (const auto self = weak.lock()) self->headerRereshing();
    });
}

void ActiveController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // The view is laid out below the navigation bar after it loaded: the list follows it.
    couponTableView->setFrame(view()->bounds());
}

void ActiveController::headerRereshing() {
    // The request goes out kPullDelay, one second, after the pull. The wait is kept in
    // refreshTimer_.
    refreshTimer_ = platform::postAfterSpeaking(kPullDelay, [this] {
        banners_.start([](auto done) { APISDK::cmsBannerCallback(done); },
                       [this](const Reply& result) { didGetBanners(result); });
        // The indicator does not wait for the answer.
        if (const auto header = RefreshHeader::of(*couponTableView)) header->endRefreshing();
    });
}

void ActiveController::didGetBanners(const Reply& result) {
    // A failed transport or an error reply keeps the current list.
    if (result.failed() || result.isError()) return;
    // The whole answer is replaced, and the reload makes the sections follow the new "msg" count.
    activeDic = result.dictionary().copy();
    couponTableView->reloadData();
}

size_t ActiveController::entryCount() const {
    // A missing or non-array "msg" gives zero sections, as for an empty activeDic.
    const ValueRef list = ValueRef(activeDic)["msg"];
    return list.isArray() ? list.size() : 0;
}

ValueRef ActiveController::entry(int64_t index) const {
    // A negative or past-the-end index gives kNoEntry instead of reading outside the array.
    if (index < 0 || size_t(index) >= entryCount()) return ValueRef(kNoEntry);
    return ValueRef(activeDic)["msg"][size_t(index)];
}

int64_t ActiveController::numberOfSectionsInTableView(TableView&) {
    return int64_t(entryCount());
}

// Each activity is its own section, so the 10-point header gives the gap between cards.
int64_t ActiveController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::shared_ptr<TableViewCell> ActiveController::cellForRowAtIndexPath(TableView& tableView,
                                                                       const IndexPath& path) {
    auto cell = std::dynamic_pointer_cast<ActiveCell>(
        tableView.dequeueReusableCellWithIdentifier(ActiveCell::kReuseIdentifier));
    // A dequeued cell that is not an ActiveCell is replaced by a new one.
    if (!cell) cell = std::make_shared<ActiveCell>();
    const ValueRef activity = entry(path.section);
    // The picture's address is nested under bannerImg as url.
    cell->setActivity(activity["name"].text(), activity["bannerImg"]["url"].text());
    return cell;
}

std::optional<double> ActiveController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return ActiveCell::kRowHeight;
}

std::optional<double> ActiveController::heightForHeaderInSection(TableView&, int64_t) {
    return kGapHeight;
}

void ActiveController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& path) {
    tableView.deselectRowAtIndexPath(path, true);
    const ValueRef activity = entry(path.section);
    // Without a navigation controller the tap only deselects.
    if (const auto navigation = navigationController())
        navigation->pushViewController(
            makeWapActiveViewController(activity["url"].text(), activity["name"].text()), true);
}

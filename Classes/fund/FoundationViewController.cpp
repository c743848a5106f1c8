/*
 * Shows the public fund period list as one table section per record, each with a single row, paged
 * by a CountedPager whose callback reloads the table. The pull and load-more controls only start a
 * pager request and close their indicators at once; the rows arrive later through that callback.
 * Counting sections also decides whether the empty-list picture shows. Choosing a row pushes a
 * detail page given the record's id and periodNo.
 */
#include "Classes/fund/FoundationViewController.h"

#include "Classes/common/Tools.h"
#include "Classes/fund/FoundationCell.h"
#include "Classes/fund/FoundationDetailController.h"
#include "Classes/fund/FoundationRowTexts.h"
#include "Classes/ui/Metrics.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/RefreshFooter.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

constexpr Size kEmptyPictureSize{200, 148};

ServerPost listRequest() {
    ServerPost post{FoundationViewController::kPath, Value{{"version", "1.0"}}};
    post.withToken = false;
    // A page that does not come only leaves the list as it was: the list sits under the
    // investment tab, where a toast of its own would cover the other pages' messages.
    post.toasts = RequestRoad::Toasts::none;
    return post;
}

}  // namespace

// The pager may call back before viewDidLoad has made the table, so a page arriving then only
// updates the rows.
FoundationViewController::FoundationViewController()
    : pager_(listRequest(), [this] {
          if (productTableView) productTableView->reloadData();
      }) {}

void FoundationViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    const Rect bounds = view()->bounds();
    // Room is left above the list for the tab page's segments.
    productTableView = std::make_shared<TableView>(
        Rect{0, 0, bounds.width(), bounds.height() - Metrics::kBarsHeight}, TableViewStyle::Plain);
    productTableView->setBackgroundColor(Color::groupTableViewBackground());
    productTableView->setDataSource(weakSelf<TableViewDataSource>());
    productTableView->setDelegate(weakSelf<TableViewDelegate>());
    // Cells are made at the screen's width, not the table's, so their layout does not follow later
    // frame changes.
    productTableView->registerCellFactory(FoundationCell::kReuseIdentifier, [](const std::string&) {
        return std::make_shared<FoundationCell>(Screen::main().bounds().width());
    });
    view()->addSubview(productTableView);
    // The handlers hold the page weakly; once the page is gone they do nothing.
    RefreshHeader::install(*productTableView, [weak = weakSelf<FoundationViewController>()] {
        if (const auto self = weak.lock()) self->headerRereshing();
    });
    RefreshFooter::install(*productTableView, [weak = weakSelf<FoundationViewController>()] {
        if (const auto self = weak.lock()) self->footerRereshing();
    });
    Tools::setExtraCellLineHidden(*productTableView);
    // The first page is asked for as soon as the view exists; until it comes the table has no
    // sections and the empty picture shows.
    headerRereshing();
}

void FoundationViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // The tab page gives the list only the room below its segments: it takes all of it, to the
    // page's bottom, whatever the page measured when it loaded.
    productTableView->setFrame(view()->bounds());
}

void FoundationViewController::headerRereshing() {
    pager_.refresh();
    // The indicator does not wait for the answer.
    if (const auto header = RefreshHeader::of(*productTableView)) header->endRefreshing();
}

void FoundationViewController::footerRereshing() {
    pager_.loadMore();
    if (const auto footer = RefreshFooter::of(*productTableView)) footer->endRefreshing();
}

// Runs on each section count, so every reload adds or removes the picture to match the rows; the
// image view is made once and then reused.
void FoundationViewController::showEmptyPictureIfEmpty() {
    if (!pager_.rows().empty()) {
        if (grayCatImgV) grayCatImgV->removeFromSuperview();
        return;
    }
    if (!grayCatImgV) {
        const double width = Screen::main().bounds().width();
        // Centred across the screen, and placed vertically by the screen's width as well: on a
        // 375-point screen it sits at x 87.5, y 113.5.
        grayCatImgV = std::make_shared<ImageView>(Rect{(width - kEmptyPictureSize.width) / 2,
                                                       (width - kEmptyPictureSize.height) / 2,
                                                       kEmptyPictureSize.width, kEmptyPictureSize.height});
        grayCatImgV->setImage(Image::named(kEmptyPicture));
    }
    if (grayCatImgV->superview() != productTableView) productTableView->addSubview(grayCatImgV);
}

int64_t FoundationViewController::numberOfSectionsInTableView(TableView&) {
    showEmptyPictureIfEmpty();
    // Each record is its own section, with one row.
    return int64_t(pager_.rows().size());
}

int64_t FoundationViewController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::shared_ptr<TableViewCell> FoundationViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                               const IndexPath& path) {
    auto cell = std::dynamic_pointer_cast<FoundationCell>(
        tableView.dequeueReusableCellWithIdentifier(FoundationCell::kReuseIdentifier));
    if (!cell) cell = std::make_shared<FoundationCell>(Screen::main().bounds().width());
    const auto& rows = pager_.rows();
    // A section past the rows gets an empty object, so the cell shows empty texts instead of
    // reading out of range.
    const size_t index = size_t(path.section);
    const Value empty = Value::object();
    cell->setTexts(foundationRowTexts(index < rows.size() ? ValueRef(rows[index]) : ValueRef(empty)));
    return cell;
}

std::optional<double> FoundationViewController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return FoundationCell::kRowHeight;
}

std::optional<double> FoundationViewController::heightForHeaderInSection(TableView&, int64_t section) {
    // The first section has no gap above it; each later one is spaced by the cell's gap height.
    return section == 0 ? 0 : FoundationCell::kGapHeight;
}

void FoundationViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& path) {
    tableView.deselectRowAtIndexPath(path, true);
    const auto& rows = pager_.rows();
    // A section the rows no longer hold opens nothing.
    if (size_t(path.section) >= rows.size()) return;
    const ValueRef record(rows[size_t(path.section)]);
    auto detail = std::make_shared<FoundationDetailController>();
    // The detail page is given only these two keys.
    detail->productId = record["id"].stringValue();
    detail->periodNo = record["periodNo"].stringValue();
    if (const auto stack = navigationController()) stack->pushViewController(detail, true);
}

/*
 * Lists the user's e-coupons through pager_, which is built in the constructor with the list
 * request and a callback that reloads the table. viewDidLoad builds the table and registers the
 * cell factory. It then installs the pull indicators, whose closures hold the controller only
 * weakly, and only after all that asks for the first page. Each pager row becomes its own section
 * with a single row, so the 10-point section header spaces the cards apart.
 */
#include "Classes/promo/EleTicketViewController.h"

#include "Classes/common/Tools.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/promo/EleTicketCell.h"
#include "Platform/UIKit/RefreshFooter.h"
#include "Platform/UIKit/RefreshHeader.h"

using namespace platform;

namespace {

// The height of each section header, which is the gap above every card.
constexpr double kTicketGapHeight = 10;

// The request is signed over the paging fields pageNum and pageSize only.
ServerPost ticketListRequest() {
    ServerPost post{EleTicketViewController::kPath};
    post.sign = Sign::v1_0;
    post.signedKeys = {"pageNum", "pageSize"};
    // The list says nothing of a page that does not come: the rows shown stay.
    post.toasts = RequestRoad::Toasts::none;
    return post;
}

}  // namespace

// An answer can come back before viewDidLoad has made the table, so the reload is skipped while
// tableView_ is still null.
EleTicketViewController::EleTicketViewController()
    : pager_(ticketListRequest(), [this] {
          if (tableView_) tableView_->reloadData();
      }) {}

void EleTicketViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("电子券");
    view()->setBackgroundColor(Color::groupTableViewBackground());
    tableView_ = std::make_shared<TableView>(view()->bounds(), TableViewStyle::Plain);
    tableView_->setBackgroundColor(Color::groupTableViewBackground());
    tableView_->setDataSource(weakSelf<TableViewDataSource>());
    tableView_->setDelegate(weakSelf<TableViewDelegate>());
    tableView_->registerCellFactory(EleTicketCell::kReuseIdentifier,
                                    [](const std::string&) { return std::make_shared<EleTicketCell>(); });
    view()->addSubview(tableView_);
    // The controller is captured weakly so the indicator does not keep it alive; once it is gone,
    // a pull does nothing.
    RefreshHeader::install(*tableView_, [weak = weakSelf<EleTicketViewController>()] {
        if (const auto self = weak.lock()) self->headerRereshing();
    });
    RefreshFooter::install(*tableView_, [weak = weakSelf<EleTicketViewController>()] {
        if (const auto self = weak.lock()) self->footerRereshing();
    });
    Tools::setExtraCellLineHidden(*tableView_);
    // This must come after the table and both indicators exist, because headerRereshing reaches
    // into tableView_.
    headerRereshing();
}

void EleTicketViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // The view is laid out below the navigation bar after it loaded: the list follows it.
    tableView_->setFrame(view()->bounds());
}

void EleTicketViewController::headerRereshing() {
    pager_.refresh();
    // The indicator does not wait for the answer.
    if (const auto header = RefreshHeader::of(*tableView_)) header->endRefreshing();
}

void EleTicketViewController::footerRereshing() {
    pager_.loadMore();
    if (const auto footer = RefreshFooter::of(*tableView_)) footer->endRefreshing();
}

// The table asks for this count on every reloadData, so the empty picture is shown or taken away
// there too. For example, 3 rows give 3 sections and no picture.
int64_t EleTicketViewController::numberOfSectionsInTableView(TableView& tableView) {
    emptyPicture_.update(tableView, pager_.rows().empty());
    return int64_t(pager_.rows().size());
}

int64_t EleTicketViewController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

// A new cell is made when dequeue returns nothing or a cell of another type.
std::shared_ptr<TableViewCell> EleTicketViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                              const IndexPath& path) {
    auto cell = std::dynamic_pointer_cast<EleTicketCell>(
        tableView.dequeueReusableCellWithIdentifier(EleTicketCell::kReuseIdentifier));
    if (!cell) cell = std::make_shared<EleTicketCell>();
    // The section number picks the pager row. An index past the rows gets an empty object, so the
    // card's fields come out empty.
    const size_t index = size_t(path.section);
    // The value lives in this scope so the ValueRef made from it stays valid through setCard.
    const Value none = Value::object();
    cell->setCard(
        eleTicketCard(index < pager_.rows().size() ? ValueRef(pager_.rows()[index]) : ValueRef(none)));
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    return cell;
}

std::optional<double> EleTicketViewController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return EleTicketCell::kRowHeight;
}

std::optional<double> EleTicketViewController::heightForHeaderInSection(TableView&, int64_t) {
    return kTicketGapHeight;
}

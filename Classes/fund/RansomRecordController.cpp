/*
 * Builds one fund order's detail page: a fixed header from the fields setArguments copied, and
 * below it the order's income log, paged by a CountedPager and shown in a plain table. viewDidLoad
 * builds the header, the table and the pager, asks for the first page, then wires pull-down to
 * refresh and pull-up to load more. Each arriving page reloads the table, whose rows come straight
 * from the pager's rows. The header's redeem button appears only for a redeemable held order and
 * pushes a RansomController given this order's amount and id.
 */
#include "Classes/fund/RansomRecordController.h"

#include <algorithm>

#include "Classes/common/Tools.h"
#include "Classes/fund/FundLabels.h"
#include "Classes/fund/RansomController.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Classes/ui/TextRoom.h"
#include "Platform/Foundation/Log.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/RefreshFooter.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

// The white band covers 0 to 130. The column strip starts 10 points below it and is 40 high, so it
// ends at 180, where the table begins.
constexpr double kBandHeight = 130;
constexpr double kColumnStripTop = 140;
constexpr double kTableTop = 180;

}  // namespace

RansomRecordController::RansomRecordController() = default;

// Must run before viewDidLoad, because the title and the header read these fields when the view
// loads and nothing here rebuilds them afterwards.
void RansomRecordController::setArguments(const FundOrderDetailArguments& arguments) {
    orderId = arguments.orderId;
    productName = arguments.productName;
    amount = arguments.amount;
    yieldRate = arguments.yieldRate;
    period = arguments.period;
    startDate = arguments.startDate;
    endDate = arguments.endDate;
    canRepurchase = arguments.canRepurchase;
    isFrom = arguments.isFrom;
}

void RansomRecordController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation(productName);
    const Rect screen = Screen::main().bounds();
    addHeader();

    // Sized from the screen here; viewDidLayoutSubviews later fits it to the view's own bounds.
    myTable = std::make_shared<TableView>(Rect{0, kTableTop, screen.width(), screen.height() - kTableTop},
                                          TableViewStyle::Plain);
    myTable->setBackgroundColor(Color::groupTableViewBackground());
    myTable->setShowsVerticalScrollIndicator(false);
    myTable->setDataSource(weakSelf<TableViewDataSource>());
    myTable->setDelegate(weakSelf<TableViewDelegate>());
    Tools::setExtraCellLineHidden(*myTable);
    view()->addSubview(myTable);

    // The signature covers orderId, pageNum and pageSize but not version, and a failed page shows
    // no toast.
    ServerPost post{kPath, Value{{"orderId", orderId}, {"version", "1.0"}}};
    post.sign = Sign::v1_0;
    post.signedKeys = {"orderId", "pageNum", "pageSize"};
    post.toasts = RequestRoad::Toasts::none;
    // Made only here, so before the view loads listArr is empty and numberOfRowsInSection returns
    // 0. Each page that arrives reloads the table, and a failed one is only logged as no answer or
    // refused.
    listArr.emplace(
        std::move(post),
        [this] {
            if (myTable) myTable->reloadData();
        },
        [](const Reply& reply) {
            Log::warning(std::string(kPath) + ": a page of the income log did not arrive (" +
                         (reply.failed() ? "no answer" : "refused") + ")");
        });
    // The first page is asked for before the refresh controls exist, so loading the view always
    // fetches once.
    listArr->refresh();
    // The handlers hold the controller weakly, so a pull after the page is gone does nothing.
    RefreshHeader::install(*myTable, [weak = weakSelf<RansomRecordController>()] {
        if (const auto self = weak.lock()) self->headerRereshing();
    });
    RefreshFooter::install(*myTable, [weak = weakSelf<RansomRecordController>()] {
        if (const auto self = weak.lock()) self->footerRereshing();
    });
}

void RansomRecordController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // Laid out below the navigation bar after it loaded: the log ends at the view's bottom, not
    // a bar's height below the screen.
    const Rect bounds = view()->bounds();
    // Clamped at zero: with a 150-point-high view, 150 - 180 would give a negative height, so the
    // table gets 0 instead.
    myTable->setFrame({0, kTableTop, bounds.width(), std::max(0.0, bounds.height() - kTableTop)});
}

void RansomRecordController::addHeader() {
    const double W = Screen::main().bounds().width();
    // Holdings (isFrom equal to kIsFromMy) label the amount as invested and may offer redemption.
    // Any other source labels it as redeemed and shows the redemption date.
    const bool fromHoldings = isFrom == kIsFromMy;
    auto band = std::make_shared<View>(Rect{0, 0, W, kBandHeight});
    band->setBackgroundColor(Color::white());
    view()->addSubview(band);
    view()->addSubview(
        fundui::label({10, 10, 150, 20}, fromHoldings ? "投资金额" : "赎回金额", Color::gray()));
    view()->addSubview(fundui::label({W - 150, 10, 80, 20}, "年利率", Color::gray()));
    view()->addSubview(fundui::label({W - 70, 10, 60, 20}, "期限", Color::gray(), TextAlignment::Right));
    view()->addSubview(fundui::label({10, 30, 150, 30}, amount, Color::orange(), TextAlignment::Left, 20));
    view()->addSubview(
        fundui::label({W - 150, 30, 80, 30}, yieldRate + "％", Color::orange(), TextAlignment::Left, 20));
    view()->addSubview(
        fundui::label({W - 70, 30, 60, 30}, period + "天", Color::black(), TextAlignment::Right, 20));
    auto rule = std::make_shared<View>(Rect{0, 70, W, 1});
    rule->setBackgroundColor(Color::groupTableViewBackground());
    view()->addSubview(rule);
    view()->addSubview(fundui::label({10, 80, 100, 20}, "申购时间", Color::gray()));
    view()->addSubview(fundui::label({10, 100, 150, 20}, fundDate(Value(startDate)), Color::gray()));
    if (fromHoldings) {
        // canRepurchase is a text; it is read through a Value as an integer, and only the value 1
        // shows the button.
        const Value redeemable(canRepurchase);
        if (ValueRef(redeemable).integerValue() == 1) {
            auto redeem = Button::withType(ButtonType::Custom);
            redeem->setFrame({W - 110, 80, 100, 40});
            redeem->setBackgroundColor(Color::orange());
            redeem->setTitle("申请赎回");
            redeem->setTitleColor(Color::white());
            redeem->setCornerRadius(Metrics::kCornerRadius);
            redeem->addTarget(sharedSelf<RansomRecordController>(), &RansomRecordController::shuhuiClick,
                              ControlEvent::TouchUpInside);
            view()->addSubview(redeem);
        }
    } else {
        view()->addSubview(
            fundui::label({W - 110, 80, 100, 20}, "赎回时间", Color::gray(), TextAlignment::Right));
        view()->addSubview(fundui::label({W - 160, 100, 150, 20}, fundDate(Value(endDate)), Color::gray(),
                                         TextAlignment::Right));
    }
    auto strip = std::make_shared<View>(Rect{0, kColumnStripTop, W, 40});
    strip->setBackgroundColor(Palette::kFundHeadingStrip);
    view()->addSubview(strip);
    // The columns take a third, a sixth and a half of the width. On a 320-point screen that is 0
    // to 106.7, 106.7 to 160 and 160 to 320, the same spans the cells' labels use.
    view()->addSubview(fundui::label({0, 150, W / 3, 20}, "收益时间", Color::gray(), TextAlignment::Center));
    // The column's heading is wider than its sixth of a narrow screen: its font shrinks.
    auto income = fundui::label({W / 3, 150, W / 6, 20}, "收益(元)", Color::gray(), TextAlignment::Center);
    keepNameWhole(*income);
    view()->addSubview(income);
    view()->addSubview(fundui::label({W / 2, 150, W / 2, 20}, "信息", Color::gray(), TextAlignment::Center));
}

void RansomRecordController::headerRereshing() {
    // The indicator ends at once; the rows are replaced only when the first page's answer arrives.
    listArr->refresh();
    if (const auto header = RefreshHeader::of(*myTable)) header->endRefreshing();
}

void RansomRecordController::footerRereshing() {
    // The pager asks for the next page, and the indicator likewise stops without waiting for it.
    listArr->loadMore();
    if (const auto footer = RefreshFooter::of(*myTable)) footer->endRefreshing();
}

void RansomRecordController::shuhuiClick() {
    // When requireLogin refuses, the redemption page is not opened.
    if (!requireLogin(*this)) return;
    auto ransom = std::make_shared<RansomController>();
    ransom->amount = amount;
    ransom->orderId = orderId;
    // Pushed only when the page sits in a navigation stack; otherwise the tap does nothing.
    if (const auto stack = navigationController()) stack->pushViewController(ransom, true);
}

int64_t RansomRecordController::numberOfRowsInSection(TableView&, int64_t) {
    return listArr ? int64_t(listArr->rows().size()) : 0;
}

std::shared_ptr<TableViewCell> RansomRecordController::cellForRowAtIndexPath(TableView&,
                                                                             const IndexPath& path) {
    const double W = Screen::main().bounds().width();
    const auto& rows = listArr->rows();
    // A row past the pager's rows reads an empty value, so its labels get whatever fundDate and
    // fundText make of missing fields instead of reading out of range.
    const ValueRef entry = size_t(path.row) < rows.size() ? ValueRef(rows[size_t(path.row)]) : ValueRef();
    // A new cell is built with its labels for each row, so no text from another row can remain in
    // it.
    auto cell = std::make_shared<TableViewCell>();
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    const auto& content = cell->contentView();
    content->addSubview(
        fundui::label({0, 10, W / 3, 20}, fundDate(entry["dataTime"]), Color::gray(), TextAlignment::Center));
    content->addSubview(fundui::label({W / 3, 10, W / 6, 20}, fundText(entry["interest"]), Color::orange(),
                                      TextAlignment::Center));
    content->addSubview(fundui::label({W / 2, 10, W / 2, 20}, fundText(entry["description"]), Color::gray(),
                                      TextAlignment::Center));
    return cell;
}

std::optional<double> RansomRecordController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return kRowHeight;
}

/*
 * Builds the fund account screen: a white header holding the two totals, then three tabs whose
 * pages PagedTabController lays side by side in `scrollView`. viewDidLoad derives every frame from
 * the screen's size, passes them to setUpTabs, and only then adds the column headings, because
 * `scrollView` has to exist by that point. makePage makes each tab's list when asked and keeps it
 * in its own member.
 */
#include "Classes/fund/FoundationAccountController.h"

#include <array>

#include "Classes/fund/BuyFoundationController.h"
#include "Classes/fund/FundLabels.h"
#include "Classes/fund/MyFoundationController.h"
#include "Classes/fund/RansomFoundationController.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

// The tab bar runs from 90 to 140. The 3-point marker sits at 137, so it ends exactly where the
// bar ends, and the pager begins at 140.
constexpr double kHeaderHeight = 80;
constexpr double kTabTop = 90;
constexpr double kTabHeight = 50;
constexpr double kMarkerTop = 137;
constexpr double kMarkerHeight = 3;
constexpr double kPagerTop = 140;
// A list sits under its page's column headings.
constexpr double kListTop = 60;

// The middle column heading of each page.
constexpr std::array<const char*, 3> kAmountHeadings = {"本金/收益", "投资金额", "赎回金额"};

}  // namespace

void FoundationAccountController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("基金账户");
    const Rect screen = Screen::main().bounds();
    // The page stands below the navigation bar: the pager and its lists end at the screen's
    // bottom, so that a list's last row can be scrolled into view.
    const double W = screen.width(), H = screen.height() - Metrics::kBarsHeight;
    addHeader(W);

    Layout layout;
    layout.titles = {"我持有的", "申购纪录", "赎回纪录"};
    layout.tabBar = {0, kTabTop, W, kTabHeight};
    // The marker is one tab wide and starts under the first tab.
    layout.marker = Rect{0, kMarkerTop, W / 3, kMarkerHeight};
    layout.pager = {0, kPagerTop, W, H - kPagerTop};
    layout.firstPage = {0, kListTop, W, H - kPagerTop - kListTop};
    setUpTabs(std::move(layout));
    addColumnHeadings(W);
    // Called after the headings exist, so the first tab's setup finds the page already built.
    btnClick();
}

// The totals are read into labels when the header is built, so they are shown only if set before
// the view loads.
void FoundationAccountController::addHeader(double W) {
    auto band = std::make_shared<View>(Rect{0, 0, W, kHeaderHeight});
    band->setBackgroundColor(Color::white());
    view()->addSubview(band);
    view()->addSubview(fundui::label({10, 10, 120, 20}, "总金额(元)", Color::gray()));
    view()->addSubview(
        fundui::label({W - 130, 10, 120, 20}, "累计收益(元)", Color::gray(), TextAlignment::Right));
    view()->addSubview(
        fundui::label({10, 40, 150, 30}, totalAmount, Color::orange(), TextAlignment::Left, 20));
    view()->addSubview(fundui::label({W - 160, 40, 150, 30}, accumulativeInterest, Color::orange(),
                                     TextAlignment::Right, 20));
}

// Page k starts at k × W in the scroll view, so each page's headings move along with it. With W at
// 320, S is 100, the amount heading of page 2 stands at 640 + 106.7, and 状态 stands at 640 + 213.3.
void FoundationAccountController::addColumnHeadings(double W) {
    for (size_t k = 0; k < kAmountHeadings.size(); ++k) {
        const double left = double(k) * W;
        auto strip = std::make_shared<View>(Rect{left + 10, 10, W - 20, 40});
        strip->setBackgroundColor(Palette::kFundHeadingStrip);
        scrollView->addSubview(strip);
        const double S = (W - 20) / 3;
        scrollView->addSubview(
            fundui::label({left, 10, S, 20}, "产品名称", Color::gray(), TextAlignment::Center));
        scrollView->addSubview(
            fundui::label({left, 30, S, 20}, "期限/年利率", Color::gray(), TextAlignment::Center));
        scrollView->addSubview(fundui::label({left + W / 3, 20, S, 20}, kAmountHeadings[k], Color::gray(),
                                             TextAlignment::Center));
        scrollView->addSubview(
            fundui::label({left + 2 * W / 3, 20, S, 20}, "状态", Color::gray(), TextAlignment::Center));
    }
}

// Each page is also kept in its member, which holds it while the pager shows it; an index other
// than 0 to 2 yields no page.
std::shared_ptr<ViewController> FoundationAccountController::makePage(size_t index) {
    switch (index) {
        case 0:
            return myVC = std::make_shared<MyFoundationController>();
        case 1:
            return BuyVC = std::make_shared<BuyFoundationController>();
        case 2:
            return ranVC = std::make_shared<RansomFoundationController>();
        default:
            return nullptr;
    }
}

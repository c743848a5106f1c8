/*
 * Drives the assets page. Each full appearance rebuilds the scroll view and the summary, lays out
 * the gate's buttons and requests "user/jjbAsset.htm". A good answer fills the summary and stores
 * the chart's labels and values, then adds a chart. The chart pulls those arrays back through the
 * data-source and delegate methods at the end of the file. Layout keeps the scroll view above the
 * floating buttons.
 */
#include "Classes/wealth/MyJjbController.h"

#include <algorithm>

#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/net/SystemBusy.h"
#include "Classes/ui/Palette.h"
#include "Classes/wealth/MyJjbFormat.h"
#include "Classes/wealth/MyJjbRecordController.h"
#include "Classes/wealth/MyJjbView.h"
#include "Classes/wealth/WealthPost.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/ScrollView.h"

using namespace platform;

namespace {

// The chart runs from 250 to 650 points inside content that is 736 points tall.
constexpr double kContentHeight = 736;
constexpr double kChartTop = 250;
constexpr double kChartHeight = 400;

// The ratio of the screen's shorter side to 320: a 375-point-wide screen gives 1.171875.
double screenScale() {
    const Rect screen = Screen::main().bounds();
    return std::min(screen.width(), screen.height()) / 320;
}

}  // namespace

void MyJjbController::viewDidLoad() {
    ViewController::viewDidLoad();
    setTitleForNavigation(*this, "鲸鲸宝资产");
    view()->setBackgroundColor(Palette::kBackgroundPale);
}

void MyJjbController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    // The unlock going away leaves the page as it was, scrolled where the user left it; only the
    // transfer buttons, which the page hid as it went, come back.
    if (isBeingRevealed()) return gate.creatBtn(*this);
    // What an earlier appearance showed goes; only the newest content is in the view.
    if (scroller) scroller->removeFromSuperview();
    const Rect screen = Screen::main().bounds();
    // The content size is fixed, so how far the page scrolls depends only on how tall the frame
    // is.
    scroller = std::make_shared<ScrollView>(scrollerFrame());
    scroller->setShowsVerticalScrollIndicator(false);
    scroller->setContentSize({screen.width(), kContentHeight});
    view()->addSubview(scroller);

    jjbView = MyJjbView::initMyJjbView();
    jjbView->accountButton()->addTarget(sharedSelf<MyJjbController>(), &MyJjbController::btnClick,
                                        ControlEvent::TouchUpInside);
    scroller->addSubview(jjbView);

    gate.creatBtn(*this);
    // Until the new answer comes, the data-source methods return empty arrays.
    xArr.clear();
    valueArr.clear();
    requestData();
}

// The page's view less the bottom 60 points of the screen, which the floating transfer
// buttons cover: scrolled to its end, the chart's foot shows above them.
Rect MyJjbController::scrollerFrame() {
    // The height is clamped at 0 so a short view never yields a negative frame: a view 568 points
    // high gives 508.
    const Rect bounds = view()->bounds();
    return {0, 0, bounds.width(), std::max(0.0, bounds.height() - JJBTransferGate::kHeight)};
}

void MyJjbController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    // The frame is reapplied whenever the view's bounds change, so the gap above the buttons holds
    // after rotation or resizing.
    if (scroller) scroller->setFrame(scrollerFrame());
}

void MyJjbController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    gate.hide();
}

void MyJjbController::requestData() {
    // A newer appearance's request makes an older one's answer stale (newest wins).
    ServerPost::send(asset_, wealthPost(kPath), [this](const Reply& reply) { didAnswer(reply); });
}

void MyJjbController::didAnswer(const Reply& reply) {
    // A reply that answeredLoggedOut takes care of stops here, before any toast.
    if (answeredLoggedOut(reply)) return;
    if (!reply.succeeded()) {
        // When a toast was already shown for this reply, no second one appears.
        if (reply.toastShown()) return;
        ProgressHUD::showErrorWithStatus(reply.failed() ? kSystemBusy : reply.refusalText(),
                                         HUDMaskType::Black);
        return;
    }
    const MyJjbFigures figures = myJjbFigures(reply.msg());
    jjbView->showFigures(figures);
    // The arrays must be stored before buildChart, because reloadData reads them back through
    // lineChartValues and lineChartLabels.
    xArr = figures.xArr;
    valueArr = figures.valueArr;
    buildChart();
}

void MyJjbController::buildChart() {
    // Every good answer adds a new chart to the current scroll view; the view as a whole is
    // replaced only on the next full appearance.
    auto chart =
        std::make_shared<LineChart>(Rect{0, kChartTop, Screen::main().bounds().width(), kChartHeight});
    // The chart holds the page only weakly, as both its data source and its delegate.
    chart->setDataSource(weakSelf<LineChartDataSource>());
    chart->setDelegate(weakSelf<LineChartDelegate>());
    chart->setUnitText(kChartUnit);
    chart->setShowsSectionLines(true);
    scroller->addSubview(chart);
    chart->reloadData();
}

void MyJjbController::btnClick() {
    // When requireLogin refuses, the records page is not pushed.
    if (!requireLogin(*this)) return;
    if (const auto navigation = navigationController())
        navigation->pushViewController(std::make_shared<MyJjbRecordController>(), true);
}

void MyJjbController::enterBtnClick() {
    if (!requireLogin(*this)) return;
    gate.setInData(*this);
}

void MyJjbController::outBtnClick() {
    if (!requireLogin(*this)) return;
    gate.setOutData(*this);
}

std::vector<std::vector<Decimal>> MyJjbController::lineChartValues(LineChart&) {
    // A single series, so the chart draws one line.
    return {myJjbChartValues(valueArr)};
}

std::vector<std::string> MyJjbController::lineChartLabels(LineChart&) {
    return xArr;
}

std::vector<Color> MyJjbController::lineChartColors(LineChart&) {
    return {Color::magenta()};
}

int MyJjbController::lineChartSectionCount(LineChart&) {
    // Six sections, drawn as lines because buildChart turns section lines on.
    return 6;
}

double MyJjbController::lineChartPointRadius(LineChart&) {
    return 3;
}

double MyJjbController::lineChartLineWidth(LineChart&) {
    return 1;
}

double MyJjbController::lineChartGroupSpacing(LineChart&) {
    // The spacing scales with the screen: about 5.86 points on a 375-point screen, 5 on a
    // 320-point one.
    return screenScale() * 5;
}

double MyJjbController::lineChartGroupWidth(LineChart&) {
    return 40;
}

#include "Classes/account/MyAccountController.h"

#include <algorithm>

#include "Classes/account/MyAccountFigures.h"
#include "Classes/account/MyAcountView.h"
#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/ServerPost.h"
#include "Classes/net/SystemBusy.h"
#include "Classes/ui/PiechartDetchView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/ScrollView.h"

using namespace platform;

void MyAccountController::viewDidLoad() {
    ViewController::viewDidLoad();
    setTitleForNavigation(*this, "账户资产");
    view()->setBackgroundColor(Color::white());
}

void MyAccountController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!scroller) {
        scroller = std::make_shared<ScrollView>(view()->bounds());
        scroller->setShowsVerticalScrollIndicator(false);
        scroller->setContentSize({Screen::main().bounds().width(), kContentHeight});
        view()->addSubview(scroller);
        acountView = MyAcountView::initMyAcountView();
        scroller->addSubview(acountView);
    }
    requestData();
}

void MyAccountController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    // The view is laid out below the navigation bar: the scroll view ends where the screen does,
    // so that the end of its content can be scrolled into view.
    if (scroller) scroller->setFrame(view()->bounds());
}

void MyAccountController::requestData() {
    ServerPost post{kPath};
    post.sign = Sign::v1_0;  // over token, channel and version alone
    // A newer appearance's request makes an older one's answer stale (newest wins).
    ServerPost::send(asset_, std::move(post), [this](const Reply& reply) { didAnswer(reply); });
}

void MyAccountController::didAnswer(const Reply& reply) {
    if (reply.succeeded()) {
        const MyAccountTexts texts = myAccountTexts(reply.msg());
        acountView->showTexts(texts);
        buildPiechart(texts);
        return;
    }
    // The figures were the ended session's: its stack gives way to the login on its own.
    if (answeredLoggedOut(reply)) return;
    acountView->showTexts({});
    if (chartView) chartView->removeFromSuperview();
    chartView = nullptr;
    if (reply.toastShown()) return;
    ProgressHUD::showErrorWithStatus(reply.failed() ? kSystemBusy : reply.refusalText(), HUDMaskType::Black);
}

void MyAccountController::buildPiechart(const MyAccountTexts& texts) {
    if (chartView) chartView->removeFromSuperview();
    const Rect screen = Screen::main().bounds();
    const double s = std::min(screen.width(), screen.height()) / 320;
    const double side = kChartSide * s;
    chartView = std::make_shared<PiechartDetchView>(
        Rect{screen.width() / 2 - side / 2, MyAcountView::kChartTop, side, side}, kStrokeWidth, Color::red(),
        myAccountShares(texts), true);
    auto title = std::make_shared<Label>(chartView->bounds());
    title->setText("投资组合");
    title->setTextColor(Color::lightGray());
    title->setTextAlignment(TextAlignment::Center);
    chartView->addSubview(title);
    acountView->addSubview(chartView);
}

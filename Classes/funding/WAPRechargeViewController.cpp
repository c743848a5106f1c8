#include "Classes/funding/WAPRechargeViewController.h"

#include <algorithm>

#include "Classes/common/StoryboardNames.h"
#include "Classes/common/TabShellPresentation.h"
#include "Classes/common/Tools.h"
#include "Classes/funding/CashierCheckController.h"
#include "Classes/funding/CashierRoutes.h"
#include "Classes/login/LoginRoutes.h"
#include "Platform/UIKit/NavigationController.h"

using namespace platform;

bool WAPRechargeViewController::holdsMoneyOutcome() const {
    return mayHaveActed() || paid_;
}

bool WAPRechargeViewController::holdsMoneyOutcomeUnder(const ViewController& cover) const {
    // Only the page the payment's own hand-off opened: one the user opened by leaving the
    // cashier (its back, its leave address) was a tap away from it.
    if (!paid_ || handedTo_.lock().get() != &cover) return false;
    const auto* page = dynamic_cast<const CashierOrderScreen*>(&cover);
    return page && !page->hasShownFirstAnswer();
}

std::shared_ptr<WAPRechargeViewController> WAPRechargeViewController::initWithUrlStr(
    std::string urlStr, std::string queryStr, std::optional<std::string> title) {
    auto screen = std::make_shared<WAPRechargeViewController>();
    screen->urlStr = std::move(urlStr);
    screen->queryStr = std::move(queryStr);
    screen->currentTitle = std::move(title);
    return screen;
}

std::shared_ptr<WAPRechargeViewController> WAPRechargeViewController::withQuery(const CashierQuery& query) {
    auto screen = initWithUrlStr(query.urlStr, query.queryStr, query.title);
    screen->isBind = query.isBind;
    screen->isrenzheng = query.isrenzheng;
    screen->isP2P = query.isP2P;
    screen->isJJB = query.isJJB;
    screen->isFound = query.isFound;
    screen->isBuy = query.isBuy;
    screen->orderId = query.orderId;
    screen->moneyString = query.moneyString;
    return screen;
}

void WAPRechargeViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    count_ = 0;
    count1_ = 0;
    currentWebView = std::make_shared<WebView>(view()->bounds());
    currentWebView->setDelegate(weakSelf<WAPRechargeViewController>());
    view()->addSubview(currentWebView);
    setTitleForNavigation(currentTitle.value_or(""));
    if (isP2P || isJJB) {
        // Leaving the cashier of a purchase goes on to the pay-wait page, never back to the
        // order page; once the session has ended, to the login, as leaveForFlowEnd does.
        navigationItem().setHidesBackButton(true);
        navigationItem().setLeftBarButtonItem(
            std::make_shared<BarButtonItem>(Image::named("backImage"), BarButtonItem::Style::Plain,
                                            [weak = weakSelf<WAPRechargeViewController>()] {
                                                const auto self = weak.lock();
                                                if (self && requireLogin(*self)) self->modalWaitController();
                                            }));
    }
}

void WAPRechargeViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // The unlock going away only uncovers the page: its ticket, the code typed into it and the
    // counters stay, and no second code is sent.
    if (isBeingRevealed()) return;
    // A ticket that may have been paid is never replaced, whatever brings the page back (继续付款
    // on the pay-wait page included): a new one would be a second charge one tap away. A post
    // still in flight brings its own page when it ends.
    if (mayHaveActed()) return;
    // Nor is one that was paid: its own page of success stays, and a new ticket would be refused
    // at best.
    if (paid_) return;
    startLoad();
}

void WAPRechargeViewController::startLoad() {
    // The query's values are encoded one by one by its builder; the address is loaded as it
    // is, never escaped again as a whole.
    hideLoadingHUD();
    loadingHUD_ = Tools::showHUDInWindow("加载中...");
    currentWebView->loadRequest(HttpRequest::get(urlStr + queryStr));
}

bool WAPRechargeViewController::shouldStartLoadWithRequest(WebView&, const HttpRequest& request,
                                                           WebNavigationType) {
    const CashierHandOff handOff =
        cashierHandOffFor(request.url, CashierFlags{isBind, isrenzheng, isP2P, isJJB, isFound});
    if (handOff == CashierHandOff::None) return true;
    int& counter = cashierCounterOf(handOff) == CashierCounter::Leave ? count1_ : count_;
    return watch_.hit(counter, cashierHandOffName(handOff), Duration::zero(),
                      [weak = weakSelf<WAPRechargeViewController>(), handOff] {
                          if (const auto self = weak.lock()) self->runHandOff(handOff);
                      });
}

void WAPRechargeViewController::webViewDidStartLoad(WebView& webView) {
    if (webView.isPostingForm()) updateWayBack();
}

void WAPRechargeViewController::formPostDidEnd(WebView&, const FormPostOutcome& outcome) {
    // Unknown once is unknown for good: the ticket it was for may be paid whatever comes after.
    if (outcome.kind == FormPostOutcome::Kind::Unknown) outcomeUnknown_ = true;
    updateWayBack();
}

bool WAPRechargeViewController::mayHaveActed() const {
    return outcomeUnknown_ || (currentWebView && currentWebView->isPostingForm());
}

void WAPRechargeViewController::updateWayBack() {
    // The purchase modes' own back already leads on to the pay-wait page.
    if (isP2P || isJJB) return;
    if (!mayHaveActed()) {
        navigationItem().setLeftBarButtonItem(nullptr);
        navigationItem().setHidesBackButton(false);
        return;
    }
    navigationItem().setHidesBackButton(true);
    navigationItem().setLeftBarButtonItem(
        std::make_shared<BarButtonItem>(Image::named("backImage"), BarButtonItem::Style::Plain,
                                        [weak = weakSelf<WAPRechargeViewController>()] {
                                            if (const auto self = weak.lock()) self->leaveForFlowEnd();
                                        }));
}

void WAPRechargeViewController::leaveForFlowEnd() {
    // The page left behind opens nothing more: its end is the screen opened here.
    currentWebView->stopLoading();
    // Once the session has ended, the way out is the login, as on the result pages' own buttons:
    // the user leaves the cashier kept above the login with this tap, and a flow's end opened
    // now would be a page of the ended session, or a result (the fund's) that would stand above
    // the login as if a request had brought it. The hand-offs of the result addresses stay as
    // they are: a result they bring after the end is what the user must read.
    if (!requireLogin(*this)) return;
    if (isP2P || isJJB) return modalWaitController();
    if (isFound) return pushReturn();
    if (isBind) return pushRecorde();
    if (isrenzheng && popToAccountPage()) return;
    replaceWithCheckPage();
}

void WAPRechargeViewController::replaceWithCheckPage() {
    const auto navigation = navigationController();
    if (!navigation) return;
    auto stack = navigation->viewControllers();
    const auto self = std::find(stack.begin(), stack.end(), sharedSelf<ViewController>());
    if (self == stack.end()) return;
    // The form that opened the cashier goes with it, unless it is all the stack holds below.
    const auto from = self - stack.begin() > 1 ? self - 1 : self;
    stack.erase(from, stack.end());
    stack.push_back(std::make_shared<CashierCheckController>(
        isrenzheng ? CashierCheckController::Way::accountCentre : CashierCheckController::Way::tradeRecords,
        currentTitle.value_or("")));
    navigation->setViewControllers(std::move(stack), true);
}

void WAPRechargeViewController::webViewDidFinishLoad(WebView& webView) {
    setTitleForNavigation(currentTitle ? *currentTitle
                                       : webView.stringByEvaluatingJavaScriptFromString("document.title"));
    hideLoadingHUD();
}

void WAPRechargeViewController::didFailLoadWithError(WebView&, const WebError&) {
    hideLoadingHUD();
    Tools::showHUD("请稍后重试");
}

void WAPRechargeViewController::hideLoadingHUD() {
    if (const auto hud = loadingHUD_.lock()) hud->hide(true);
    loadingHUD_.reset();
}

void WAPRechargeViewController::runHandOff(CashierHandOff handOff) {
    const bool result = cashierCounterOf(handOff) == CashierCounter::Result;
    if (result) paid_ = true;
    openHandOff(handOff);
    const auto navigation = navigationController();
    const auto front = navigation ? navigation->topViewController() : nullptr;
    if (result && front.get() != this) handedTo_ = front;
}

void WAPRechargeViewController::openHandOff(CashierHandOff handOff) {
    switch (handOff) {
        case CashierHandOff::None:
            return;
        case CashierHandOff::modalWaitController:
            return modalWaitController();
        case CashierHandOff::pushReturn:
            return pushReturn();
        case CashierHandOff::pushJJBReturn:
            return pushJJBReturn();
        case CashierHandOff::pushBindCardList:
            return pushBindCardList();
        case CashierHandOff::p2pReturn:
            return p2pReturn();
        case CashierHandOff::pushRecorde:
            return pushRecorde();
    }
}

CashierOrder WAPRechargeViewController::cashierOrder() const {
    CashierOrder order;
    order.orderId = orderId;
    order.moneyString = moneyString;
    order.isBind = isBind;
    return order;
}

void WAPRechargeViewController::pushOrderScreen(const char* scene, const CashierOrder& order) {
    const auto navigation = navigationController();
    if (!navigation) return;
    navigation->pushViewController(makeCashierOrderScreen(scene, order), true);
}

void WAPRechargeViewController::modalWaitController() {
    const auto navigation = navigationController();
    if (!navigation) return;
    if (isP2P) {
        auto order = cashierOrder();
        order.isP2P = true;
        pushOrderScreen(kPayWaitScene, order);
    }
    if (isJJB) {
        auto order = cashierOrder();
        order.isJJB = true;
        pushOrderScreen(kPayWaitScene, order);
    }
    if (isrenzheng) popToAccountPage();
}

bool WAPRechargeViewController::popToAccountPage() {
    const auto navigation = navigationController();
    if (!navigation) return false;
    for (const auto& screen : navigation->viewControllers()) {
        if (std::dynamic_pointer_cast<CashierReturnPoint>(screen)) {
            navigation->popToViewController(*screen, true);
            return true;
        }
    }
    return false;
}

void WAPRechargeViewController::pushReturn() {
    pushOrderScreen(kBuySuccessScene, cashierOrder());
}

void WAPRechargeViewController::pushJJBReturn() {
    auto order = cashierOrder();
    order.iszhuanru = true;
    pushOrderScreen(kJJBResultScene, order);
}

void WAPRechargeViewController::pushBindCardList() {
    MainScreenArrival arrival;
    arrival.isPushThird = true;
    presentTabShell(*this, arrival);
}

void WAPRechargeViewController::p2pReturn() {
    pushOrderScreen(kBuyReturnScene, cashierOrder());
}

void WAPRechargeViewController::pushRecorde() {
    pushOrderScreen(kTradRecordScene, cashierOrder());
}

void WAPRechargeViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    currentWebView->setFrame(view()->bounds());
}

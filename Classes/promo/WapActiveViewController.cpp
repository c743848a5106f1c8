/*
 * Runs the activity web page. viewDidLoad builds the web view and a hidden login bar, and every
 * appearance reloads through startLoad unless the view is only being uncovered.
 * shouldStartLoadWithRequest turns the page's marker navigations into app actions:
 * activityPageMarker classifies them, the counted markers go through watch_ with their own
 * counter, and the invest-list marker acts at once. Each load replaces the loading HUD, and a
 * finished or failed load hides it.
 */
#include "Classes/promo/WapActiveViewController.h"

#include "Classes/common/AppNotifications.h"
#include "Classes/common/MainScreenRoutes.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/common/TabShellPresentation.h"
#include "Classes/common/Tools.h"
#include "Classes/net/SignedQuery.h"
#include "Classes/promo/WebPageMarkers.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Storyboard.h"

using namespace platform;

void WapActiveViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // A newly loaded view starts both marker counters from zero.
    count = 0;
    countRegist = 0;
    setTitleForNavigation(titles);
    activeWebView = std::make_shared<WebView>(view()->bounds());
    activeWebView->setDelegate(weakSelf<WapActiveViewController>());
    view()->addSubview(activeWebView);

    // The login view of the page's layout stays hidden; its button opens the login screen.
    loginVIew = std::make_shared<View>(Rect{0, 0, view()->bounds().width(), 44});
    loginVIew->setHidden(true);
    auto login = std::make_shared<Button>(loginVIew->bounds());
    login->setTitle("登录", ControlState::Normal);
    login->addTarget(sharedSelf<WapActiveViewController>(), &WapActiveViewController::loginAction,
                     ControlEvent::TouchUpInside);
    loginVIew->addSubview(login);
    view()->addSubview(loginVIew);
}

void WapActiveViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (const auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
    // The unlock going away only uncovers the page: what the user opened or typed on it stays.
    if (isBeingRevealed()) return;
    startLoad();
}

void WapActiveViewController::startLoad() {
    // An outside page (`IsRegister`) gets its address unchanged, with no token. A platform page is
    // re-signed on each load, so it carries the token stored at that moment.
    tmpUrl_ = IsRegister ? urlStr : addSignedWebQuery(urlStr);
    // Any HUD left from an earlier load is hidden first, so two HUDs never stack.
    hideLoadingHUD();
    loadingHUD_ = Tools::showHUDInWindow("加载中...");
    activeWebView->loadRequest(HttpRequest::get(tmpUrl_));
}

bool WapActiveViewController::shouldStartLoadWithRequest(WebView&, const HttpRequest& request,
                                                         WebNavigationType) {
    const auto weak = weakSelf<WapActiveViewController>();
    // `IsRegister` decides whether "goToIosFunction" counts and whether "#objcFn_toInvestList" is
    // ignored.
    switch (activityPageMarker(request.url, IsRegister)) {
        case WebPageMarker::None:
            return true;
        case WebPageMarker::isGoRegist:
            // The result of watch_.hit decides whether the navigation goes ahead. countRegist is
            // kept separate from count, so each marker is tracked on its own.
            return watch_.hit(countRegist, "isGoRegist", kMarkerDelay, [weak] {
                if (const auto self = weak.lock()) self->isGoRegist();
            });
        case WebPageMarker::goToIosFunction:
            return watch_.hit(count, "goToIosFunction", kMarkerDelay, [weak] {
                if (const auto self = weak.lock()) self->pushHome();
            });
        case WebPageMarker::objcFn_toInvestList:
            // This marker is not counted or delayed. It acts on every hit and lets the navigation
            // continue.
            objcFn_toInvestList();
            return true;
        default:  // another page's marker
            return true;
    }
    return true;
}

void WapActiveViewController::webViewDidFinishLoad(WebView&) {
    hideLoadingHUD();
}

void WapActiveViewController::didFailLoadWithError(WebView&, const WebError&) {
    hideLoadingHUD();
}

void WapActiveViewController::hideLoadingHUD() {
    if (const auto hud = loadingHUD_.lock()) hud->hide(true);
    loadingHUD_.reset();
}

void WapActiveViewController::isGoRegist() {
    // Only posts the notification; this screen does nothing else for registration.
    NotificationCenter::defaultCenter().post(AppNotification::goRegisterBtnClick);
}

void WapActiveViewController::pushHome() {
    presentTabShell(*this);
}

void WapActiveViewController::objcFn_toInvestList() {
    MainScreenArrival arrival;
    arrival.isPushSecond = true;
    // The same as pushHome, except that the arrival has isPushSecond set.
    presentTabShell(*this, arrival);
}

void WapActiveViewController::loginAction() {
    if (const auto navigation = navigationController())
        navigation->pushViewController(platform::Storyboard::named(kMainStoryboard)
                                           ->instantiateViewControllerWithIdentifier(kLoginProScene),
                                       false);
}

void WapActiveViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    activeWebView->setFrame(view()->bounds());
}

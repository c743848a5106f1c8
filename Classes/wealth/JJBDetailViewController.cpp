/*
 * Shows the wealth tool's web page above the floating transfer buttons. The web view fills the
 * view less the gate's height and is sized again at each layout. The page is loaded from the
 * configured base URL with a loading indicator this screen owns. The gate's buttons are built on
 * each appearance and hidden on leaving. Their taps push the login screen, without animation, when
 * no session is active, and otherwise hand the transfer to the gate.
 */
#include "Classes/wealth/JJBDetailViewController.h"

#include <algorithm>

#include "Classes/common/Tools.h"
#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/session/Session.h"
#include "Platform/Foundation/Config.h"
#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/NavigationController.h"

using namespace platform;

void JJBDetailViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    setTitleForNavigation(*this, "鲸鲸宝");
    view()->setBackgroundColor(Color::groupTableViewBackground());
    activeWebView = std::make_shared<WebView>(webViewFrame());
    activeWebView->setDelegate(weakSelf<WebViewDelegate>());
    view()->addSubview(activeWebView);
    startLoad();
}

// The view less the bottom 60 points of the screen, which the floating transfer buttons cover.
Rect JJBDetailViewController::webViewFrame() {
    const Rect bounds = view()->bounds();
    // max keeps the height from going negative; e.g. a 40-point view gives 0, not −20.
    return {0, 0, bounds.width(), std::max(0.0, bounds.height() - JJBTransferGate::kHeight)};
}

void JJBDetailViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    // The bounds are only final after layout, so the frame is worked out again here.
    activeWebView->setFrame(webViewFrame());
}

StatusBarStyle JJBDetailViewController::preferredStatusBarStyle() const {
    return StatusBarStyle::LightContent;
}

void JJBDetailViewController::startLoad() {
    tmpUrl = Config::current().webPagesBaseURL() + kPagePath;
    // Any earlier indicator is taken down first, so a repeated load leaves only one.
    hideLoadingHUD();
    loadingHUD_ = Tools::showHUDInWindow("加载中...");
    activeWebView->loadRequest(HttpRequest::get(tmpUrl));
}

void JJBDetailViewController::webViewDidFinishLoad(WebView&) {
    hideLoadingHUD();
}

void JJBDetailViewController::didFailLoadWithError(WebView&, const WebError&) {
    // The page keeps what it showed and says nothing; the transfer buttons still work.
    hideLoadingHUD();
}

// The page takes down only its own indicator, so another screen's never goes with it.
void JJBDetailViewController::hideLoadingHUD() {
    // The reference is weak: if the indicator is already gone, nothing is hidden.
    if (const auto hud = loadingHUD_.lock()) hud->hide(true);
    loadingHUD_.reset();
}

void JJBDetailViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    gate.creatBtn(*this);
}

void JJBDetailViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    gate.hide();
}

void JJBDetailViewController::enterBtnClick() {
    if (!Session::isLoggedIn()) {
        // Without a navigation controller the tap does nothing at all.
        if (const auto navigation = navigationController())
            navigation->pushViewController(makeLoginProViewController(), false);
        return;
    }
    gate.setInData(*this);
}

void JJBDetailViewController::outBtnClick() {
    if (!Session::isLoggedIn()) {
        if (const auto navigation = navigationController())
            navigation->pushViewController(makeLoginProViewController(), false);
        return;
    }
    gate.setOutData(*this);
}

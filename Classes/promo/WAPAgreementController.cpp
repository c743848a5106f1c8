/*
 * Shows a contract page. The caller builds it with initWithUrlStr, viewDidLoad posts that address
 * once into a web view, and a finished or failed load hides the loading HUD.
 */
#include "Classes/promo/WAPAgreementController.h"

#include "Classes/common/Tools.h"

using namespace platform;

// Both fields must be set before the view loads, because viewDidLoad reads urlStr.
std::shared_ptr<WAPAgreementController> WAPAgreementController::initWithUrlStr(std::string urlStr,
                                                                               std::string title) {
    auto screen = std::make_shared<WAPAgreementController>();
    screen->urlStr = std::move(urlStr);
    screen->currentTitle = std::move(title);
    return screen;
}

void WAPAgreementController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("合同协议");
    currentWebView = std::make_shared<WebView>(view()->bounds());
    currentWebView->setDelegate(weakSelf<WAPAgreementController>());
    view()->addSubview(currentWebView);
    loadingHUD_ = Tools::showHUDInWindow("加载中...");
    // The request is a POST with no form fields, sent only once, when the view loads.
    currentWebView->loadRequest(HttpRequest::post(urlStr, {}));
}

void WAPAgreementController::webViewDidFinishLoad(WebView&) {
    hideLoadingHUD();
}

void WAPAgreementController::didFailLoadWithError(WebView&, const WebError&) {
    hideLoadingHUD();
}

void WAPAgreementController::hideLoadingHUD() {
    // The HUD is held weakly, so a HUD that is already gone is skipped.
    if (const auto hud = loadingHUD_.lock()) hud->hide(true);
    // Reset, so that a later finish or failure has nothing left to hide.
    loadingHUD_.reset();
}

void WAPAgreementController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    currentWebView->setFrame(view()->bounds());
}

/*
 * Shows the page at the configured Weibo address. The web view is always built, but the GET
 * request and its loading HUD happen only when the setting is non-empty. A finished or failed load
 * hides the HUD.
 */
#include "Classes/promo/WeiboGZViewController.h"

#include "Classes/common/Tools.h"
#include "Platform/Foundation/Config.h"

using namespace platform;

void WeiboGZViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("关注微博");
    currentWebView = std::make_shared<WebView>(view()->bounds());
    currentWebView->setDelegate(weakSelf<WeiboGZViewController>());
    view()->addSubview(currentWebView);
    // The setting is read each time the view loads, so a changed value takes effect on the next
    // screen.
    const std::string address = Config::current().string(kWeiboPageSetting);
    if (address.empty()) return;  // no page configured: nothing to wait for
    loadingHUD_ = Tools::showHUDInWindow("加载中...");
    currentWebView->loadRequest(HttpRequest::get(address));
}

void WeiboGZViewController::webViewDidFinishLoad(WebView&) {
    hideLoadingHUD();
}

void WeiboGZViewController::didFailLoadWithError(WebView&, const WebError&) {
    hideLoadingHUD();
}

void WeiboGZViewController::hideLoadingHUD() {
    // The HUD is held weakly; reset keeps a second finish or failure from doing anything.
    if (const auto hud = loadingHUD_.lock()) hud->hide(true);
    loadingHUD_.reset();
}

void WeiboGZViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    currentWebView->setFrame(view()->bounds());
}

/*
 * Shows the activity's rules in a web view as wide as the screen and as high as the screen less
 * the bars' height. It loads the web pages' address with the signed query added. It keeps only a
 * weak handle to the window spinner, so the finish callback or the fail callback can take it down.
 */
#include "Classes/promo/HongBaoDetailWebViewController.h"

#include "Classes/common/Tools.h"
#include "Classes/net/SignedQuery.h"
#include "Classes/ui/Metrics.h"
#include "Platform/Foundation/Config.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

void HongBaoDetailWebViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("活动详情");
    view()->setBackgroundColor(Color::groupTableViewBackground());
    const Size screen = Screen::main().bounds().size;
    WebView =
        std::make_shared<platform::WebView>(Rect{0, 0, screen.width, screen.height - Metrics::kBarsHeight});
    WebView->setDelegate(weakSelf<HongBaoDetailWebViewController>());
    view()->addSubview(WebView);
    const std::string address = addSignedWebQuery(Config::current().webPagesBaseURL() + "prom/redPacket.htm");
    loadingHUD_ = Tools::showHUDInWindow("加载中...");
    WebView->loadRequest(HttpRequest::get(address));
}

void HongBaoDetailWebViewController::webViewDidFinishLoad(platform::WebView&) {
    hideLoadingHUD();
}

void HongBaoDetailWebViewController::didFailLoadWithError(platform::WebView&, const WebError&) {
    hideLoadingHUD();
}

// Resetting the handle after hiding means a second finish or fail call, or a spinner that is
// already gone, does nothing.
void HongBaoDetailWebViewController::hideLoadingHUD() {
    if (const auto hud = loadingHUD_.lock()) hud->hide(true);
    loadingHUD_.reset();
}

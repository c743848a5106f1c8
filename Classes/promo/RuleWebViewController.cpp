/*
 * Shows the newcomer guide web page with a loading HUD, and watches its navigations for the
 * register marker. The page address is the configured web base plus the register page, with the
 * signed web query added. Each request is checked against guidePageMarker; a register marker is
 * passed through watch_, which after kMarkerDelay pushes the registration scene. The HUD is hidden
 * when loading finishes or fails.
 */
#include "Classes/promo/RuleWebViewController.h"

#include "Classes/common/MainScreenRoutes.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/common/Tools.h"
#include "Classes/net/SignedQuery.h"
#include "Classes/promo/WebPageMarkers.h"
#include "Classes/ui/Metrics.h"
#include "Platform/Foundation/Config.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Storyboard.h"

using namespace platform;

void RuleWebViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("新手攻略");
    // count is what watch_.hit checks and updates for marker hits, so it starts at 0 for each load
    // of the view.
    count = 0;
    const Size screen = Screen::main().bounds().size;
    // Sized from the screen less Metrics::kBarsHeight, not from the view's bounds.
    WebView =
        std::make_shared<platform::WebView>(Rect{0, 0, screen.width, screen.height - Metrics::kBarsHeight});
    WebView->setDelegate(weakSelf<RuleWebViewController>());
    view()->addSubview(WebView);
    const std::string address = addSignedWebQuery(Config::current().webPagesBaseURL() + "prom/register.htm");
    // Shown before the request starts and hidden in both webViewDidFinishLoad and
    // didFailLoadWithError.
    loadingHUD_ = Tools::showHUDInWindow("加载中...");
    WebView->loadRequest(HttpRequest::get(address));
}

bool RuleWebViewController::shouldStartLoadWithRequest(platform::WebView&, const HttpRequest& request,
                                                       WebNavigationType) {
    // Every request not marked isGoRegist loads as usual.
    if (guidePageMarker(request.url) != WebPageMarker::isGoRegist) return true;
    // For the register marker, watch_ decides whether the web view loads it; the push runs later
    // through a weak reference, so it does nothing if the page is gone.
    return watch_.hit(count, "isGoRegist", kMarkerDelay, [weak = weakSelf<RuleWebViewController>()] {
        if (const auto self = weak.lock()) self->isGoRegist();
    });
}

void RuleWebViewController::webViewDidFinishLoad(platform::WebView&) {
    hideLoadingHUD();
}

void RuleWebViewController::didFailLoadWithError(platform::WebView&, const WebError&) {
    hideLoadingHUD();
}

void RuleWebViewController::hideLoadingHUD() {
    if (const auto hud = loadingHUD_.lock()) hud->hide(true);
    // Cleared so a later finish or failure finds no HUD and does nothing.
    loadingHUD_.reset();
}

void RuleWebViewController::isGoRegist() {
    // Pushes the Main storyboard's registration scene; without a navigation controller nothing
    // happens.
    if (const auto navigation = navigationController())
        navigation->pushViewController(platform::Storyboard::named(kMainStoryboard)
                                           ->instantiateViewControllerWithIdentifier(kRegisterProScene),
                                       true);
}

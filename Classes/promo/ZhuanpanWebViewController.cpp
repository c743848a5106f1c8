/*
 * Runs the lucky wheel page. It loads once with the signed query, `appV` placed before the token,
 * and sends its three markers through watch_ to sharing or login. share sets shareSent_ only when
 * share_.share returns true. The WXSuccess notification then calls getShareURL, which posts
 * kAddCountPath. The flag is cleared only if that request started. didAddCount reports failures
 * the same way the invitation page does.
 */
#include "Classes/promo/ZhuanpanWebViewController.h"

#include "Classes/common/AppNotifications.h"
#include "Classes/common/AppVersion.h"
#include "Classes/common/MainScreenRoutes.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/common/Tools.h"
#include "Classes/net/NetConnection.h"
#include "Classes/net/ServerPost.h"
#include "Classes/net/SignedQuery.h"
#include "Classes/net/SystemBusy.h"
#include "Classes/promo/WebPageMarkers.h"
#include "Classes/ui/Metrics.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/ScreenObserver.h"
#include "Platform/UIKit/Storyboard.h"

using namespace platform;

void ZhuanpanWebViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("幸运大转盘");
    view()->setBackgroundColor(Color::groupTableViewBackground());
    count = 0;
    countPro = 0;
    countLogin = 0;
    const Size screen = Screen::main().bounds().size;
    // Sized once to the screen height less the bars, with no later resize.
    WebView =
        std::make_shared<platform::WebView>(Rect{0, 0, screen.width, screen.height - Metrics::kBarsHeight});
    WebView->setDelegate(weakSelf<ZhuanpanWebViewController>());
    view()->addSubview(WebView);
    const std::string address =
        addSignedWebQuery(Config::current().webPagesBaseURL() + kPagePath, {{"appV", appShortVersion()}},
                          {"channel", "version", "appV", "token", "sign"});
    loadingHUD_ = Tools::showHUDInWindow("加载中...");
    WebView->loadRequest(HttpRequest::get(address));
    // Every WXSuccess notification reaches getShareURL, and shareSent_ filters out shares this
    // page did not start.
    observeAsScreen<ZhuanpanWebViewController>(
        sharedSelf<ZhuanpanWebViewController>(), std::string(AppNotification::WXSuccess),
        [](ZhuanpanWebViewController& page, const Notification&) { page.getShareURL(); });
}

bool ZhuanpanWebViewController::shouldStartLoadWithRequest(platform::WebView&, const HttpRequest& request,
                                                           WebNavigationType) {
    const auto weak = weakSelf<ZhuanpanWebViewController>();
    switch (luckyWheelPageMarker(request.url)) {
        case WebPageMarker::share_wechat:
            // Each of the three markers keeps its own counter, so every marker is tracked
            // separately.
            return watch_.hit(count, "share_wechat", kMarkerDelay, [weak] {
                if (const auto self = weak.lock()) self->shareWechat();
            });
        case WebPageMarker::share_circleFriends:
            return watch_.hit(countPro, "share_circleFriends", kMarkerDelay, [weak] {
                if (const auto self = weak.lock()) self->sharecircleFriends();
            });
        case WebPageMarker::isGoLogin:
            return watch_.hit(countLogin, "isGoLogin", kMarkerDelay, [weak] {
                if (const auto self = weak.lock()) self->isGoLogin();
            });
        default:
            return true;
    }
}

void ZhuanpanWebViewController::webViewDidFinishLoad(platform::WebView&) {
    hideLoadingHUD();
}

void ZhuanpanWebViewController::didFailLoadWithError(platform::WebView&, const WebError&) {
    hideLoadingHUD();
}

void ZhuanpanWebViewController::hideLoadingHUD() {
    if (const auto hud = loadingHUD_.lock()) hud->hide(true);
    loadingHUD_.reset();
}

void ZhuanpanWebViewController::shareWechat() {
    share(ShareTarget::WeChatChat);
}

void ZhuanpanWebViewController::sharecircleFriends() {
    share(ShareTarget::WeChatMoments);
}

void ZhuanpanWebViewController::share(ShareTarget target) {
    // Only a message WeChat took can come back as a success.
    if (share_.share(target, ShareSite::luckyWheel())) shareSent_ = true;
}

void ZhuanpanWebViewController::getShareURL() {
    if (!shareSent_) return;  // another screen's share
    ServerPost post{kAddCountPath};
    // Over token, channel and version.
    post.sign = Sign::v1_0;
    // Sign version 1.0, with no automatic toasts; didAddCount reports any failure itself.
    post.toasts = RequestRoad::Toasts::none;
    const bool started = ServerPost::send(
        addCount_, std::move(post), [this](const Reply& reply) { didAddCount(reply); },
        Spinner::of(*this, "加载中"));
    // If send did not start, the flag stays set, so the next WXSuccess tries again.
    if (started) shareSent_ = false;
}

void ZhuanpanWebViewController::didAddCount(const Reply& reply) {
    // A success needs no message.
    if (reply.succeeded()) return;
    // The server wants a login (a stored session it ended): the page's own way to the login.
    if (reply.failed() && reply.failure().reason == RequestFailure::Reason::sessionGone) return isGoLogin();
    // No one is logged in (the answer's `msg` is then an object, no text to show).
    if (reply.failed() && reply.failure().reason == RequestFailure::Reason::notLoggedIn) {
        return ProgressHUD::showErrorWithStatus(std::string(NetConnection::kNotLoggedIn), HUDMaskType::Black);
    }
    // The server's refusal text is shown for a refusal or a server fault; any other failure shows
    // kSystemBusy.
    const bool answered = reply.refused() || reply.failure().reason == RequestFailure::Reason::serverFault;
    ProgressHUD::showErrorWithStatus(answered ? reply.refusalText() : kSystemBusy, HUDMaskType::Black);
}

void ZhuanpanWebViewController::isGoLogin() {
    // Pushes the login screen with animation, only when the page sits in a navigation controller.
    if (const auto navigation = navigationController())
        navigation->pushViewController(
            Storyboard::named(kMainStoryboard)->instantiateViewControllerWithIdentifier(kLoginProScene),
            true);
}

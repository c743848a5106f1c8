/*
 * Runs the invitation page. viewDidLoad loads the page once with the signed query plus `appV`.
 * Marker navigations go through watch_ to shareWechat or isGoLogin. shareWechat posts for the
 * user's link, and didGetLink either opens the share panel or reports the failure. A panel tap
 * then hands the link held in share_ to one share target.
 */
#include "Classes/promo/YaoqingWebViewController.h"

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
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Storyboard.h"

using namespace platform;

void YaoqingWebViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("邀请有奖");
    view()->setBackgroundColor(Color::groupTableViewBackground());
    count = 0;
    countLogin = 0;
    // The web view is sized once, to the screen height less the bars, and no layout method resizes
    // it later.
    const Size screen = Screen::main().bounds().size;
    WebView =
        std::make_shared<platform::WebView>(Rect{0, 0, screen.width, screen.height - Metrics::kBarsHeight});
    WebView->setDelegate(weakSelf<YaoqingWebViewController>());
    view()->addSubview(WebView);
    // `appV` goes between token and sign in the query, and it is the only field the sign covers.
    const std::string address =
        addSignedWebQuery(Config::current().webPagesBaseURL() + kPagePath, {{"appV", appShortVersion()}},
                          {"channel", "version", "token", "appV", "sign"});
    loadingHUD_ = Tools::showHUDInWindow("加载中...");
    WebView->loadRequest(HttpRequest::get(address));
}

bool YaoqingWebViewController::shouldStartLoadWithRequest(platform::WebView&, const HttpRequest& request,
                                                          WebNavigationType) {
    const auto weak = weakSelf<YaoqingWebViewController>();
    switch (invitationPageMarker(request.url)) {
        case WebPageMarker::share_recommend:
            // Each marker has its own counter, and the result of watch_.hit decides whether the
            // navigation proceeds.
            return watch_.hit(count, "share_recommend", kMarkerDelay, [weak] {
                if (const auto self = weak.lock()) self->shareWechat();
            });
        case WebPageMarker::isGoLogin:
            return watch_.hit(countLogin, "isGoLogin", kMarkerDelay, [weak] {
                if (const auto self = weak.lock()) self->isGoLogin();
            });
        default:
            return true;
    }
}

void YaoqingWebViewController::webViewDidFinishLoad(platform::WebView&) {
    hideLoadingHUD();
}

void YaoqingWebViewController::didFailLoadWithError(platform::WebView&, const WebError&) {
    hideLoadingHUD();
}

void YaoqingWebViewController::hideLoadingHUD() {
    if (const auto hud = loadingHUD_.lock()) hud->hide(true);
    loadingHUD_.reset();
}

void YaoqingWebViewController::shareWechat() {
    ServerPost post{kLinkPath};
    // Over the common fields: token, channel and version.
    post.sign = Sign::v1_0;
    post.toasts = RequestRoad::Toasts::none;
    // link_ allows one request at a time; the reply comes back to didGetLink.
    ServerPost::send(
        link_, std::move(post), [this](const Reply& reply) { didGetLink(reply); },
        Spinner{"加载中", HUDMaskType::Black});
}

void YaoqingWebViewController::didGetLink(const Reply& reply) {
    if (reply.succeeded()) {
        // The whole answer is kept for shareDic(), and its `msg` text becomes the link that share_
        // sends.
        shareDic_ = reply.envelope().copy();
        share_.setLink(reply.msg().text());
        // Over the whole screen from the page's own view (whose top is under the bars), so
        // it shows whichever tab shell the page sits in.
        const auto panel = SharePanel::initWithTitle("分享到", weakSelf<SharePanelDelegate>(), "取消",
                                                     {"weixin", "weixinpengyouquan", "QQ", "qqkongjian"});
        const Size screen = Screen::main().bounds().size;
        // The y of minus the bars' height moves the panel up, so it covers the whole screen.
        panel->setFrame({0, -Metrics::kBarsHeight, screen.width, screen.height});
        view()->addSubview(panel);
        return;
    }
    // The server wants a login (a stored session it ended): the page's own way to the login.
    if (reply.failed() && reply.failure().reason == RequestFailure::Reason::sessionGone) {
        return isGoLogin();
    }
    // No one is logged in (the answer's `msg` is then an object, no text to show).
    if (reply.failed() && reply.failure().reason == RequestFailure::Reason::notLoggedIn) {
        return ProgressHUD::showErrorWithStatus(std::string(NetConnection::kNotLoggedIn), HUDMaskType::Black);
    }
    // The server's refusal text is shown when it refused or reported a server fault. Any other
    // failure reason shows kSystemBusy instead.
    const bool answered = reply.refused() || reply.failure().reason == RequestFailure::Reason::serverFault;
    ProgressHUD::showErrorWithStatus(answered ? reply.refusalText() : kSystemBusy, HUDMaskType::Black);
}

void YaoqingWebViewController::didClickOnShareButtonIndex(int64_t index) {
    // Index 0 shares to WeChat chat, 1 to the moments and 2 to QQ. Any other index, including 3,
    // does nothing.
    switch (index) {
        case 0:
            share_.share(ShareTarget::WeChatChat, ShareSite::invitation());
            return;
        case 1:
            share_.share(ShareTarget::WeChatMoments, ShareSite::invitation());
            return;
        case 2:
            share_.share(ShareTarget::QQ, ShareSite::invitation());
            return;
        default:
            return;  // the QQ zone sends nothing
    }
}

void YaoqingWebViewController::isGoLogin() {
    if (const auto navigation = navigationController())
        navigation->pushViewController(
            Storyboard::named(kMainStoryboard)->instantiateViewControllerWithIdentifier(kLoginProScene),
            true);
}

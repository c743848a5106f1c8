#pragma once

#include <memory>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/HandOffWatch.h"
#include "Classes/net/RequestScope.h"
#include "Classes/promo/LinkShare.h"
#include "Classes/ui/SharePanel.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/TextHUD.h"
#include "Platform/UIKit/WebView.h"

class Reply;

// The invitation page (邀请有奖): the web pages' "prom/recommend.htm" with the signed web-page
// query (with `appV`), loaded once, from which the user passes an invitation link to friends.
//
// The page asks through its markers: "#share_recommend" asks the server for the user's
// invitation link and offers it in the share panel (WeChat chat, the moments, QQ; the QQ zone
// item sends nothing), "#isGoLogin" opens the login. A marker acts 0.5 s after its first hit
// while the page goes on loading, and at once on a later hit, which is refused (a run still
// pending is cancelled, so two quick hits act once). One link request at a time; a panel item
// tapped while no link is held asks for it again and sends nothing.
class YaoqingWebViewController : public BaseViewController,
                                 public platform::WebViewDelegate,
                                 public SharePanelDelegate {
public:
    static constexpr const char* kPagePath = "prom/recommend.htm";
    static constexpr const char* kLinkPath = "prom/promRegister_url.htm";
    static constexpr platform::Duration kMarkerDelay = std::chrono::milliseconds(500);

    void viewDidLoad() override;

    bool shouldStartLoadWithRequest(platform::WebView& webView, const platform::HttpRequest& request,
                                    platform::WebNavigationType type) override;
    void webViewDidFinishLoad(platform::WebView& webView) override;
    void didFailLoadWithError(platform::WebView& webView, const platform::WebError& error) override;

    // The markers' actions: ask for the link (then the panel), open the login.
    void shareWechat();
    void isGoLogin();

    // SharePanelDelegate: 0 WeChat chat, 1 the moments, 2 QQ, 3 the QQ zone (nothing).
    void didClickOnShareButtonIndex(int64_t index) override;

    // The last good link answer (null until one came); its `msg` is the link.
    const platform::Value& shareDic() const { return shareDic_; }

private:
    void didGetLink(const Reply& reply);
    void hideLoadingHUD();

    std::shared_ptr<platform::WebView> WebView;
    std::weak_ptr<platform::TextHUD> loadingHUD_;
    HandOffWatch watch_;
    int count = 0;
    int countLogin = 0;
    platform::Value shareDic_;
    LinkShare share_{[this] { shareWechat(); }};
    RequestScope link_{RequestScope::Policy::oneAtATime};
};

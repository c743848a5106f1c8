#pragma once

#include <memory>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/HandOffWatch.h"
#include "Classes/net/RequestScope.h"
#include "Classes/promo/LinkShare.h"
#include "Platform/UIKit/TextHUD.h"
#include "Platform/UIKit/WebView.h"

class Reply;

// The lucky wheel (幸运大转盘): the web pages' "prom/lotteryDaily.htm" with the signed web-page
// query (with `appV`), loaded once. The page draws the prizes; the app acts on its markers:
// "#share_wechat" sends the lucky wheel's message to a WeChat chat, "#share_circleFriends" to
// the moments, "#isGoLogin" opens the login (0.5 s after a first hit while the page goes on
// loading, at once on a later hit, which is refused; two quick hits act once).
//
// A WeChat share that this page sent and that WeChat reports as done (`WXSuccess`) earns an
// extra chance: the page posts "lottery/addCount.htm" once for it. Share successes of other
// screens earn nothing here.
class ZhuanpanWebViewController : public BaseViewController, public platform::WebViewDelegate {
public:
    static constexpr const char* kPagePath = "prom/lotteryDaily.htm";
    static constexpr const char* kAddCountPath = "lottery/addCount.htm";
    static constexpr platform::Duration kMarkerDelay = std::chrono::milliseconds(500);

    void viewDidLoad() override;

    bool shouldStartLoadWithRequest(platform::WebView& webView, const platform::HttpRequest& request,
                                    platform::WebNavigationType type) override;
    void webViewDidFinishLoad(platform::WebView& webView) override;
    void didFailLoadWithError(platform::WebView& webView, const platform::WebError& error) override;

    // The markers' actions.
    void shareWechat();
    void sharecircleFriends();
    void isGoLogin();
    // On `WXSuccess`: the extra chance, when the share was this page's.
    void getShareURL();

    // Whether a share of this page waits for WeChat's answer.
    bool awaitsShareResult() const { return shareSent_; }

private:
    void share(ShareTarget target);
    void didAddCount(const Reply& reply);
    void hideLoadingHUD();

    std::shared_ptr<platform::WebView> WebView;
    std::weak_ptr<platform::TextHUD> loadingHUD_;
    HandOffWatch watch_;
    int count = 0;
    int countPro = 0;
    int countLogin = 0;
    bool shareSent_ = false;
    LinkShare share_{ShareSite::luckyWheelLink()};
    RequestScope addCount_{RequestScope::Policy::oneAtATime};
};

#pragma once

#include <memory>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/HandOffWatch.h"
#include "Platform/UIKit/TextHUD.h"
#include "Platform/UIKit/WebView.h"

// The newcomer guide (新手攻略): the web pages' "prom/register.htm" with the signed web-page
// query, loaded once. Its "#isGoRegist" marker opens the registration, 0.5 s after the first
// hit and at once on a later one (which is refused; a run still pending is cancelled).
class RuleWebViewController : public BaseViewController, public platform::WebViewDelegate {
public:
    static constexpr platform::Duration kMarkerDelay = std::chrono::milliseconds(500);

    void viewDidLoad() override;

    bool shouldStartLoadWithRequest(platform::WebView& webView, const platform::HttpRequest& request,
                                    platform::WebNavigationType type) override;
    void webViewDidFinishLoad(platform::WebView& webView) override;
    void didFailLoadWithError(platform::WebView& webView, const platform::WebError& error) override;

    // The marker's action: the registration screen.
    void isGoRegist();

private:
    void hideLoadingHUD();

    std::shared_ptr<platform::WebView> WebView;
    std::weak_ptr<platform::TextHUD> loadingHUD_;
    HandOffWatch watch_;
    int count = 0;
};

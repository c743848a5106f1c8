#pragma once

#include <memory>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/HandOffWatch.h"
#include "Platform/UIKit/TextHUD.h"
#include "Platform/UIKit/View.h"
#include "Platform/UIKit/WebView.h"

// The activity page: a platform web page (a banner's, the claim's activity introduction, the
// activity centre's) loaded with the signed web-page query, or an outside page (`IsRegister`,
// such as the charity shop) loaded as it is. Loaded again on every appearance, each time with
// the token stored then, except the unlock's going away, which leaves the page as it was. The
// title is the caller's `titles`, whatever the page loads.
//
// The page asks the app to act through markers (WebPageMarkers.h): "#isGoRegist" asks the
// home page for the registration, "goToIosFunction" (outside pages) leaves for a new tab
// shell, "#objcFn_toInvestList" (platform pages) for a new tab shell on 理财. The counted
// markers act 0.5 s after their first hit while the page goes on loading, and at once on a
// later hit, which is refused (a run still pending is cancelled, so they act once).
class WapActiveViewController : public BaseViewController, public platform::WebViewDelegate {
public:
    static constexpr platform::Duration kMarkerDelay = std::chrono::milliseconds(500);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;

    bool shouldStartLoadWithRequest(platform::WebView& webView, const platform::HttpRequest& request,
                                    platform::WebNavigationType type) override;
    void webViewDidFinishLoad(platform::WebView& webView) override;
    void didFailLoadWithError(platform::WebView& webView, const platform::WebError& error) override;

    // The markers' actions.
    void isGoRegist();
    void pushHome();
    void objcFn_toInvestList();
    // The login view's action.
    void loginAction();

    std::string urlStr;
    std::string titles;
    bool IsRegister = false;
    void setIsRegister(bool value) { IsRegister = value; }

    // The address last loaded (with its query).
    const std::string& tmpUrl() const { return tmpUrl_; }

private:
    void startLoad();
    void hideLoadingHUD();

    std::shared_ptr<platform::WebView> activeWebView;
    std::shared_ptr<platform::View> loginVIew;
    std::weak_ptr<platform::TextHUD> loadingHUD_;
    std::string tmpUrl_;
    HandOffWatch watch_;
    int count = 0;
    int countRegist = 0;
};

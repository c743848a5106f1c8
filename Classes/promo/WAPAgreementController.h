#pragma once

#include <memory>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Platform/UIKit/TextHUD.h"
#include "Platform/UIKit/WebView.h"

// A contract page ("合同协议"): the full address the caller built, requested once by POST
// with the certificate checked like any other load; every navigation inside the page is
// allowed. The caller's title is kept but not shown.
class WAPAgreementController : public BaseViewController, public platform::WebViewDelegate {
public:
    static std::shared_ptr<WAPAgreementController> initWithUrlStr(std::string urlStr, std::string title);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    void webViewDidFinishLoad(platform::WebView& webView) override;
    void didFailLoadWithError(platform::WebView& webView, const platform::WebError& error) override;

    std::string urlStr;
    std::string currentTitle;

private:
    void hideLoadingHUD();

    std::shared_ptr<platform::WebView> currentWebView;
    std::weak_ptr<platform::TextHUD> loadingHUD_;
};

#pragma once

#include <memory>

#include "Classes/common/BaseViewController.h"
#include "Platform/UIKit/TextHUD.h"
#include "Platform/UIKit/WebView.h"

// The red-packet activity's rules (活动详情): the web pages' "prom/redPacket.htm" with the signed
// web-page query, under the window spinner until the page has loaded or failed. Every
// navigation inside the page is allowed.
class HongBaoDetailWebViewController : public BaseViewController, public platform::WebViewDelegate {
public:
    void viewDidLoad() override;

    void webViewDidFinishLoad(platform::WebView& webView) override;
    void didFailLoadWithError(platform::WebView& webView, const platform::WebError& error) override;

private:
    void hideLoadingHUD();

    std::shared_ptr<platform::WebView> WebView;
    std::weak_ptr<platform::TextHUD> loadingHUD_;
};

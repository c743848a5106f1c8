#pragma once

#include <memory>

#include "Classes/common/BaseViewController.h"
#include "Platform/UIKit/TextHUD.h"
#include "Platform/UIKit/WebView.h"

// The platform's Weibo page (关注微博): the address of the "weiboPageURL" setting, loaded by
// GET; every navigation inside it is allowed.
class WeiboGZViewController : public BaseViewController, public platform::WebViewDelegate {
public:
    static constexpr const char* kWeiboPageSetting = "weiboPageURL";

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    void webViewDidFinishLoad(platform::WebView& webView) override;
    void didFailLoadWithError(platform::WebView& webView, const platform::WebError& error) override;

private:
    void hideLoadingHUD();

    std::shared_ptr<platform::WebView> currentWebView;
    std::weak_ptr<platform::TextHUD> loadingHUD_;
};

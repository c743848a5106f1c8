#pragma once

#include <memory>
#include <string>

#include "Classes/wealth/JJBTransferGate.h"
#include "Platform/UIKit/TextHUD.h"
#include "Platform/UIKit/ViewController.h"
#include "Platform/UIKit/WebView.h"

// 鲸鲸宝 as a product ("鲸鲸宝"): the platform's web page about it, loaded once from the web
// pages' address with no query, and the transfer gate's buttons in style B, behind a login
// check: without a stored login token a tap opens the login page and asks nothing. Opened by
// the home page's wealth-tool row and the hot list's first row; takes nothing.
class JJBDetailViewController : public platform::ViewController, public platform::WebViewDelegate {
public:
    static constexpr const char* kPagePath = "com/toJjbDetailApp.htm";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    platform::StatusBarStyle preferredStatusBarStyle() const override;

    void startLoad();
    void enterBtnClick();
    void outBtnClick();

    // WebViewDelegate
    void webViewDidFinishLoad(platform::WebView& webView) override;
    void didFailLoadWithError(platform::WebView& webView, const platform::WebError& error) override;

private:
    void hideLoadingHUD();
    platform::Rect webViewFrame();

    std::shared_ptr<platform::WebView> activeWebView;
    std::string tmpUrl;
    JJBTransferGate gate{JJBTransferGate::Style::B};  // enterBtn, outBtn, mDic
    std::weak_ptr<platform::TextHUD> loadingHUD_;
};

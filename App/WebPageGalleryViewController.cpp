/*
 * A view controller that shows a page under the configured web pages base URL in a web view
 * filling its view, and titles itself with the page's document title once it loads.
 */
#include "App/WebPageGalleryViewController.h"

#include "Platform/Foundation/Config.h"
#include "Platform/UIKit/Storyboard.h"

using namespace platform;

void WebPageGalleryViewController::registerScene() {
    // The factory lets the scene be created by its storyboard and identifier.
    Storyboard::registerScene(kStoryboard, kIdentifier,
                              [] { return std::make_shared<WebPageGalleryViewController>(); });
}

void WebPageGalleryViewController::viewDidLoad() {
    setTitle("网页");
    webView_ = std::make_shared<WebView>(view()->bounds());
    webView_->setDelegate(weakSelf<WebViewDelegate>());
    view()->addSubview(webView_);
    webView_->loadRequest(HttpRequest::get(Config::current().webPagesBaseURL() + kPagePath));
}

void WebPageGalleryViewController::viewDidLayoutSubviews() {
    webView_->setFrame(view()->bounds());
}

void WebPageGalleryViewController::webViewDidFinishLoad(WebView& webView) {
    setTitle(webView.stringByEvaluatingJavaScriptFromString("document.title"));
}

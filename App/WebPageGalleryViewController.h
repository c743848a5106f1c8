#pragma once

#include <memory>

#include "Platform/UIKit/ViewController.h"
#include "Platform/UIKit/WebView.h"

// A debug screen for the tour's snapshots: the platform's web view showing the newcomer page
// of the web pages' address, titled by the page. Not part of the shipped client.
class WebPageGalleryViewController : public platform::ViewController, public platform::WebViewDelegate {
public:
    static constexpr const char* kStoryboard = "Gallery";
    static constexpr const char* kIdentifier = "WebPage";
    // The page shown, relative to the configured web pages' address.
    static constexpr const char* kPagePath = "prom/register.htm";

    // Registers the screen as the scene "WebPage" of the storyboard "Gallery", where the tour
    // opens it; called by the tour before it starts the client.
    static void registerScene();

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void webViewDidFinishLoad(platform::WebView& webView) override;

    const std::shared_ptr<platform::WebView>& webView() const { return webView_; }

private:
    std::shared_ptr<platform::WebView> webView_;
};

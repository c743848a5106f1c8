#pragma once

// WebView: the platform's web view, a small headless page engine.
//
// It loads a page (GET, or POST with form fields) through HttpClient::shared() — so
// certificates and host names are always checked — reads it with the HTML subset of
// HtmlDocument and lays it out as ordinary views (labels, buttons, text fields) inside its
// scroll view. The renderer paints those views like any others, and tests and the tour tap
// links and submit buttons and type into fields through ScreenDriver, by the texts they show.
//
//     class CashierScreen : public ViewController, public WebViewDelegate {
//         void viewDidLoad() override {
//             webView = std::make_shared<WebView>(view()->bounds());
//             webView->setDelegate(weakSelf<WebViewDelegate>());
//             view()->addSubview(webView);
//             webView->loadRequest(HttpRequest::get(escapeWebAddress(address)));
//         }
//         bool shouldStartLoadWithRequest(WebView&, const HttpRequest& request,
//                                         WebNavigationType type) override {
//             return request.url.find("/pay/return_url.htm") == std::string::npos;  // watch
//         }
//         void webViewDidFinishLoad(WebView& web) override {
//             setTitle(web.stringByEvaluatingJavaScriptFromString("document.title"));
//         }
//         void didFailLoadWithError(WebView&, const WebError& error) override { ... }
//     };
//
// Contracts:
// - Every navigation is put to the delegate's shouldStartLoadWithRequest before anything is
//   fetched: loadRequest / loadHTMLString (type Other), a tapped link (LinkClicked), a
//   submitted form (FormSubmitted), goBack / goForward (BackForward), reload (Reload), each
//   redirect hop and the page's meta refresh (Other). The request holds the absolute address
//   (a GET form's fields already in its query; a POST form's in `fields`).
// - A refused navigation reports nothing more. An allowed one that fetches reports
//   webViewDidStartLoad, then exactly one of webViewDidFinishLoad (the page shows) or
//   didFailLoadWithError (the page shown before stays) — unless it ends quietly first: replaced
//   by a newer navigation (its late answer is dropped), stopped by stopLoading(), or one of
//   its redirects refused by the delegate.
// - Redirects are never followed on their own: each Location is asked of the delegate (type
//   Other), at most kMaxRedirects in a row, always as a GET without the form's fields. A
//   redirect to anything but an https address (plain http, "sms:", an app's scheme) is not
//   asked and not followed: the load fails with BadAddress.
// - Fragment-only targets on the shown page are asked but not fetched (the address changes,
//   nothing is reported). Addresses of other schemes ("tel:", an app's scheme) are asked, then
//   handed to Application::openURL: only a user's tap on a link or a form, or the app's own
//   loadRequest, gets there; a page's redirect or refresh never does.
// - A meta refresh navigates after its delay (at most a day) on the main RunLoop; it is
//   dropped when another navigation starts, the page changes or loading is stopped, and when
//   it points at anything but an http(s) address.
// - A form POST is never sent again on its own: going back, forward or reloading to a page that
//   a POST brought shows the page kept in memory instead.
// - While a POST is in flight (the load it started, through its redirects, until a page shows or
//   the load ends), no other navigation replaces it: taps on the page's links and submit buttons,
//   loadRequest, loadHTMLString, reload, back and forward are ignored (nothing asked, nothing
//   reported). Only stopLoading() ends it. So a user's impatient taps send one POST.
// - A load that sent a POST tells the delegate formPostDidEnd once, just before its own end
//   (finish, failure, or a quiet end): answered, failed before it went out, or an unknown outcome.
//   An answer of HTTP 500 or above to it or to one of its redirects fails the load (ServerError):
//   the page shown before stays, never a blank page for a payment the server may have taken.
// - Nothing of a page (address, body, fields) is logged or written to disk. Page text is shown
//   as text only. A page over kMaxPageBytes (fetched or given as a string) is not read: its load
//   finishes showing only the message kPageTooLarge.
// - Everything runs on the main RunLoop; the delegate is held weakly and may be absent.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/RunLoop.h"
#include "Platform/Net/HttpMessages.h"
#include "Platform/UIKit/HtmlDocument.h"
#include "Platform/UIKit/ScrollView.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/View.h"
#include "Platform/UIKit/WebAddress.h"

namespace platform {

class WebView;

// Why a navigation is about to load.
enum class WebNavigationType { LinkClicked, FormSubmitted, BackForward, Reload, Other };

const char* webNavigationTypeName(WebNavigationType type);

// Why a load failed. The page shown before stays.
struct WebError {
    enum class Code {
        Timeout,           // the server did not answer in time
        Connection,        // no route, refused, reset, nothing received
        Tls,               // the certificate or host name did not check out
        BadAddress,        // not an address that can be loaded
        TooManyRedirects,  // more than WebView::kMaxRedirects redirects in a row
        ServerError,       // a POST's load was answered with HTTP 500 or above
    };
    Code code = Code::Connection;
    std::string text;  // for diagnostics; never holds the address's query or the page

    static Code codeFor(HttpError error);
};

// How a POST the web view sent ended (a page's form, or a POST given to loadRequest). The server
// may have acted on it unless it was not sent.
struct FormPostOutcome {
    enum class Kind {
        Answered,  // an answer came and the load ended on it (a page, or a redirect the delegate refused)
        NotSent,   // it failed before anything of it went out: the server never saw it
        Unknown,   // it went out and no usable answer ended the load: no answer in time, the
                   // connection lost, HTTP 500 or above, a redirect that cannot be followed, the
                   // load stopped
    };
    Kind kind = Kind::Unknown;
    int status = 0;  // the HTTP status of the last answer the load received; 0 when none came
};

// What a screen hears of its web view. Every member is optional: by default every navigation
// is allowed.
class WebViewDelegate {
public:
    virtual ~WebViewDelegate() = default;
    virtual bool shouldStartLoadWithRequest(WebView& webView, const HttpRequest& request,
                                            WebNavigationType type) {
        (void)webView, (void)request, (void)type;
        return true;
    }
    virtual void webViewDidStartLoad(WebView& webView) { (void)webView; }
    virtual void webViewDidFinishLoad(WebView& webView) { (void)webView; }
    virtual void didFailLoadWithError(WebView& webView, const WebError& error) { (void)webView, (void)error; }
    // How the POST of the load ending now ended, just before its finish or failure is reported.
    virtual void formPostDidEnd(WebView& webView, const FormPostOutcome& outcome) {
        (void)webView, (void)outcome;
    }
};

class WebView : public View {
public:
    // Redirects followed in a row before a load fails with TooManyRedirects.
    static constexpr int kMaxRedirects = 10;
    // The largest page shown. A page is read and laid out at once on the main loop, and a
    // cashier or activity page is tens of kilobytes: a larger one shows kPageTooLarge instead.
    static constexpr size_t kMaxPageBytes = 1024 * 1024;
    static constexpr const char* kPageTooLarge = "页面过大，无法显示";

    WebView();
    explicit WebView(const Rect& frame);
    ~WebView() override;

    void setDelegate(std::weak_ptr<WebViewDelegate> delegate) { delegate_ = std::move(delegate); }
    std::shared_ptr<WebViewDelegate> delegate() const { return delegate_.lock(); }

    // --- Loading ---
    // Loads an absolute http(s) address (GET, or POST with its fields as the form body). The
    // request's timeout applies to each fetch. Relative or unusable addresses fail with
    // BadAddress; other schemes go to Application::openURL once allowed.
    void loadRequest(HttpRequest request);
    // Shows `html` as if loaded from `baseURL` (its links and forms resolve against it).
    void loadHTMLString(const std::string& html, const std::string& baseURL);
    // Ends the load in progress quietly and drops a pending meta refresh.
    void stopLoading();
    void reload();
    void goBack();
    void goForward();
    bool canGoBack() const;
    bool canGoForward() const;
    bool isLoading() const { return load_.has_value(); }
    // A POST is in flight: every other navigation is ignored until its load ends.
    bool isPostingForm() const { return load_ && load_->postsForm; }

    // --- The page shown ---
    // The request of the page shown (its final address after redirects); a default request
    // before any page.
    const HttpRequest& request() const;
    // The page's title ("" before any page).
    std::string title() const { return document_ ? document_->title : std::string(); }
    // "document.title" gives the title; any other script gives "" (no script runs).
    std::string stringByEvaluatingJavaScriptFromString(const std::string& script) const;
    // The page as read (null before any page).
    std::shared_ptr<const HtmlDocument> document() const { return document_; }
    // The scroll view holding the page's views.
    const std::shared_ptr<ScrollView>& scrollView() const { return scrollView_; }
    // The first view of each block of the page, in page order (where a heading sits).
    const std::vector<std::shared_ptr<View>>& blockViews() const { return blockViews_; }

    void layoutSubviews() override;

private:
    struct HistoryEntry {
        HttpRequest request;
        // Kept for pages a POST or an HTML string brought: shown again instead of fetched.
        std::shared_ptr<const HtmlDocument> kept;
    };
    struct Load {
        HttpRequest request;
        WebNavigationType type = WebNavigationType::Other;
        std::optional<size_t> historyIndex;  // back, forward and reload: the entry it shows
        std::shared_ptr<const HtmlDocument> kept;
        int redirects = 0;
        // The load sends a POST: how it ended is told when the load ends.
        bool postsForm = false;
        bool postWentOut = false;
        int lastStatus = 0;  // of the last answer received; 0 before any
    };
    class FieldLimiter;

    void navigate(HttpRequest request, WebNavigationType type, std::optional<size_t> historyIndex = {},
                  std::shared_ptr<const HtmlDocument> kept = nullptr);
    bool ask(const HttpRequest& request, WebNavigationType type);
    void start(Load load);
    void fetch();
    void answered(uint64_t generation, const HttpResponse& response);
    void commit(std::shared_ptr<const HtmlDocument> document);
    void fail(WebError error);
    void endQuietly();
    // What an answer, or its absence, says of the POST the load sent.
    void noteAnswer(const HttpResponse& response);
    // The POST's part of a load's end: the outcome told to the delegate.
    void tellPostEnded(const Load& load, bool failed);
    bool failsAsServerError(const HttpResponse& response) const;
    void show(std::shared_ptr<const HtmlDocument> document);
    void renderPage();
    void scheduleRefresh();
    void followLink(const HtmlItem& link);
    void submit(const HtmlItem& submitter);
    std::shared_ptr<WebView> self();

    std::weak_ptr<WebViewDelegate> delegate_;
    std::shared_ptr<ScrollView> scrollView_;
    std::shared_ptr<View> content_;
    std::shared_ptr<FieldLimiter> limiter_;
    std::shared_ptr<const HtmlDocument> document_;
    std::map<const HtmlItem*, std::shared_ptr<TextField>> fields_;
    std::vector<std::shared_ptr<View>> blockViews_;
    double renderedWidth_ = -1;

    std::vector<HistoryEntry> history_;
    size_t index_ = 0;  // of the entry shown, when history_ is not empty
    std::optional<Load> load_;
    uint64_t generation_ = 0;  // moves on with every load started, ended or replaced
    ScopedTimer refresh_;
    ScopedTimer keptCommit_;
};

}  // namespace platform

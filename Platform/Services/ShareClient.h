#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Foundation/RunLoop.h"
#include "Platform/Services/RecordedCalls.h"
#include "Platform/Services/WebPageMessage.h"

namespace platform::services {

// The scheme of a URL ("wb123://response" gives "wb123"), or the empty text when it has none.
std::string_view urlSchemeOf(std::string_view url);
// Schemes compare without regard to letter case.
bool sameUrlScheme(std::string_view a, std::string_view b);

// What the WeChat, QQ and Weibo stand-ins share: registration with an app id, the "is the
// app installed" answer, the record of handed-over messages, recognising the app's return
// URLs by scheme, and delivering the answer to a share to the delegate on the main RunLoop.
//
// The outside app is played by the test (or the desktop program): after a send, it answers
// the pending request with answerLastRequest(), and the response reaches the delegate from the
// main RunLoop, as it would when the outside app hands control back. The delegate is held
// weakly; a delegate gone by then receives nothing.
template <class Delegate, class Response, class Scene, void (Delegate::*Callback)(const Response&)>
class ShareClient : public RecordedCalls {
public:
    using Sent = SentShare<Scene>;

    // The app's own return URLs carry this prefix followed by the app id.
    explicit ShareClient(std::string schemePrefix) : schemePrefix_(std::move(schemePrefix)) {}

    // Registers the app id (an empty id registers nothing) and, when given, the delegate that
    // receives responses. Returns whether the app is now registered.
    bool registerApp(std::string appId, std::weak_ptr<Delegate> delegate = {}) {
        record("registerApp");
        if (appId.empty()) return false;
        appId_ = std::move(appId);
        if (!delegate.expired()) delegate_ = std::move(delegate);
        return true;
    }
    bool isRegistered() const { return !appId_.empty(); }
    const std::string& appId() const { return appId_; }
    // The scheme of the URLs by which the outside app returns to this app; empty until
    // registered.
    std::string urlScheme() const { return appId_.empty() ? std::string() : schemePrefix_ + appId_; }

    // Whether the outside app is on the device. True unless a test says otherwise.
    bool isAppInstalled() const { return installed_; }
    void setAppInstalled(bool installed) { installed_ = installed; }

    // Switches to the outside app (to follow an account there); false when it is missing.
    bool openApp() {
        record("openApp");
        if (!installed_) return false;
        ++appOpenCount_;
        return true;
    }
    int appOpenCount() const { return appOpenCount_; }

    // An incoming URL: true when it is one of this client's return URLs (by scheme). A
    // delegate given with an own URL becomes the one that receives responses.
    bool handleOpenURL(std::string_view url, std::weak_ptr<Delegate> delegate = {}) {
        record("handleOpenURL");
        if (!isOwnURL(url)) return false;
        handledURLs_.emplace_back(url);
        if (!delegate.expired()) delegate_ = std::move(delegate);
        return true;
    }
    bool isOwnURL(std::string_view url) const {
        return isRegistered() && sameUrlScheme(urlSchemeOf(url), urlScheme());
    }
    const std::vector<std::string>& handledURLs() const { return handledURLs_; }

    void setDelegate(std::weak_ptr<Delegate> delegate) { delegate_ = std::move(delegate); }

    // Every message handed to the outside app, oldest first.
    const std::vector<Sent>& sentMessages() const { return sent_; }
    // A message was handed over and not answered yet.
    bool hasPendingRequest() const { return pending_; }

    // The outside app answers the last message handed over. False (and nothing delivered)
    // when no message waits for an answer.
    bool answerLastRequest(Response response) {
        if (!pending_) return false;
        pending_ = false;
        deliverResponse(std::move(response));
        return true;
    }
    // A response the outside app sends without a pending message (an authorisation, say).
    void deliverResponse(Response response) {
        responses_.push_back(response);
        RunLoop::main().post([delegate = delegate_, response = std::move(response)] {
            if (auto target = delegate.lock()) ((*target).*Callback)(response);
        });
    }
    // Every response delivered or on its way, oldest first.
    const std::vector<Response>& responses() const { return responses_; }

protected:
    // Hands a message to the outside app: only when registered and installed, as the real
    // client refuses otherwise.
    bool handOver(WebPageMessage message, Scene scene) {
        record("send");
        if (!isRegistered() || !installed_) return false;
        sent_.push_back(Sent{std::move(message), scene});
        pending_ = true;
        return true;
    }

private:
    std::string schemePrefix_;
    std::string appId_;
    std::weak_ptr<Delegate> delegate_;
    bool installed_ = true;
    bool pending_ = false;
    int appOpenCount_ = 0;
    std::vector<std::string> handledURLs_;
    std::vector<Sent> sent_;
    std::vector<Response> responses_;
};

}  // namespace platform::services

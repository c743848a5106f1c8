#pragma once

#include <string>

#include "Platform/Foundation/Value.h"
#include "Platform/Services/ShareClient.h"

namespace platform::services {

// Weibo has one place to send to: a post on the user's timeline.
enum class WeiboScene { Post = 0 };

// The answer of Weibo: to a message, to an authorisation or to a payment. A message's answer
// may carry an authorisation part (user id and access token) as well.
struct WeiboResponse {
    enum class Kind { SendMessage, Authorize, Payment };
    static constexpr int Success = 0;
    static constexpr int UserCancelled = -1;
    static constexpr int SendFailed = -2;
    static constexpr int AuthDenied = -3;

    Kind kind = Kind::SendMessage;
    int statusCode = Success;
    std::string userId;
    std::string accessToken;
    Value userInfo;
    Value requestUserInfo;
    std::string payStatusCode;
    std::string payStatusMessage;
};

class WeiboDelegate {
public:
    virtual ~WeiboDelegate() = default;
    virtual void didReceiveWeiboResponse(const WeiboResponse&) {}
};

// Stand-in for the Weibo share client; its return scheme is "wb" followed by the app key.
class WeiboClient
    : public ShareClient<WeiboDelegate, WeiboResponse, WeiboScene, &WeiboDelegate::didReceiveWeiboResponse> {
public:
    WeiboClient() : ShareClient("wb") {}

    static WeiboClient& shared();

    void enableDebugMode(bool enabled) {
        record("enableDebugMode");
        debugMode_ = enabled;
    }
    bool isDebugMode() const { return debugMode_; }

    // Posts the message (its text with the web page attached); false when it could not be
    // handed over.
    bool sendWebPage(WebPageMessage message) { return handOver(std::move(message), WeiboScene::Post); }

    using ShareClient::answerLastRequest;
    bool answerLastRequest(int statusCode) {
        WeiboResponse response;
        response.statusCode = statusCode;
        return answerLastRequest(std::move(response));
    }

private:
    bool debugMode_ = false;
};

}  // namespace platform::services

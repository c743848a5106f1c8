#pragma once

#include <string>

#include "Platform/Services/ShareClient.h"

namespace platform::services {

// Where a WeChat message goes: a chat with a friend, or the user's moments.
enum class WeChatScene { Session = 0, Timeline = 1 };

// The answer of WeChat to a message the app handed over.
struct WeChatResponse {
    static constexpr int Success = 0;
    static constexpr int Failed = -1;
    static constexpr int UserCancelled = -2;
    static constexpr int SendFailed = -3;

    int errorCode = Success;
    std::string errorText;
};

class WeChatDelegate {
public:
    virtual ~WeChatDelegate() = default;
    virtual void onResp(const WeChatResponse&) {}
};

// Stand-in for the WeChat share client. Its return URLs use the app id itself as scheme
// (WeChat app ids already start with "wx").
class WeChatClient
    : public ShareClient<WeChatDelegate, WeChatResponse, WeChatScene, &WeChatDelegate::onResp> {
public:
    WeChatClient() : ShareClient("") {}

    // The process-wide client; tests get a fresh one per test.
    static WeChatClient& shared();

    // Sends a web-page message (a rich message, not text only); false when it could not be
    // handed over (not registered, WeChat missing).
    bool sendWebPage(WebPageMessage message, WeChatScene scene) {
        return handOver(std::move(message), scene);
    }

    using ShareClient::answerLastRequest;
    bool answerLastRequest(int errorCode) { return answerLastRequest(WeChatResponse{errorCode, {}}); }
};

}  // namespace platform::services

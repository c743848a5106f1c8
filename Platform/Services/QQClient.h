#pragma once

#include <string>
#include <string_view>

#include "Platform/Services/ShareClient.h"

namespace platform::services {

// Where a QQ message goes: a chat with a friend, or the user's QQ zone.
enum class QQScene { Friend = 0, Zone = 1 };

// The answer of QQ to a message the app handed over: "0" sent, "-4" cancelled by the user.
struct QQResponse {
    std::string result;
    std::string errorDescription;
};

class QQDelegate {
public:
    virtual ~QQDelegate() = default;
    virtual void onResp(const QQResponse&) {}
};

// Stand-in for the QQ share client and its authorisation client, which share the return
// scheme "tencent" followed by the app id.
class QQClient : public ShareClient<QQDelegate, QQResponse, QQScene, &QQDelegate::onResp> {
public:
    QQClient() : ShareClient("tencent") {}

    static QQClient& shared();

    // Sends a news message (the web page); false when it could not be handed over.
    bool sendWebPage(WebPageMessage message, QQScene scene) { return handOver(std::move(message), scene); }

    // The authorisation client's URL handler: true for this app's return URLs.
    bool handleAuthOpenURL(std::string_view url) {
        record("handleAuthOpenURL");
        return isOwnURL(url);
    }

    using ShareClient::answerLastRequest;
    bool answerLastRequest(std::string result) {
        return answerLastRequest(QQResponse{std::move(result), {}});
    }
};

}  // namespace platform::services

#include "Classes/net/NetConnection.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "Classes/net/RequestParameters.h"
#include "Classes/net/ResponseEnvelope.h"
#include "Classes/shell/SessionKeys.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/Net/FormEncoding.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Net/Reachability.h"
#include "Platform/UIKit/Banner.h"

using platform::HttpResponse;
using platform::Value;
using platform::ValueRef;

namespace {

// A request ready to go: the network banner checked, the common parameters added, and, when
// there is no token to send, a default token asked for at the same time so that the requests
// after this one carry it.
struct PreparedPost {
    std::string address;
    platform::FormFields fields;
};

PreparedPost prepare(const std::string& path, const Value& params, RequestParameters::Version version) {
    NetConnection::checkNetWorkConnectnet();
    const Value fields = RequestParameters::complete(path, params, version);
    if (!fields.contains("token")) NetConnection::getTokenCallback([](const ApiResult&) {});
    PreparedPost post{RequestParameters::address(path), RequestParameters::formFields(fields)};
    platform::Log::debugRequest(post.address, fields);
    return post;
}

// The requests that move money: each must reach the server at most once, so the transport
// never sends one again by itself.
bool movesMoney(std::string_view path) {
    static constexpr std::string_view kPaths[] = {"claim/payCommit.htm", "pay/recharge.htm",
                                                  "pay/withdrawToLianLian.htm"};
    return std::find(std::begin(kPaths), std::end(kPaths), path) != std::end(kPaths);
}

// The answer when it passed the envelope, after the transport has done what the envelope asks
// (toast, local logout); nothing otherwise.
std::optional<Value> judged(const std::string& path, const HttpResponse& response) {
    if (!response.answered()) {
        platform::Log::warning("POST " + path + " failed: " + platform::httpErrorName(response.error));
        ResponseEnvelope::showTransportFailure();
        return std::nullopt;
    }
    ResponseEnvelope::Judgement judgement = ResponseEnvelope::judge(response.body);
    if (judgement.outcome == ResponseEnvelope::Outcome::unreadable) {
        platform::Log::warning("POST " + path + ": the answer (HTTP " + std::to_string(response.status) +
                               ") is no JSON object");
    }
    if (!ResponseEnvelope::act(judgement.outcome)) return std::nullopt;
    return std::move(judgement.answer);
}

}  // namespace

void NetConnection::post(const std::string& path, const Value& params, BytesCallback callback) {
    PreparedPost prepared = prepare(path, params, RequestParameters::Version::callersFromOnePointOne);
    platform::HttpRequest request =
        platform::HttpRequest::post(std::move(prepared.address), std::move(prepared.fields), kPostTimeout);
    request.sendOnce = movesMoney(path);
    platform::HttpClient::shared().send(std::move(request),
                                        [path, callback = std::move(callback)](const HttpResponse& response) {
                                            if (judged(path, response) && callback) callback(response.body);
                                        });
}

void NetConnection::post(const std::string& path, const Value& params, Parser parser, ApiCallback callback) {
    post(path, params,
         [parser = std::move(parser), callback = std::move(callback)](const std::string& bytes) {
             ApiResult result = parser ? parser(bytes) : ApiResult();
             if (callback) callback(result);
         });
}

std::optional<Value> NetConnection::post_waitingMe(const std::string& path, const Value& params) {
    PreparedPost request = prepare(path, params, RequestParameters::Version::alwaysOnePointZero);
    const HttpResponse response = platform::HttpClient::shared().postBlocking(
        std::move(request.address), std::move(request.fields), kWaitingPostTimeout);
    return judged(path, response);
}

void NetConnection::post_waitingMe(const std::string& path, const Value& params, AnswerCallback callback) {
    PreparedPost request = prepare(path, params, RequestParameters::Version::alwaysOnePointZero);
    platform::HttpClient::shared().post(std::move(request.address), std::move(request.fields),
                                        kWaitingPostTimeout,
                                        [path, callback = std::move(callback)](const HttpResponse& response) {
                                            std::optional<Value> answer = judged(path, response);
                                            if (callback) callback(answer);
                                        });
}

void NetConnection::getToken(const std::string& path, AnswerCallback callback) {
    if (!isNetworkReachable()) return;
    const std::string address = platform::appendQuery(platform::Config::current().apiBaseURL() + path,
                                                      {{"channel", "ios"}, {"version", "1.0"}});
    platform::HttpClient::shared().get(
        address, kGetTimeout, [path, callback = std::move(callback)](const HttpResponse& response) {
            if (!response.answered()) {
                platform::Log::warning("GET " + path + " failed: " + platform::httpErrorName(response.error));
                return;
            }
            if (callback) callback(platform::parseJsonContainer(response.body));
        });
}

void NetConnection::getTokenCallback(ApiCallback callback) {
    getToken(std::string(kTokenPath), [callback = std::move(callback)](const std::optional<Value>& answer) {
        if (answer && answer->is_object()) {
            const ValueRef envelope(*answer);
            if (ResponseEnvelope::succeeded(envelope) && platform::isTrueString(envelope["msg"])) {
                platform::UserDefaults::standard().setObject(envelope["msg"].copy(),
                                                             SessionKey::defauleToken);
            }
        }
        if (callback) callback(answer ? ApiResult(*answer) : ApiResult());
    });
}

void NetConnection::checkNetWorkConnectnet() {
    if (!isNetworkReachable()) {
        platform::Banner::show(platform::Banner::Style::Comfort, "", std::string(kNetworkDown));
    }
}

bool NetConnection::isNetworkReachable() {
    return platform::Reachability::isReachable();
}

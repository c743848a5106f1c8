// The older GET road and the two older operations beside it: the token fetch of the older paths
// and the post to an outside address. No screen uses them; they belong to the client's
// interface, like the operations at the end of the APISDK files that no screen calls.
#include <exception>
#include <string>
#include <utility>

#include "Classes/net/NetConnection.h"
#include "Classes/net/RequestParameters.h"
#include "Classes/net/RequestRoad.h"
#include "Classes/session/Session.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/Sandbox.h"
#include "Platform/Net/HttpClient.h"

using platform::Value;
using platform::ValueRef;

namespace {

constexpr std::string_view kLegacyTokenPath = "getToken";

// One GET as its caller asked for it. It travels with its own request, so that the repeat after
// "app_00001" sends exactly this request again and nothing another call sent meanwhile.
struct LegacyGet {
    std::string path;
    Value params;
    NetConnection::Completion completion;
};

platform::HttpRequest legacyRequest(const LegacyGet& get) {
    // No token is sent rather than a placeholder text for one: the server answers "app_00001"
    // and the road fetches one.
    Value query = Value::object();
    if (auto token = Session::token()) query["token"] = *token;
    query["channel"] = "ios";
    if (get.params.is_object()) {
        for (const auto& item : get.params.items()) {
            if (item.key() != "token" && item.key() != "channel") query[item.key()] = item.value();
        }
    }
    std::string address = RequestParameters::address(get.path);
    platform::Log::debugRequest(address, query);
    platform::HttpRequest request =
        platform::HttpRequest::get(std::move(address), NetConnection::kGetTimeout);
    request.fields = RequestParameters::formFields(query);  // each value encoded on its own
    return request;
}

// The featured products of an answer replace the kept ones; an answer without a list (an error,
// an unreadable page) keeps what was there.
void keepFeaturedProducts(const Reply& reply) {
    if (reply.failed()) return;
    const ValueRef products = reply.envelope()["responseBody"]["productList"];
    if (products.isMissing()) return;
    try {
        const auto file = platform::Sandbox::documentsDirectory() / NetConnection::kFeaturedProductFile;
        if (platform::archiveRootObject(products, file)) return;
    } catch (const std::exception&) {  // the documents folder could not be made
    }
    platform::Log::warning("the featured products could not be kept");
}

void sendLegacyGet(LegacyGet get, bool repeat);

void legacyGetEnded(LegacyGet get, bool repeat, const Reply& reply) {
    const bool tokenUnknown =
        !reply.failed() && reply.envelope()["responseCode"].text() == NetConnection::kTokenUnknown;
    if (tokenUnknown && !repeat) {
        NetConnection::getToken(
            [get = std::move(get)](const Reply&) mutable { sendLegacyGet(std::move(get), true); });
        return;
    }
    if (!tokenUnknown && get.path == NetConnection::kFeaturedProductPath) keepFeaturedProducts(reply);
    if (get.completion) get.completion(reply);
}

void sendLegacyGet(LegacyGet get, bool repeat) {
    NetConnection::checkNetWorkConnectnet();
    platform::HttpRequest request = legacyRequest(get);
    RequestRoad::send(std::move(request), RequestRoad::Toasts::standard,
                      [get = std::move(get), repeat](const Reply& reply) mutable {
                          legacyGetEnded(std::move(get), repeat, reply);
                      });
}

}  // namespace

void NetConnection::get(const std::string& path, const Value& params, Completion completion) {
    sendLegacyGet(LegacyGet{path, params, std::move(completion)}, false);
}

void NetConnection::getToken(Completion completion) {
    const std::string address = platform::Config::current().apiBaseURL() + std::string(kLegacyTokenPath);
    RequestRoad::send(
        platform::HttpRequest::get(address, kGetTimeout), RequestRoad::Toasts::none,
        [completion = std::move(completion)](const Reply& reply) {
            if (!reply.failed()) {
                const ValueRef token = reply.envelope()["responseBody"]["token"];
                // A null removes the stored token.
                Session::setDefaultToken(platform::isTrueString(token) ? token.copy() : Value());
            }
            if (completion) completion(reply);
        });
}

void NetConnection::postCallback(const Value& /*unused*/) {
    const std::string address = platform::Config::current().string(kPostCallbackSetting);
    if (address.rfind("https://", 0) != 0) {
        if (!address.empty()) platform::Log::warning("postCallback: the configured address is not https");
        return;
    }
    platform::HttpClient::shared().post(
        address, {{"column", "1"}, {"order", "0"}, {"pos", "0"}, {"count", "15"}}, kPostCallbackTimeout,
        [](const platform::HttpResponse& response) {
            if (!response.answered())
                platform::Log::warning(std::string("postCallback failed: ") +
                                       platform::httpErrorName(response.error));
        });
}

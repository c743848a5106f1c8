#include "Classes/net/NetConnection.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <string_view>
#include <utility>

#include "Classes/net/RequestParameters.h"
#include "Classes/net/RequestRoad.h"
#include "Classes/net/UnexpectedFailure.h"
#include "Classes/session/Session.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/RunLoop.h"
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
    if (!fields.contains("token")) NetConnection::getTokenCallback([](const Reply&) {});
    PreparedPost post{RequestParameters::address(path), RequestParameters::formFields(fields)};
    platform::Log::debugRequest(post.address, fields);
    return post;
}

// The requests that move money: each must reach the server at most once, so the transport
// never sends one again by itself, and an answer lost after it went out leaves its outcome
// unknown (see RequestRoad).
bool movesMoney(std::string_view path) {
    static constexpr std::string_view kPaths[] = {"claim/payCommit.htm", "pay/recharge.htm",
                                                  "pay/withdrawToLianLian.htm"};
    return std::find(std::begin(kPaths), std::end(kPaths), path) != std::end(kPaths);
}

// The answer when it passed the envelope; nothing after a failure (whose toast has been shown).
std::optional<Value> answerOf(const Reply& reply) {
    if (!reply.succeeded() && !reply.refused()) return std::nullopt;
    return reply.envelope().copy();
}

}  // namespace

void NetConnection::post(const std::string& path, const Value& params, Completion completion) {
    PreparedPost prepared = prepare(path, params, RequestParameters::Version::callersFromOnePointOne);
    platform::HttpRequest request =
        platform::HttpRequest::post(std::move(prepared.address), std::move(prepared.fields), kPostTimeout);
    request.sendOnce = movesMoney(path);
    const auto stakes = request.sendOnce ? RequestRoad::Stakes::money : RequestRoad::Stakes::ordinary;
    RequestRoad::send(std::move(request), RequestRoad::Toasts::standard, std::move(completion), stakes);
}

void NetConnection::post(const std::string& path, const Value& params, BytesCallback callback) {
    post(path, params, [callback = std::move(callback)](const Reply& reply) {
        if ((reply.succeeded() || reply.refused()) && callback) callback(reply.body());
    });
}

namespace {

// The reply with what the parser read of its answer. A parser that throws (an answer no check
// foresaw) still ends the request for its caller, as an unreadable answer after the standard
// toast: the caller's scope would otherwise wait for it for ever.
Reply readWith(const NetConnection::Parser& parser, const Reply& reply) {
    try {
        return Reply(reply).withReading(parser(reply.body()));
    } catch (const std::exception& error) {
        UnexpectedFailure::report("reading an answer", error.what());
    } catch (...) {
        UnexpectedFailure::report("reading an answer", "an exception of unknown type");
    }
    return Reply::ofFailure({RequestFailure::Reason::unreadable, true}, reply.body());
}

}  // namespace

void NetConnection::post(const std::string& path, const Value& params, Parser parser, Completion callback) {
    post(path, params, [parser = std::move(parser), callback = std::move(callback)](const Reply& reply) {
        if (!callback) return;
        if (reply.failed() || reply.outcomeUnknown() || !parser) return callback(reply);
        callback(readWith(parser, reply));
    });
}

std::optional<Value> NetConnection::post_waitingMe(const std::string& path, const Value& params) {
    PreparedPost prepared = prepare(path, params, RequestParameters::Version::alwaysOnePointZero);
    platform::HttpRequest request = platform::HttpRequest::post(
        std::move(prepared.address), std::move(prepared.fields), kWaitingPostTimeout);
    const auto session = RequestRoad::sessionCarriedBy(request);
    const HttpResponse response = platform::HttpClient::shared().sendBlocking(request);
    if (!response.answered()) {
        platform::Log::warning("POST " + path + " failed: " + platform::httpErrorName(response.error));
    }
    const Reply reply = RequestRoad::read(response);
    RequestRoad::forgetEndedSession(reply, session);
    return answerOf(RequestRoad::act(reply));
}

void NetConnection::post_waitingMe(const std::string& path, const Value& params, AnswerCallback callback) {
    PreparedPost request = prepare(path, params, RequestParameters::Version::alwaysOnePointZero);
    RequestRoad::send(platform::HttpRequest::post(std::move(request.address), std::move(request.fields),
                                                  kWaitingPostTimeout),
                      RequestRoad::Toasts::standard, [callback = std::move(callback)](const Reply& reply) {
                          if (callback) callback(answerOf(reply));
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

void NetConnection::getTokenCallback(Completion callback) {
    if (!isNetworkReachable()) {
        // Nothing is sent without a network; the caller still hears of it, later.
        platform::RunLoop::main().post([callback = std::move(callback)] {
            if (callback) callback(Reply::ofFailure({RequestFailure::Reason::connection, false}));
        });
        return;
    }
    const std::string address =
        platform::appendQuery(platform::Config::current().apiBaseURL() + std::string(kTokenPath),
                              {{"channel", "ios"}, {"version", "1.0"}});
    RequestRoad::send(platform::HttpRequest::get(address, kGetTimeout), RequestRoad::Toasts::none,
                      [callback = std::move(callback)](const Reply& reply) {
                          const ValueRef envelope = reply.envelope();
                          if (reply.succeeded() && platform::isTrueString(envelope["msg"])) {
                              Session::setDefaultToken(envelope["msg"].copy());
                          }
                          // Whatever the server said, as it said it, whatever the ending; an
                          // unreadable answer reads as nothing.
                          if (callback)
                              callback(Reply(reply).withReading(
                                  envelope.isDictionary() ? Reply(envelope.copy()) : Reply()));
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

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/net/NetConnection.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestRoad.h"
#include "Classes/net/RequestScope.h"
#include "Classes/net/Signing.h"
#include "Platform/Foundation/Value.h"

// The request road, for a screen that posts to the server itself.
//
// Every request to the server, an APISDK operation or a ServerPost, goes one road (RequestRoad):
// the common fields (`token` of the session, `channel`, `version`) and `sign` are added in one
// place, the answer's envelope is read once (`success` as an integer: only 1 is an answer), and
// the request ends EXACTLY ONCE, on the main RunLoop: with the answer, a refusal, or a failure
// (transport, HTTP 5xx, unreadable, the server's codes 5 to 8) that says whether the standard
// toast ("系统忙，请稍后再试", "服务端异常", "您还未登录") was already shown. The screen owns its
// requests through a RequestScope member: when it goes, their completions never run, so they
// may use `this`; "newest wins" and "one at a time" are the scope's policy.
//
//   RequestScope invitation_{RequestScope::Policy::oneAtATime};
//
//   ServerPost post{"claim/checkInvitationCode.htm", {{"claimSn", sn}, {"invitationCode", code}}};
//   post.sign = Sign::v1_0;  // over the common fields only: signedKeys is empty
//   post.toasts = RequestRoad::Toasts::none;  // this screen says it itself
//   ServerPost::send(invitation_, std::move(post), [this, code](const Reply& reply) {
//       if (reply.succeeded()) return didAcceptCode(code);
//       ProgressHUD::showErrorWithStatus(reply.failed() ? kSystemBusy : reply.refusalText());
//   });
//
// An APISDK operation goes through a scope the same way:
//   login_.start([&](auto done) { APISDK::loginWithMobile(mobile, pwd, done); },
//                [this](const Reply& result) { didLogin(result); });  // result.failed() too
struct ServerPost {
    explicit ServerPost(std::string path, platform::Value fields = platform::Value::object())
        : path(std::move(path)), fields(std::move(fields)) {}

    std::string path;  // relative to the API base address
    // Sent as form fields (texts; null counts as empty), with `token`, `channel` and `version`
    // added. A `version` of 1.1 or more is kept, else "1.0" goes.
    platform::Value fields = platform::Value::object();
    // The signature, if any: over the common fields and the fields named here (and only those).
    Sign sign = Sign::none;
    std::vector<std::string> signedKeys;
    // Whether the road shows the standard toasts and clears a lost session (see RequestRoad).
    RequestRoad::Toasts toasts = RequestRoad::Toasts::standard;
    platform::Duration timeout = NetConnection::kPostTimeout;
    // The older form of a few endpoints: the common fields go in the address's query (each value
    // percent-encoded), the body is empty. The signature, if any, still goes in the body.
    bool commonFieldsInQuery = false;
    // A request that pays, buys, transfers, withdraws, redeems or makes an order. It goes on a
    // connection of its own, so that no connection kept from earlier can fail it (see
    // HttpRequest::sendOnce), and once it went out, no answer the client can read (none, HTTP
    // 5xx, a page) makes its outcome unknown (Reply::outcomeUnknown), never a failure: the screen
    // asks the server how things stand before anything can be sent again (see RequestRoad).
    bool movesMoney = false;
    // The public catalogue endpoints are asked without the session's token, logged in or not.
    bool withToken = true;

    // Sends `post` through `scope`, showing `spinner`, if any, while it is on its way (see
    // RequestScope::start); false (nothing sent or shown) when the scope refuses the start.
    static bool send(RequestScope& scope, ServerPost post, ReplyCallback completion,
                     std::optional<Spinner> spinner = std::nullopt);
    // The same without a scope, for a request that must end even when no screen waits for it.
    static void send(ServerPost post, ReplyCallback completion);

    // The HTTP request as it goes out.
    platform::HttpRequest request() const;
};

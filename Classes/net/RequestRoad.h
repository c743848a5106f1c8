#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Classes/net/Reply.h"
#include "Platform/Net/HttpMessages.h"

// The one road every request to the server takes, under the API client (NetConnection) and the
// direct posts (ServerPost). It sends a prepared HTTP request and ends it exactly once, on the
// main RunLoop, never inside the call: with an answer, a refusal, or a failure (Reply).
//
// How an answer is judged:
//   - no answer (time-out, connection, TLS): a failure;
//   - HTTP status 500 or above: a failure, whatever its body says;
//   - no JSON object, or a figure beyond what the client computes with: a failure `unreadable`;
//   - `success` 5, 7, 8: a failure `serverFault`; 6: `notLoggedIn`, or `sessionGone` when the
//     `msg`'s `logined` reads 0;
//   - `success` 1: the answer; anything else: a refusal.
//
// A request that moves money (Stakes::money: it pays, buys, transfers, withdraws, redeems or
// makes an order) ends instead with an UNKNOWN OUTCOME when the server may have acted and nothing
// the client can read says whether it did: the request went out and its answer did not come (a
// time-out, the connection lost), came with HTTP 500 or above, or came below 400 and is no JSON
// object (a gateway's page). Such a request is never a failure the user may simply send again.
// A failure before anything went out (the connection refused, the TLS handshake failed, the time
// ran out while connecting: the transport tells) is an ordinary failure: the server never saw it.
//
// Whatever its toasts, a request that carried the stored login token and hears that the session
// ended (sessionGone) clears the stored session, as long as that token is still the one stored:
// a late answer for a session a new login has replaced ends nothing. A request sent with no
// login token (the token fetches among them) clears nothing. The clear is no toast. The clear,
// and an answer that no one is logged in (notLoggedIn) while no login is stored, are answered
// once the request has ended: AppNotification::sessionEnded, at the run loop's next turn.
//
// A request is its screen's: the one whose code sent it (platform::speakerOfNewRequest, or the
// scope that starts it says). The road delivers its ending as that screen's words
// (platform::Speaking), so that whatever is said while the ending is handled, by the road or by
// the screen, shows only while that screen is in front, never in the place of a spinner another
// request holds, and, for a request that moves money, once the screen is back (ProgressHUD).
//
// With Toasts::standard the road also does what the user must see: "系统忙，请稍后再试" for the
// transport failures, 5xx and unreadable answers, "服务端异常" for a server fault, "您还未登录"
// for notLoggedIn, and nothing for sessionGone. Each toast replaces the request's own spinner;
// the Reply says that the toast was said (whether it showed is the screen's place's business).
// An unknown outcome and sessionGone show nothing and leave the HUD as it is: the screen says
// what it does next, and the spinner a request showed is its scope's to take down
// (RequestScope), never the road's, which cannot tell it from another's. With Toasts::none it
// shows nothing: the caller says what it wants.
//
// A transport that loses the request without calling back (it was destroyed) still ends it:
// with the failure `lost` (a money action: an unknown outcome), posted to the main RunLoop of the
// moment the request was sent.
//
// An exception that escapes the completion ends there (UnexpectedFailure): the standard toast
// shows, the log says so, and the client goes on.
namespace RequestRoad {

enum class Toasts { standard, none };
// Whether the request moves money (or makes an order).
enum class Stakes { ordinary, money };
using Completion = ReplyCallback;

void send(platform::HttpRequest request, Toasts toasts, Completion completion,
          Stakes stakes = Stakes::ordinary);

// The ending of a response, with no side effects (the toasts are not shown).
Reply read(const platform::HttpResponse& response, Stakes stakes = Stakes::ordinary);

// The login token `request` carries (its `token` field, or `token` in its address's query),
// when that is the login token stored now; nothing otherwise.
std::optional<std::string> sessionCarriedBy(const platform::HttpRequest& request);

// Clears the stored session when `reply` says it ended and `carried` (sessionCarriedBy the
// request, taken as it went out) is still the stored login token; then, as for an answer that
// no one is logged in while no login is stored, posts AppNotification::sessionEnded at the run
// loop's next turn.
void forgetEndedSession(const Reply& reply, const std::optional<std::string>& carried);

// Does what Toasts::standard asks for a judged reply and returns it marked accordingly.
Reply act(Reply reply);

}  // namespace RequestRoad

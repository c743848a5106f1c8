#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Classes/net/Reply.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Value.h"

// Where the API client's requests meet the network. Class-level operations only; APISDK
// derives from it and calls them on itself.
//
// Every POST gets the common parameters (`token` from the session, `channel`, `version`), goes
// out as a form over checked TLS, and takes the request road (RequestRoad) with its standard
// toasts: the server's "not logged in" code clears the session or shows "您还未登录", its fault
// codes show "服务端异常", and a request that gets no usable answer (time-out, connection or TLS
// error, HTTP 5xx, an answer that is no JSON object) shows "系统忙，请稍后再试". Each toast
// replaces a spinner the screen put up. The caller hears of every request exactly once, on the
// main RunLoop: with the answer, a refusal, or the failure (Reply::failed()).
//
// An endpoint of the API client is then:
//
//   platform::Value params{{"pageNum", pageNum}, {"pageSize", pageSize}};
//   params["sign"] = Tools::signPara(params);
//   post("asset/tradeLogs.htm", params, JsonParser::parseToTradeLogList, std::move(callback));
class NetConnection {
public:
    NetConnection() = delete;

    // What the user sees.
    static constexpr std::string_view kServerFault = "服务端异常";
    static constexpr std::string_view kNotLoggedIn = "您还未登录";
    static constexpr std::string_view kNetworkDown = "您的网络不太给力,请先检查网络是否连接 !";

    static constexpr platform::Duration kPostTimeout = std::chrono::seconds(12);
    static constexpr platform::Duration kWaitingPostTimeout = std::chrono::seconds(20);
    static constexpr platform::Duration kGetTimeout = std::chrono::seconds(10);
    // Where a default token for a client without a login comes from.
    static constexpr std::string_view kTokenPath = "token/get.htm";

    // How the request ended.
    using Completion = ReplyCallback;
    // The raw bytes of an answer the transport let through (not called after a failure).
    using BytesCallback = std::function<void(const std::string& bytes)>;
    // A parsed answer, or nothing.
    using AnswerCallback = std::function<void(const std::optional<platform::Value>& answer)>;
    // One of JsonParser's methods, or an endpoint's own reading of the bytes.
    using Parser = std::function<Reply(std::string_view bytes)>;

    // Posts `params` (a dictionary of texts; null counts as empty; the caller's dictionary is not
    // changed) to the relative ".htm" `path`, with a 12-second time-out. `version` is kept when
    // the caller's reads as 1.1 or more, else "1.0". The completion gets the request's ending.
    // With no token stored, a default token is asked for at the same time and this request goes
    // without one.
    static void post(const std::string& path, const platform::Value& params, Completion completion);
    // The same for a request whose failures no one waits for: the callback gets the bytes of an
    // answer or a refusal, and is not called after a failure.
    static void post(const std::string& path, const platform::Value& params, BytesCallback callback);
    // The same, handing the ending to the callback with `parser`'s reading of the bytes of an
    // answer or a refusal.
    static void post(const std::string& path, const platform::Value& params, Parser parser,
                     Completion callback);

    // A POST with `version` "1.0" and a 20-second time-out whose answer is judged as above:
    // the parsed answer where post() would call back, else nothing. This form blocks the
    // calling thread; screens use the asynchronous one below.
    static std::optional<platform::Value> post_waitingMe(const std::string& path,
                                                         const platform::Value& params);
    // The same request without blocking: the callback always comes, once, on the main RunLoop,
    // with the answer or with nothing (after a failure, a time-out or a handled code, whose
    // toast has then been shown).
    static void post_waitingMe(const std::string& path, const platform::Value& params,
                               AnswerCallback callback);

    // A GET of the API base address, the path and "?channel=ios&version=1.0", no token,
    // 10-second time-out, no envelope judgement. The callback gets the parsed answer (nothing
    // when it is not JSON); it is not called when the network is unreachable (nothing is
    // sent then) or the request fails.
    static void getToken(const std::string& path, AnswerCallback callback);
    // Fetches a default token from "token/get.htm" (a GET as getToken's) and stores the answer's
    // `msg` under `defauleToken` when `success` is 1 and `msg` is a true string; then hands the
    // parsed answer (a dictionary whatever its `success`, or nil when not JSON) to the callback,
    // or the failure (no network, no answer; no toast is shown). Called at start-up, and by the
    // transport itself when a request finds no token.
    static void getTokenCallback(Completion callback);

    // --- The older GET road (NetConnectionLegacy.cpp). No screen uses it; it stays answerable
    // for the operations of the client's interface that ask the server's older paths.

    // What the older paths answer when they do not know the token: fetch one, ask once more.
    static constexpr std::string_view kTokenUnknown = "app_00001";
    // The older path whose products are kept in the documents folder, and their file.
    static constexpr std::string_view kFeaturedProductPath = "getFeaturedProduct";
    static constexpr std::string_view kFeaturedProductFile = "FeaturedProduct.plist";
    // The setting naming the outside address postCallback() posts to.
    static constexpr std::string_view kPostCallbackSetting = "postCallbackURL";
    static constexpr platform::Duration kPostCallbackTimeout = std::chrono::seconds(20);

    // A GET of the API base address and `path` with a query of `token` (the session's; left
    // out when there is none), `channel` "ios" and the `params` in their order (a caller's
    // token or channel is not sent), each value percent-encoded; 10-second time-out, the
    // standard toasts of the request road. The completion runs once, with the ending. The older
    // paths answer `responseCode` and `responseBody` rather than `success`: the caller reads
    // them from the ending's envelope (such an answer ends as a refusal, not as a failure).
    //
    // An answer whose `responseCode` is "app_00001" fetches a token (getToken below) and then
    // sends this same request once more, with the token of that moment; only its answer is
    // handed on. Nothing else is ever sent again: the request repeated is the one that got
    // the code, never another. An answer of "getFeaturedProduct" that holds `responseBody`
    // then `productList` replaces the keyed archive of that list in "FeaturedProduct.plist"
    // in the documents folder; any other answer leaves the file as it was.
    static void get(const std::string& path, const platform::Value& params, Completion completion);
    // The older token fetch: a GET of the API base address and "getToken" (no query, 10-second
    // time-out, no toasts). An answer's `responseBody` then `token`, when a true string, is
    // stored as the default token; an answer without one removes the stored default token; a
    // request that got no readable answer changes nothing. The completion runs once, after.
    static void getToken(Completion completion);
    // Posts `column` "1", `order` "0", `pos` "0" and `count` "15" to the https address of the
    // "postCallbackURL" setting (20-second time-out); the argument is not used, the answer is
    // dropped, and without such an address nothing is sent.
    static void postCallback(const platform::Value& unused);

    // Shows the network banner when the network is not reachable; the caller goes on anyway.
    static void checkNetWorkConnectnet();
    static bool isNetworkReachable();
};

#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Classes/net/ApiResult.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Value.h"

// Where the API client's requests meet the network. Class-level operations only; APISDK
// derives from it and calls them on itself.
//
// Every POST gets the common parameters (`token` from the session, `channel`, `version`), goes
// out as a form over checked TLS, and has its envelope judged here before any caller sees it:
// the server's "not logged in" code clears the session or shows "您还未登录", its fault codes
// show "服务端异常", and a request that gets no usable answer (time-out, connection or TLS
// error, an answer that is no JSON object) shows "系统忙，请稍后再试". Each of these toasts
// replaces a spinner the screen put up, and none of these cases calls the caller back.
// Everything else reaches the caller once, on the main RunLoop.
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
    static constexpr std::string_view kSystemBusy = "系统忙，请稍后再试";
    static constexpr std::string_view kNetworkDown = "您的网络不太给力,请先检查网络是否连接 !";

    static constexpr platform::Duration kPostTimeout = std::chrono::seconds(12);
    static constexpr platform::Duration kWaitingPostTimeout = std::chrono::seconds(20);
    static constexpr platform::Duration kGetTimeout = std::chrono::seconds(10);
    // Where a default token for a client without a login comes from.
    static constexpr std::string_view kTokenPath = "token/get.htm";

    // The raw bytes of an answer the transport let through.
    using BytesCallback = std::function<void(const std::string& bytes)>;
    // A parsed answer, or nothing.
    using AnswerCallback = std::function<void(const std::optional<platform::Value>& answer)>;
    // One of JsonParser's methods, or an endpoint's own reading of the bytes.
    using Parser = std::function<ApiResult(std::string_view bytes)>;

    // Posts `params` (a dictionary of texts; null counts as empty; the caller's dictionary is not
    // changed) to the relative ".htm" `path`, with a 12-second time-out. `version` is kept when
    // the caller's reads as 1.1 or more, else "1.0". The callback gets the answer's bytes.
    // With no token stored, a default token is asked for at the same time and this request goes
    // without one.
    static void post(const std::string& path, const platform::Value& params, BytesCallback callback);
    // The same, handing `parser`'s reading of the bytes to the callback.
    static void post(const std::string& path, const platform::Value& params, Parser parser,
                     ApiCallback callback);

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
    // Fetches a default token from "token/get.htm" and stores the answer's `msg` under
    // `defauleToken` when `success` is true and `msg` is a true string; then hands the parsed
    // answer (a dictionary, or nil when not JSON) to the callback. Called at start-up, and by
    // the transport itself when a request finds no token.
    static void getTokenCallback(ApiCallback callback);

    // Shows the network banner when the network is not reachable; the caller goes on anyway.
    static void checkNetWorkConnectnet();
    static bool isNetworkReachable();
};

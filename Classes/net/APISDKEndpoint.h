#pragma once

#include <string>
#include <string_view>

#include "Classes/net/JsonParser.h"
#include "Classes/net/NetConnection.h"
#include "Classes/net/Reply.h"
#include "Classes/net/Signing.h"
#include "Platform/Foundation/Value.h"

// The plumbing every API operation shares, so that an operation states only what differs:
// where it goes, the version it sends, how it is signed, its fields and how its answer is read.
//
//   callEndpoint({"asset/tradeLogs.htm", "1.0", Sign::v1_0},
//                {{"pageNum", pageNum}, {"pageSize", pageSize}}, JsonParser::parseToTradeLogList, callback);
namespace apisdk {

using ::Sign;

struct Endpoint {
    std::string_view path;             // relative to the API base address
    std::string_view version = "1.0";  // sent; anything but "1.0" goes into the fields
    Sign sign = Sign::none;
};

// Builds the request (the fields, `version` when it is not "1.0", and `sign` over exactly those
// fields with the token, channel and signed version forced in), posts it through the transport
// and hands `parser`'s reading of the answer to `callback`, once, on the main RunLoop. The
// callback hears of failures too (Reply::failed()).
void callEndpoint(const Endpoint& endpoint, platform::Value fields, NetConnection::Parser parser,
                  ReplyCallback callback);

// The reading of most answers: the envelope when the server accepted the request, its message
// when it refused.
inline constexpr auto answerOrError = JsonParser::parseToDic;

// The same request for the endpoints whose answer no one reads.
void postEndpoint(const Endpoint& endpoint, platform::Value fields);

// A GET on the older road (NetConnection::get) for the endpoints whose answer no one reads.
void getEndpoint(std::string_view path, platform::Value params);

// The claim payment: where it goes, and its fields in the order they are sent (the payment with
// an interest ticket adds the ticket's two after them).
inline constexpr Endpoint kPayCommit{"claim/payCommit.htm", "1.0", Sign::v1_0};
platform::Value payCommitFields(const std::string& bidAmount, const std::string& accountValue,
                                const std::string& bankcardValue, const std::string& couponValue,
                                const std::string& tradePassword, const std::string& claimSn,
                                const std::string& couponId, const std::string& mobileVerifyCode,
                                const std::string& bankcardNo);

// The fields as they go out, `sign` included (without the common fields the transport adds).
platform::Value signedFields(const Endpoint& endpoint, platform::Value fields);

}  // namespace apisdk

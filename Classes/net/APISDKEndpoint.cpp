/*
 * Turns an Endpoint and its fields into a request and hands it to NetConnection. signedFields
 * makes sure the fields are an object, adds `version` when it is not "1.0", and then signs
 * whatever is present at that point. callEndpoint and postEndpoint post the result. getEndpoint
 * sends its parameters unsigned and unversioned. payCommitFields builds the nine fields that both
 * claim payments share.
 */
#include "Classes/net/APISDKEndpoint.h"

#include <string>
#include <utility>

#include "Classes/common/Tools.h"

using platform::Value;

namespace apisdk {

Value signedFields(const Endpoint& endpoint, Value fields) {
    // Any non-object value is discarded and replaced by an empty object, so the key assignments
    // below have a map to write into.
    if (!fields.is_object()) fields = Value::object();
    // The transport keeps a caller's version only when it is above 1.0.
    if (endpoint.version != "1.0") fields["version"] = std::string(endpoint.version);
    // Signing runs after `version` is added, so a signed 1.1 request covers its version too.
    // Fields added after this function returns are not covered.
    switch (endpoint.sign) {
        case Sign::none:
            break;
        case Sign::v1_0:
            // The signature is computed before `sign` is stored, so it never covers itself.
            fields["sign"] = Tools::signPara(fields);
            break;
        case Sign::v1_1:
            fields["sign"] = Tools::signParaPro(fields);
            break;
    }
    return fields;
}

void callEndpoint(const Endpoint& endpoint, Value fields, NetConnection::Parser parser,
                  ReplyCallback callback) {
    NetConnection::post(std::string(endpoint.path), signedFields(endpoint, std::move(fields)),
                        std::move(parser), std::move(callback));
}

Value payCommitFields(const std::string& bidAmount, const std::string& accountValue,
                      const std::string& bankcardValue, const std::string& couponValue,
                      const std::string& tradePassword, const std::string& claimSn,
                      const std::string& couponId, const std::string& mobileVerifyCode,
                      const std::string& bankcardNo) {
    return Value{{"bidAmount", bidAmount},         {"accountValue", accountValue},
                 {"bankcardValue", bankcardValue}, {"couponValue", couponValue},
                 {"tradePassword", tradePassword}, {"claimSn", claimSn},
                 {"couponId", couponId},           {"mobileVerifyCode", mobileVerifyCode},
                 {"bankcardNo", bankcardNo}};
}

// The empty handler drops the answer, so no caller learns whether the post succeeded.
void postEndpoint(const Endpoint& endpoint, Value fields) {
    NetConnection::post(std::string(endpoint.path), signedFields(endpoint, std::move(fields)),
                        [](const std::string&) {});
}

void getEndpoint(std::string_view path, Value params) {
    // No signedFields step here: neither `version` nor `sign` is added.
    NetConnection::get(std::string(path), params, [](const Reply&) {});
}

}  // namespace apisdk

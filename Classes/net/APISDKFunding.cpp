// The funding, payment and promotion endpoints: bank cards and limits, card numbers, branches,
// provinces and cities, withdrawals, the older claim payment, coupons, banners, invitations,
// feedback and the version checks. The operations after "Kept for the interface" are ones no
// screen calls.
#include <utility>

#include "Classes/net/APISDK.h"
#include "Classes/net/APISDKEndpoint.h"
#include "Classes/net/JsonParser.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Net/FormEncoding.h"
#include "Platform/Net/HttpClient.h"

using apisdk::answerOrError;
using apisdk::callEndpoint;
using apisdk::Sign;
using platform::Value;

namespace {

// The parsed answer whatever its `success`: the caller reads `success` and `msg` itself.
constexpr auto parsedAnswer = JsonParser::parseToBuyDic;

}  // namespace

void APISDK::getBankMessageCallback(Callback callback) {
    // No fields of its own, yet signed: the signature is computed over an otherwise empty object.
    callEndpoint({"bank/getBankMessage.htm", "1.0", Sign::v1_0}, {}, answerOrError, std::move(callback));
}

void APISDK::queryPayLimit_bankCode(const std::string& bankCode, Callback callback) {
    callEndpoint({"pay/queryPayLimit.htm", "1.0", Sign::v1_0}, {{"bankCode", bankCode}}, answerOrError,
                 std::move(callback));
}

void APISDK::queryCardBin_cardNo(const std::string& cardNo, Callback callback) {
    // Read with parsedAnswer rather than answerOrError, so a refused card number still reaches the
    // callback as a parsed answer, and the caller must check `success` itself.
    callEndpoint({"pay/queryCardBin.htm", "1.0", Sign::v1_0}, {{"cardNo", cardNo}}, parsedAnswer,
                 std::move(callback));
}

void APISDK::querySubbranch_bankCode(const std::string& bankCode, const std::string& cityCode,
                                     Callback callback) {
    // The path is sent exactly as written, capital Q included.
    callEndpoint({"pay/QuerySubbranch.htm", "1.0", Sign::v1_0},
                 {{"bankCode", bankCode}, {"cityCode", cityCode}}, answerOrError, std::move(callback));
}

void APISDK::getProvinceCallback(Callback callback) {
    // The province and city lists go out unsigned.
    callEndpoint({"common/province/list.htm", "1.0", Sign::none}, {}, answerOrError, std::move(callback));
}

void APISDK::getCityWithPid(const std::string& provinceID, Callback callback) {
    callEndpoint({"common/city/list.htm", "1.0", Sign::none}, {{"provinceID", provinceID}}, answerOrError,
                 std::move(callback));
}

void APISDK::getWithDrawMessageWithAmount(const std::string& amount, Callback callback) {
    callEndpoint({"pay/withDraw/getWithDrawMessage.htm", "1.0", Sign::v1_0}, {{"amount", amount}},
                 answerOrError, std::move(callback));
}

void APISDK::tiXianWithAmount(const std::string& amount, const std::string& bankCode,
                              const std::string& proviceCode, const std::string& cityCode,
                              const std::string& bankAddr, const std::string& siteUserBankId,
                              const std::string& tradPassword, Callback callback) {
    // The parameter `tradPassword` goes out under the key `tradePassword`. `proviceCode` is sent
    // under its own spelling. The signature covers all seven fields.
    callEndpoint({"pay/withdrawToLianLian.htm", "1.0", Sign::v1_0},
                 {{"amount", amount},
                  {"bankCode", bankCode},
                  {"proviceCode", proviceCode},
                  {"cityCode", cityCode},
                  {"bankAddr", bankAddr},
                  {"siteUserBankId", siteUserBankId},
                  {"tradePassword", tradPassword}},
                 answerOrError, std::move(callback));
}

void APISDK::drawStatusWithId(const std::string& exchangeId, Callback callback) {
    // Unsigned, but the "1.1" version still makes signedFields add `version` to the single
    // `exchangeId` field.
    callEndpoint({"user/withdrawStatus.htm", "1.1", Sign::none}, {{"exchangeId", exchangeId}}, answerOrError,
                 std::move(callback));
}

void APISDK::payCommitWithAmount_jiaXiQuan(const std::string& bidAmount, const std::string& accountValue,
                                           const std::string& bankcardValue, const std::string& couponValue,
                                           const std::string& tradePassword, const std::string& claimSn,
                                           const std::string& couponId, const std::string& mobileVerifyCode,
                                           const std::string& bankcardNo,
                                           const std::string& incInterestTicketId,
                                           const std::string& incInterestTicketValue, Callback callback) {
    // Starts from the nine shared payment fields and then appends the two ticket fields. Because
    // callEndpoint signs only afterwards, the v1_0 signature of kPayCommit covers all eleven.
    Value fields = apisdk::payCommitFields(bidAmount, accountValue, bankcardValue, couponValue, tradePassword,
                                           claimSn, couponId, mobileVerifyCode, bankcardNo);
    fields["incInterestTicketId"] = incInterestTicketId;
    fields["incInterestTicketValue"] = incInterestTicketValue;
    // parsedAnswer hands back the answer whatever its `success`, so a refused payment is not
    // turned into an error for the caller.
    callEndpoint(apisdk::kPayCommit, std::move(fields), parsedAnswer, std::move(callback));
}

void APISDK::getCouponListPageNum(const std::string& pageNum, const std::string& pageSize,
                                  Callback callback) {
    // Unsigned at version 1.0, so only the two paging fields go out, read into a coupon list.
    callEndpoint({"pay/pagecoupon/list.htm", "1.0", Sign::none},
                 {{"pageNum", pageNum}, {"pageSize", pageSize}}, JsonParser::parseToCouponList,
                 std::move(callback));
}

// `type` may list several types in one field ("0,101").
void APISDK::getCouponListByStatus(const std::string& status, const std::string& type,
                                   const std::string& PageNum, const std::string& pageSize,
                                   Callback callback) {
    // The parameter `PageNum` is sent as `pageNum`. All four fields go out unsigned.
    callEndpoint({"pay/pagecoupon/listByStatusAndType.htm", "1.0", Sign::none},
                 {{"status", status}, {"type", type}, {"pageNum", PageNum}, {"pageSize", pageSize}},
                 JsonParser::parseToCouponList, std::move(callback));
}

void APISDK::getCouponForNewer_callBack(Callback callback) {
    // No fields, no signature and version 1.0, so the request carries nothing beyond what the
    // transport itself adds.
    callEndpoint({"pay/coupon/forNewer.htm", "1.0", Sign::none}, {}, answerOrError, std::move(callback));
}

void APISDK::cmsBannerCallback(Callback callback) {
    // Same shape as the newcomer coupon request: empty and unsigned.
    callEndpoint({"cmsbanner/getSiteBanners.htm", "1.0", Sign::none}, {}, answerOrError, std::move(callback));
}

void APISDK::creatRecommendCallback(Callback callback) {
    // The only field this request adds is `version` "1.1", since it is unsigned and has no fields
    // of its own.
    callEndpoint({"prom/recommend_url.htm", "1.1", Sign::none}, {}, answerOrError, std::move(callback));
}

void APISDK::getMyInvite_Lottery_activityCode(const std::string& activityCode, Callback callback) {
    // Unsigned, with the single `activityCode` field.
    callEndpoint({"prom/getLotteryCount.htm", "1.0", Sign::none}, {{"activityCode", activityCode}},
                 answerOrError, std::move(callback));
}

void APISDK::getMyInvite_PageNum(const std::string& pageNum, const std::string& pageSize, Callback callback) {
    // The invitation list pages through the server's own `pageNum` and `pageSize`, unsigned.
    callEndpoint({"invited/userInfo.htm", "1.0", Sign::none}, {{"pageNum", pageNum}, {"pageSize", pageSize}},
                 answerOrError, std::move(callback));
}

void APISDK::feedbackContent(const std::string& content, Callback callback) {
    // The feedback text goes out as given, unsigned.
    callEndpoint({"utils/feedback.htm", "1.0", Sign::none}, {{"content", content}}, answerOrError,
                 std::move(callback));
}

void APISDK::versionCheckCallback(Callback callback) {
    // The app's own version check travels through the signed-request plumbing, but unsigned.
    // checkVersion below does not use that plumbing at all.
    callEndpoint({"version/check.htm", "1.0", Sign::none}, {}, answerOrError, std::move(callback));
}

// Bypasses callEndpoint: a plain GET through HttpClient to the configured store lookup address,
// with no version, signature or parsing. On success the callback gets the raw body; on failure it
// gets std::nullopt.
void APISDK::checkVersion(const std::string& appId, LookupCallback callback, FailBack failBack) {
    // appendQuery adds `id` set to appId to the configured lookup address.
    const std::string address =
        platform::appendQuery(platform::Config::current().storeLookupURL(), {{"id", appId}});
    // Both handlers are moved into the lambda, which keeps them alive until HttpClient delivers
    // the response.
    platform::HttpClient::shared().get(address, platform::HttpRequest::kDefaultTimeout,
                                       [callback = std::move(callback), failBack = std::move(failBack)](
                                           const platform::HttpResponse& response) {
                                           if (response.answered()) {
                                               // Only callback runs on an answered response, and
                                               // failBack stays silent. Either handler may be empty
                                               // and is then skipped.
                                               if (callback) callback(response.body);
                                               return;
                                           }
                                           // On failure failBack runs first, with `true` and
                                           // kLookupFailed, and then callback hears std::nullopt.
                                           // A caller that gives both handlers learns of the
                                           // failure twice.
                                           if (failBack) failBack(true, std::string(kLookupFailed));
                                           if (callback) callback(std::nullopt);
                                       });
}

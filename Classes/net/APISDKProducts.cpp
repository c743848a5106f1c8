// The product, claim and investment endpoints: the featured product, the claim list and
// counts, a claim's detail and pages, expected income and balance, the user's records. The
// operations after "Kept for the interface" are ones no screen calls.
#include <utility>

#include "Classes/model/ClaimDetail.h"
#include "Classes/net/APISDK.h"
#include "Classes/net/APISDKEndpoint.h"
#include "Classes/net/JsonParser.h"
#include "Platform/Foundation/Log.h"

using apisdk::answerOrError;
using apisdk::callEndpoint;
using apisdk::Sign;
using platform::Value;

namespace {

// The claim under `msg` of an accepted answer; the refusal's ErrorInfo as it is. An accepted
// answer without a readable claim is an error too, so that the page never waits on nothing.
Reply claimDetail(std::string_view bytes) {
    // The envelope is parsed first, so a refusal returns here untouched with its ErrorInfo.
    Reply answer = JsonParser::parseToDic(bytes);
    if (answer.isError()) return answer;
    // Only the `msg` member of the accepted envelope is mapped into a ClaimDetail.
    Mapped<ClaimDetail> mapped = mapRecord<ClaimDetail>(answer.dictionary()["msg"]);
    // On success the callback receives the ClaimDetail itself rather than the envelope.
    if (ClaimDetail* detail = mapped.record()) return Reply(std::move(*detail));
    platform::Log::warning("claim detail not mapped: " + mapped.failure()->description());
    // The raw bytes are read again as an error code, so the callback gets an error instead of an
    // empty or half-mapped claim.
    return Reply(JsonParser::parseToErrorCode(bytes));
}

}  // namespace

void APISDK::getFeaturedProductcallback(Callback callback) {
    callEndpoint({"claim/index.htm", "1.0", Sign::none}, {}, answerOrError, std::move(callback));
}

void APISDK::getAllProductsPageNum(const std::string& pageNum, const std::string& pageSize,
                                   Callback callback) {
    // `isNewComerTag` is always sent as "0", and callers cannot change it.
    callEndpoint({"claims/info/investment.htm", "1.0", Sign::none},
                 {{"pageNum", pageNum}, {"pageSize", pageSize}, {"isNewComerTag", "0"}},
                 JsonParser::parseToProductList_withTotalPage, std::move(callback));
}

// Both overloads go straight to NetConnection::post_waitingMe with an empty object, skipping
// signedFields: no version and no signature are added. This one returns the answer as an optional
// value.
std::optional<Value> APISDK::getRecommendProductCount() {
    return NetConnection::post_waitingMe("claims/product/count.htm", Value::object());
}

void APISDK::getRecommendProductCount(NetConnection::AnswerCallback callback) {
    // The same request, but its answer is delivered through the AnswerCallback instead of being
    // returned.
    NetConnection::post_waitingMe("claims/product/count.htm", Value::object(), std::move(callback));
}

void APISDK::getProductByPid(const std::string& pid, Callback callback) {
    // signedFields adds version "1.1" beside `id`. claimDetail then turns the answer into a
    // ClaimDetail or an error.
    callEndpoint({"claim/detail.htm", "1.1", Sign::none}, {{"id", pid}}, claimDetail, std::move(callback));
}

void APISDK::viewClaimBackgroundClaimSn(const std::string& claimSn, Callback callback) {
    // Background and risk views take the same single unsigned `claimSn` field.
    callEndpoint({"claim/viewClaimBackground.htm", "1.0", Sign::none}, {{"claimSn", claimSn}}, answerOrError,
                 std::move(callback));
}

void APISDK::viewRiskClaimSn(const std::string& claimSn, Callback callback) {
    callEndpoint({"claim/viewRisk.htm", "1.0", Sign::none}, {{"claimSn", claimSn}}, answerOrError,
                 std::move(callback));
}

void APISDK::getClaimBidLogs(const std::string& claimSn, const std::string& PageNum,
                             const std::string& pageSize, Callback callback) {
    // The parameter `PageNum` is sent as `pageNum`.
    callEndpoint({"claim/bidLogs.htm", "1.0", Sign::none},
                 {{"claimSn", claimSn}, {"pageNum", PageNum}, {"pageSize", pageSize}},
                 JsonParser::parseToClaimBidLogList, std::move(callback));
}

void APISDK::getReceivableIncludeAct(const std::string& claimSn, const std::string& bidAmount,
                                     Callback callback) {
    // Unsigned, with the claim and the intended bid amount as the server's `claimSn` and
    // `bidAmount`.
    callEndpoint({"claim/getReceivableIncludeAct.htm", "1.0", Sign::none},
                 {{"claimSn", claimSn}, {"bidAmount", bidAmount}}, answerOrError, std::move(callback));
}

// The server's key here is `claimsSn`.
void APISDK::payDetailWithSN(const std::string& claimsSn, Callback callback) {
    callEndpoint({"claim/payDetail.htm", "1.0", Sign::none}, {{"claimsSn", claimsSn}}, answerOrError,
                 std::move(callback));
}

void APISDK::getTradeLogs(const std::string& pageNum, const std::string& pageSize, Callback callback) {
    // The user's records from here down are signed, unlike the public claim requests above.
    callEndpoint({"asset/tradeLogs.htm", "1.0", Sign::v1_0}, {{"pageNum", pageNum}, {"pageSize", pageSize}},
                 JsonParser::parseToTradeLogList, std::move(callback));
}

void APISDK::getBidLogs(const std::string& pageNum, const std::string& pageSize, const std::string& status,
                        Callback callback) {
    // `status` is signed along with the paging fields. The path is used exactly as spelled.
    callEndpoint({"inverstment/bidLogs.htm", "1.0", Sign::v1_0},
                 {{"pageNum", pageNum}, {"pageSize", pageSize}, {"status", status}},
                 JsonParser::parseToBidLogList, std::move(callback));
}

void APISDK::getListReceive(const std::string& pageNum, const std::string& pageSize, Callback callback) {
    // Paging only, signed v1_0, and read into a receive list.
    callEndpoint({"inverstment/listReceive.htm", "1.0", Sign::v1_0},
                 {{"pageNum", pageNum}, {"pageSize", pageSize}}, JsonParser::parseToReceiveList,
                 std::move(callback));
}

void APISDK::getReceiveInfo(const std::string& receiveId, Callback callback) {
    // The only request in this group signed with v1_1 (signParaPro). Version "1.1" is added to the
    // fields first, so the signature covers `version` as well as `receiveId`.
    callEndpoint({"inverstment/receiveInfo.htm", "1.1", Sign::v1_1}, {{"receiveId", receiveId}},
                 answerOrError, std::move(callback));
}

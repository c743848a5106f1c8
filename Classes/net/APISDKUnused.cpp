// The API operations no screen calls. They are kept because they belong to the client's
// interface (APISDK.h declares them last); the older server paths many of them post to answer
// nothing anyone reads, and those say that their callback is never called. A screen that comes
// to use one moves it to the file of its kind (APISDKSession, APISDKProducts, APISDKFunding).

#include <optional>
#include <string>
#include <utility>

#include "Classes/net/APISDK.h"
#include "Classes/net/APISDKEndpoint.h"
#include "Classes/net/AnswerFigures.h"
#include "Classes/net/JsonParser.h"
#include "Classes/session/Session.h"

using apisdk::answerOrError;
using apisdk::callEndpoint;
using apisdk::getEndpoint;
using apisdk::postEndpoint;
using apisdk::Sign;
using platform::Value;

namespace {

// The card being bound, after the fields that come before it, as the older bind and purchase
// paths take it.
Value withBoundCardFields(Value fields, const std::string& cardOwnerName, const std::string& bankId,
                          const std::string& bankName, const std::string& bankCardNo,
                          const std::string& bankMobile, const std::string& validateCode) {
    // fields is taken by value and extended with operator[], so the caller's list keeps its order
    // of keys and any key it already held would be overwritten by the card value; saveTxInfo
    // passes eight fields and gets fourteen back, cardbindIdentificationType passes three and gets
    // nine.
    fields["cardOwnerName"] = cardOwnerName;
    fields["bankId"] = bankId;
    fields["bankName"] = bankName;
    fields["bankCardNo"] = bankCardNo;
    fields["bankMobile"] = bankMobile;
    fields["validateCode"] = validateCode;
    return fields;
}

}  // namespace

// --- Session and account security -----------------------------------------------------------

void APISDK::getVerifyCode(const std::string& mobile, const std::string& validateFrom, bool /*flag*/,
                           Callback callback) {
    // Unlike the postEndpoint calls, this hands the callback to callEndpoint with answerOrError as
    // the reader of the answer, so the callback hears how the request ended; sent with Sign::none.
    callEndpoint({"getValidateCode", "1.0", Sign::none}, {{"mobile", mobile}, {"validateFrom", validateFrom}},
                 answerOrError, std::move(callback));
}

void APISDK::getModifyVerifyCode(const std::string& mobile, Callback callback) {
    // The number goes out under mobilePhone here, where getVerifyCode sends it under mobile.
    callEndpoint({"mobileCode/ios/changelPwd.htm", "1.0", Sign::none}, {{"mobilePhone", mobile}},
                 answerOrError, std::move(callback));
}

void APISDK::registedValid(const std::string& mobile, Callback /*callback*/) {
    // postEndpoint receives only the endpoint and the fields, so the callback is never run and
    // nothing of the answer reaches the caller.
    postEndpoint({"registedValid", "1.0", Sign::none}, {{"mobile", mobile}});
}

void APISDK::findPwd(const std::string& mobile, const std::string& pwd, const std::string& verifyCode,
                     Callback /*callback*/) {
    // Parameters are renamed on the way out: pwd goes as password and verifyCode as validateCode.
    postEndpoint({"setNewPwd", "1.0", Sign::none},
                 {{"mobile", mobile}, {"password", pwd}, {"validateCode", verifyCode}});
}

void APISDK::validateIdentificationNo(const std::string& /*identificationType*/,
                                      const std::string& /*identificationNo*/,
                                      const std::string& /*validateCode*/, Callback /*callback*/) {}

void APISDK::post_this_Class(const std::string& path, const Value& /*params*/, Callback /*callback*/) {
    NetConnection::post_waitingMe(path, Value::object(), [](const std::optional<Value>&) {});
}

void APISDK::userLogoutServer() {}

std::string APISDK::getCodeToken() {
    return "";
}

std::optional<Value> APISDK::gIOSToken() {
    // Hands back Session::defaultToken() as it is, with no request made.
    return Session::defaultToken();
}

std::optional<Value> APISDK::parseToDic(std::string_view bytes) {
    // Reals come back rounded by AnswerFigures::parse; bytes that are not a JSON container give
    // nothing.
    std::optional<Value> answer = AnswerFigures::parse(bytes);
    if (!answer) return std::nullopt;
    const platform::ValueRef success = platform::ValueRef(*answer)["success"];
    // Only a success that is present, not nil and false refuses the answer:
    // {"success":false,"msg":"x"} gives nothing, while {"data":[]} with no success key is handed
    // back whole.
    if (!success.isNil() && !success.boolValue()) return std::nullopt;
    return answer;
}

// --- Products, claims and investments -------------------------------------------------------

// The path's leading "/" is what the server has always been sent.
void APISDK::homelistCallback(Callback callback) {
    // Signed with Sign::v1_0, as rechargeWithCardNum is; most other calls here use Sign::none.
    callEndpoint({"/appFloor/list.htm", "1.0", Sign::v1_0}, {}, answerOrError, std::move(callback));
}

void APISDK::getAllNewComerProductsPageNum(const std::string& /*pageNum*/, const std::string& /*pageSize*/,
                                           Callback callback) {
    // Read by parseToProductList_withTotalPage, so the callback gets a RecordPage<Claim> with
    // setClaimTimeCha applied to each claim and the page count, or the early Reply of readList.
    callEndpoint({"product/hotRecommend.htm", "1.0", Sign::none}, {},
                 JsonParser::parseToProductList_withTotalPage, std::move(callback));
}

void APISDK::getAllProductsCount_callback(Callback callback) {
    callEndpoint({"claims/product/count.htm", "1.0", Sign::none}, {}, answerOrError, std::move(callback));
}

void APISDK::viewClaimReceivableClaimSn(const std::string& claimSn, const std::string& bidAmount,
                                        Callback callback) {
    // claimSn and bidAmount are sent as the strings given, under their own names.
    callEndpoint({"claim/getReceivable.htm", "1.0", Sign::none},
                 {{"claimSn", claimSn}, {"bidAmount", bidAmount}}, answerOrError, std::move(callback));
}

// The server checks this 1.0 request against a signature made with version 1.1.
void APISDK::getAssetInfo(const std::string& /*unused*/, Callback callback) {
    // parseToAssetDetailPro turns any answer whose success is not the integer 1 into an ErrorInfo
    // before it maps an AssetDetail.
    callEndpoint({"asset/assetInfo.htm", "1.0", Sign::v1_1}, {}, JsonParser::parseToAssetDetailPro,
                 std::move(callback));
}

void APISDK::getProductSaleByPid(const std::string& pid, Callback /*callback*/) {
    postEndpoint({"getProductSale", "1.0", Sign::none}, {{"pid", pid}});
}

void APISDK::calProfitWithPid(const std::string& pid, const std::string& buyAmount, Callback /*callback*/) {
    // buyAmount goes out as buyAmt, as in saveTxInfo.
    postEndpoint({"calProfit", "1.0", Sign::none}, {{"pid", pid}, {"buyAmt", buyAmount}});
}

void APISDK::saveTxInfo(const std::string& pid, const std::string& buyAmount,
                        const std::string& identificationType, const std::string& iDno,
                        const std::string& mobile, const std::string& recommNo, const std::string& recommName,
                        const std::string& isNewBind, const std::string& cardOwnerName,
                        const std::string& bankId, const std::string& bankName, const std::string& bankCardNo,
                        const std::string& bankMobile, const std::string& validateCode,
                        Callback /*callback*/) {
    // Fourteen fields in all: the purchase's eight first, then the six of the bound card appended
    // by withBoundCardFields.
    postEndpoint({"saveTxInfo", "1.0", Sign::none},
                 withBoundCardFields({{"pid", pid},
                                      {"buyAmt", buyAmount},
                                      {"identificationType", identificationType},
                                      {"identificationNo", iDno},
                                      {"mobile", mobile},
                                      {"recommNo", recommNo},
                                      {"recommName", recommName},
                                      {"isNewBind", isNewBind}},
                                     cardOwnerName, bankId, bankName, bankCardNo, bankMobile, validateCode));
}

void APISDK::getWealthWithIdentificationType(const std::string& identificationType,
                                             const std::string& identificationNo, Callback /*callback*/) {
    // The identification pair is sent as given; the callback is not passed on and never runs.
    postEndpoint({"getWealth", "1.0", Sign::none},
                 {{"identificationType", identificationType}, {"identificationNo", identificationNo}});
}

void APISDK::getTxListWithIdentificationType(const std::string& identificationType,
                                             const std::string& identificationNo, Callback /*callback*/) {
    postEndpoint({"getTxList", "1.0", Sign::none},
                 {{"identificationType", identificationType}, {"identificationNo", identificationNo}});
}

void APISDK::getDebtListWithApplyNo(const std::string& applyNo, Callback /*callback*/) {
    // Callback not passed on, as with every postEndpoint call here.
    postEndpoint({"getDebtList", "1.0", Sign::none}, {{"applyNo", applyNo}});
}

void APISDK::getDocsWithType(const std::string& docType, const std::string& pid, Callback /*callback*/) {
    postEndpoint({"getDocs", "1.0", Sign::none}, {{"docType", docType}, {"pid", pid}});
}

void APISDK::getProjectDetail(const std::string& pid, Callback /*callback*/) {
    // getEndpoint takes only a name and the fields, with no version or Sign, and is given no
    // callback.
    getEndpoint("getProjectDetail", {{"pid", pid}});
}

void APISDK::getFundProtect(const std::string& pid, Callback /*callback*/) {
    getEndpoint("getFundProtect", {{"pid", pid}});
}

// --- Funding, payment and promotions --------------------------------------------------------

void APISDK::rechargeWithCardNum(const std::string& cardNum, const std::string& moneyOrder,
                                 const std::string& noAgree, Callback callback) {
    // The fields go out in snake case (card_no, money_order, no_agree), unlike the camel-case
    // names of the other calls.
    callEndpoint({"pay/recharge.htm", "1.0", Sign::v1_0},
                 {{"card_no", cardNum}, {"money_order", moneyOrder}, {"no_agree", noAgree}}, answerOrError,
                 std::move(callback));
}

void APISDK::payCommitWithAmount(const std::string& bidAmount, const std::string& accountValue,
                                 const std::string& bankcardValue, const std::string& couponValue,
                                 const std::string& tradePassword, const std::string& claimSn,
                                 const std::string& couponId, const std::string& mobileVerifyCode,
                                 const std::string& bankcardNo, Callback callback) {
    // The endpoint and the field set come from apisdk::kPayCommit and apisdk::payCommitFields
    // rather than being written here; parseToBuyDic keeps any JSON answer, success or not, so the
    // callback must check success itself.
    callEndpoint(apisdk::kPayCommit,
                 apisdk::payCommitFields(bidAmount, accountValue, bankcardValue, couponValue, tradePassword,
                                         claimSn, couponId, mobileVerifyCode, bankcardNo),
                 JsonParser::parseToBuyDic, std::move(callback));
}

void APISDK::versionInfoCallback(Callback callback) {
    // Unsigned, and read by answerOrError.
    callEndpoint({"utils/versionInfo.htm", "1.0", Sign::none}, {}, answerOrError, std::move(callback));
}

void APISDK::cardBindList(const std::string& mobile, Callback /*callback*/) {
    // The callback is dropped; only the mobile number is posted.
    postEndpoint({"cardBindList", "1.0", Sign::none}, {{"mobile", mobile}});
}

void APISDK::cardbindIdentificationType(const std::string& identificationType, const std::string& iDno,
                                        const std::string& mobile, const std::string& cardOwnerName,
                                        const std::string& bankId, const std::string& bankName,
                                        const std::string& bankCardNo, const std::string& bankMobile,
                                        const std::string& validateCode, Callback /*callback*/) {
    // Nine fields: the identification and mobile first, then the six card fields.
    postEndpoint(
        {"cardbind", "1.0", Sign::none},
        withBoundCardFields(
            {{"identificationType", identificationType}, {"identificationNo", iDno}, {"mobile", mobile}},
            cardOwnerName, bankId, bankName, bankCardNo, bankMobile, validateCode));
}

void APISDK::cardUnBind(const std::string& mobile, const std::string& bankCardNo, Callback /*callback*/) {
    // The card is named by bankCardNo alongside the mobile; the callback never runs.
    postEndpoint({"cardUnbind", "1.0", Sign::none}, {{"mobile", mobile}, {"bankCardNo", bankCardNo}});
}

void APISDK::searchUID(const std::string& uid, const std::string& phoneNumber, const std::string& num,
                       Callback /*callback*/) {
    // uid and phoneNumber go out as user_num and tel_number.
    postEndpoint({"family/findfamily", "1.0", Sign::none},
                 {{"user_num", uid}, {"tel_number", phoneNumber}, {"num", num}});
}

void APISDK::getBankListCallback(Callback /*callback*/) {
    // getEndpoint with no fields; the callback is not used, as in the three calls below.
    getEndpoint("getBankList", {});
}

void APISDK::getAppVersionCallback(Callback /*callback*/) {
    getEndpoint("getAppVersion", {});
}

void APISDK::aboutUsCallback(Callback /*callback*/) {
    getEndpoint("aboutUs", {});
}

void APISDK::getQAcallback(Callback /*callback*/) {
    getEndpoint("qa", {});
}

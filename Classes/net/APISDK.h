#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Classes/net/NetConnection.h"
#include "Classes/net/Reply.h"
#include "Platform/Foundation/Value.h"

// The API client: one class-level operation per server endpoint. Each takes its inputs as texts
// (a caller passes "" for an empty value) and a callback, and returns at once; the callback runs
// exactly once, on the main RunLoop (the few operations whose answers no one reads say that they
// never call it), with how the request ended and what the endpoint's answer reads as:
//
//   - the answer or an error: the whole envelope dictionary when the server accepted the
//     request, an ErrorInfo with the server's `msg` when it refused it;
//   - records: a list of records, or a page of records with `totalPage`;
//   - a ClaimDetail;
//   - the parsed answer: the dictionary whatever its `success`; the caller reads it.
//
// A request that got no usable answer (a transport failure, a server fault, a lost session)
// reaches the callback too, as failed(); toastShown() says whether the road showed its toast,
// which replaces any spinner. An operation that moves money may instead end with its outcome
// unknown (outcomeUnknown()), showing nothing.
//
//   APISDK::loginWithMobile(mobile, pwd, [weak](const Reply& result) {
//       if (result.failed()) return;
//       if (result.isError()) return platform::ProgressHUD::showErrorWithStatus(result.error().errorInfo);
//       ... result.dictionary()["msg"]["token"] ...
//   });
//
// The operations no screen calls are declared last and live in APISDKUnused.cpp.
class APISDK : public NetConnection {
public:
    APISDK() = delete;

    using Callback = ReplyCallback;

    // --- Session and account security (APISDKSession.cpp) ------------------------------------

    static void loginWithMobile(const std::string& mobile, const std::string& pwd, Callback callback);
    static void logoutCallback(Callback callback);
    static void registerWithMobile(const std::string& mobile, const std::string& password,
                                   const std::string& validateCode, const std::string& isAgree,
                                   const std::string& recMobilePhone, const std::string& idfa,
                                   Callback callback);
    // The registration SMS code.
    static void getVerifyCode(const std::string& mobile, Callback callback);
    static void verfiyMobile(const std::string& mobile, Callback callback);
    static void getFindPWDVerifyCode(const std::string& mobile, Callback callback);
    static void resetPasswordWithMobile(const std::string& newPwd, const std::string& renewPwd,
                                        const std::string& mobile, const std::string& verfiyMobile,
                                        Callback callback);
    static void modifyPasswordWithMobile(const std::string& mobile, const std::string& mobileVerifyCode,
                                         const std::string& originalPassword, const std::string& newPassword,
                                         const std::string& renewPwd, Callback callback);
    static void getModifyPhoneVerifyCode(const std::string& mobile, Callback callback);
    // `sign` is accepted and not used: the signature is always computed here.
    static void updateMobile(const std::string& oldMobile, const std::string& mobileVerfiyVode,
                             const std::string& loginPwd, const std::string& newMobile,
                             const std::string& sign, Callback callback);
    static void setLoginName(const std::string& loginName, const std::string& sign, Callback callback);
    static void accountUserInfoCallback(Callback callback);
    static void getTPVerifyCode(const std::string& mobile, Callback callback);
    // `nowTradePwd` "NOT" sets the first trade password: the field is left out then.
    static void modifyTPPasswordWithMobile(const std::string& mobile, const std::string& mobileVerifyCode,
                                           const std::string& nowTradePwd, const std::string& newTradePwd,
                                           const std::string& renewTradePwd, Callback callback);
    static void getTradeVerifyCallback(Callback callback);
    // The forgotten-trade-password flow, in the order the screens call it.
    static void forgetTradePwd_callback(Callback callback);
    static void getChangeTpwdPhoneCode(const std::string& mobile, Callback callback);
    static void getChangeTpwdPhoneCode_step2_verfiyCode(const std::string& verfiyCode, Callback callback);
    static void getChangeTpwdPhoneCode_step3_name(const std::string& name, const std::string& idNumber,
                                                  Callback callback);
    static void getChangeTpwdPhoneCode_step4_newPassword(const std::string& newPassword,
                                                         const std::string& twicePassword, Callback callback);
    static void idCardVerfiyMobile(const std::string& mobile, const std::string& cardNum,
                                   const std::string& name, Callback callback);
    // getTokenCallback(): inherited from NetConnection.

    // --- Products, claims and investments (APISDKProducts.cpp) --------------------------------

    static void getFeaturedProductcallback(Callback callback);
    // A page of `Claim`s.
    static void getAllProductsPageNum(const std::string& pageNum, const std::string& pageSize,
                                      Callback callback);
    // The product counts of the investment tab: the answer dictionary, or nothing after a
    // failure, a time-out (20 seconds) or a handled code. The first form blocks the calling
    // thread; the second delivers the same result on the main RunLoop without blocking.
    static std::optional<platform::Value> getRecommendProductCount();
    static void getRecommendProductCount(NetConnection::AnswerCallback callback);
    // A ClaimDetail, or the ErrorInfo of a refusal or of an answer without a readable claim.
    static void getProductByPid(const std::string& pid, Callback callback);
    static void viewClaimBackgroundClaimSn(const std::string& claimSn, Callback callback);
    static void viewRiskClaimSn(const std::string& claimSn, Callback callback);
    // A list of `ClaimBidLog`s.
    static void getClaimBidLogs(const std::string& claimSn, const std::string& PageNum,
                                const std::string& pageSize, Callback callback);
    static void getReceivableIncludeAct(const std::string& claimSn, const std::string& bidAmount,
                                        Callback callback);
    static void payDetailWithSN(const std::string& claimsSn, Callback callback);
    // A list of `TradeLog`s.
    static void getTradeLogs(const std::string& pageNum, const std::string& pageSize, Callback callback);
    // A list of `BidLog`s.
    static void getBidLogs(const std::string& pageNum, const std::string& pageSize, const std::string& status,
                           Callback callback);
    // A list of `Receive`s.
    static void getListReceive(const std::string& pageNum, const std::string& pageSize, Callback callback);
    static void getReceiveInfo(const std::string& receiveId, Callback callback);

    // --- Funding, payment and promotions (APISDKFunding.cpp) ----------------------------------

    static void getBankMessageCallback(Callback callback);
    static void queryPayLimit_bankCode(const std::string& bankCode, Callback callback);
    // The parsed answer, a refused card included.
    static void queryCardBin_cardNo(const std::string& cardNo, Callback callback);
    static void querySubbranch_bankCode(const std::string& bankCode, const std::string& cityCode,
                                        Callback callback);
    static void getProvinceCallback(Callback callback);
    static void getCityWithPid(const std::string& provinceID, Callback callback);
    static void getWithDrawMessageWithAmount(const std::string& amount, Callback callback);
    static void tiXianWithAmount(const std::string& amount, const std::string& bankCode,
                                 const std::string& proviceCode, const std::string& cityCode,
                                 const std::string& bankAddr, const std::string& siteUserBankId,
                                 const std::string& tradPassword, Callback callback);
    static void drawStatusWithId(const std::string& exchangeId, Callback callback);
    // The parsed answer, a refused payment included.
    static void payCommitWithAmount_jiaXiQuan(
        const std::string& bidAmount, const std::string& accountValue, const std::string& bankcardValue,
        const std::string& couponValue, const std::string& tradePassword, const std::string& claimSn,
        const std::string& couponId, const std::string& mobileVerifyCode, const std::string& bankcardNo,
        const std::string& incInterestTicketId, const std::string& incInterestTicketValue, Callback callback);
    // A page of `PayCoupon`s.
    static void getCouponListPageNum(const std::string& pageNum, const std::string& pageSize,
                                     Callback callback);
    static void getCouponListByStatus(const std::string& status, const std::string& type,
                                      const std::string& PageNum, const std::string& pageSize,
                                      Callback callback);
    static void getCouponForNewer_callBack(Callback callback);
    // Served by the web site address, with channel "APP".
    static void cmsBannerCallback(Callback callback);
    static void creatRecommendCallback(Callback callback);
    static void getMyInvite_Lottery_activityCode(const std::string& activityCode, Callback callback);
    static void getMyInvite_PageNum(const std::string& pageNum, const std::string& pageSize,
                                    Callback callback);
    static void feedbackContent(const std::string& content, Callback callback);
    static void versionCheckCallback(Callback callback);

    // Asks the configured store look-up service about the app `appId` (10-second time-out). The
    // callback gets the answer's bytes; after a failure, `failBack` gets true and
    // "请求失败，请稍后再试！" and then the callback nothing. Either may be empty.
    using LookupCallback = std::function<void(const std::optional<std::string>& bytes)>;
    using FailBack = std::function<void(bool failed, const std::string& message)>;
    static constexpr std::string_view kLookupFailed = "请求失败，请稍后再试！";
    static void checkVersion(const std::string& appId, LookupCallback callback, FailBack failBack);

    // --- Kept for the interface; no screen calls these (APISDKUnused.cpp) ---------------------

    // Session and account security.
    static void getVerifyCode(const std::string& mobile, const std::string& validateFrom, bool flag,
                              Callback callback);
    static void getModifyVerifyCode(const std::string& mobile, Callback callback);
    // The answers of these two are not read: `callback` is never called.
    static void registedValid(const std::string& mobile, Callback callback);
    static void findPwd(const std::string& mobile, const std::string& pwd, const std::string& verifyCode,
                        Callback callback);
    // Does nothing.
    static void validateIdentificationNo(const std::string& identificationType,
                                         const std::string& identificationNo, const std::string& validateCode,
                                         Callback callback);
    // Posts `path` with only the common fields (version "1.0", 20-second time-out); `params` is
    // not sent and `callback` is never called.
    static void post_this_Class(const std::string& path, const platform::Value& params, Callback callback);
    // Does nothing (the server has no logout notice).
    static void userLogoutServer();
    // The empty text.
    static std::string getCodeToken();
    // The stored default token, if any.
    static std::optional<platform::Value> gIOSToken();
    // The parsed answer, or nothing when it is not JSON or its `success` reads false. (The
    // endpoints above read their answers with JsonParser.)
    static std::optional<platform::Value> parseToDic(std::string_view bytes);

    // Products, claims and investments.
    static void homelistCallback(Callback callback);
    // A page of `Claim`s; the arguments are not sent.
    static void getAllNewComerProductsPageNum(const std::string& pageNum, const std::string& pageSize,
                                              Callback callback);
    static void getAllProductsCount_callback(Callback callback);
    static void viewClaimReceivableClaimSn(const std::string& claimSn, const std::string& bidAmount,
                                           Callback callback);
    // An AssetDetail; the first argument is not sent.
    static void getAssetInfo(const std::string& unused, Callback callback);
    // The answers of these are not read: `callback` is never called.
    static void getProductSaleByPid(const std::string& pid, Callback callback);
    static void calProfitWithPid(const std::string& pid, const std::string& buyAmount, Callback callback);
    static void saveTxInfo(const std::string& pid, const std::string& buyAmount,
                           const std::string& identificationType, const std::string& iDno,
                           const std::string& mobile, const std::string& recommNo,
                           const std::string& recommName, const std::string& isNewBind,
                           const std::string& cardOwnerName, const std::string& bankId,
                           const std::string& bankName, const std::string& bankCardNo,
                           const std::string& bankMobile, const std::string& validateCode, Callback callback);
    static void getWealthWithIdentificationType(const std::string& identificationType,
                                                const std::string& identificationNo, Callback callback);
    static void getTxListWithIdentificationType(const std::string& identificationType,
                                                const std::string& identificationNo, Callback callback);
    static void getDebtListWithApplyNo(const std::string& applyNo, Callback callback);
    static void getDocsWithType(const std::string& docType, const std::string& pid, Callback callback);
    // Asked on the older GET road (NetConnection::get) with `pid`; `callback` is never called.
    static void getProjectDetail(const std::string& pid, Callback callback);
    static void getFundProtect(const std::string& pid, Callback callback);

    // Funding, payment and promotions.
    static void rechargeWithCardNum(const std::string& cardNum, const std::string& moneyOrder,
                                    const std::string& noAgree, Callback callback);
    // The parsed answer, a refused payment included.
    static void payCommitWithAmount(const std::string& bidAmount, const std::string& accountValue,
                                    const std::string& bankcardValue, const std::string& couponValue,
                                    const std::string& tradePassword, const std::string& claimSn,
                                    const std::string& couponId, const std::string& mobileVerifyCode,
                                    const std::string& bankcardNo, Callback callback);
    static void versionInfoCallback(Callback callback);
    // The answers of these are not read: `callback` is never called.
    static void cardBindList(const std::string& mobile, Callback callback);
    static void cardbindIdentificationType(const std::string& identificationType, const std::string& iDno,
                                           const std::string& mobile, const std::string& cardOwnerName,
                                           const std::string& bankId, const std::string& bankName,
                                           const std::string& bankCardNo, const std::string& bankMobile,
                                           const std::string& validateCode, Callback callback);
    static void cardUnBind(const std::string& mobile, const std::string& bankCardNo, Callback callback);
    static void searchUID(const std::string& uid, const std::string& phoneNumber, const std::string& num,
                          Callback callback);
    // Asked on the older GET road (NetConnection::get); `callback` is never called.
    static void getBankListCallback(Callback callback);
    static void getAppVersionCallback(Callback callback);
    static void aboutUsCallback(Callback callback);
    static void getQAcallback(Callback callback);
};

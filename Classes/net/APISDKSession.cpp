// The session and account-security endpoints: login, registration, SMS codes, the login and
// trade passwords, the mobile number, the login name, the user information, identity checks.
#include <utility>

#include "Classes/net/APISDK.h"
#include "Classes/net/APISDKEndpoint.h"
#include "Classes/net/JsonParser.h"

using apisdk::answerOrError;
using apisdk::callEndpoint;
using apisdk::Sign;
using platform::Value;

void APISDK::loginWithMobile(const std::string& mobile, const std::string& pwd, Callback callback) {
    // The mobile number goes out under the key `account`. Both fields are covered by the v1_0
    // signature.
    callEndpoint({"enter/login.htm", "1.0", Sign::v1_0}, {{"account", mobile}, {"pwd", pwd}}, answerOrError,
                 std::move(callback));
}

void APISDK::logoutCallback(Callback callback) {
    // Signed although it has no fields, so the signature is computed over an empty object.
    callEndpoint({"enter/logout.htm", "1.0", Sign::v1_0}, {}, answerOrError, std::move(callback));
}

void APISDK::registerWithMobile(const std::string& mobile, const std::string& password,
                                const std::string& validateCode, const std::string& isAgree,
                                const std::string& recMobilePhone, const std::string& idfa,
                                Callback callback) {
    // Registration is unsigned. `password` goes out as `pwd`, `validateCode` as `verfiyCode`, and
    // the other four under their own names.
    callEndpoint({"enter/register.htm", "1.0", Sign::none},
                 {{"mobile", mobile},
                  {"pwd", password},
                  {"verfiyCode", validateCode},
                  {"isAgree", isAgree},
                  {"recMobilePhone", recMobilePhone},
                  {"idfa", idfa}},
                 answerOrError, std::move(callback));
}

void APISDK::getVerifyCode(const std::string& mobile, Callback callback) {
    // The registration SMS code takes the number as `mobilePhone`, while verfiyMobile below sends
    // it as `mobile`.
    callEndpoint({"mobileCode/ios/register.htm", "1.0", Sign::none}, {{"mobilePhone", mobile}}, answerOrError,
                 std::move(callback));
}

void APISDK::verfiyMobile(const std::string& mobile, Callback callback) {
    callEndpoint({"enter/verfiyMobile.htm", "1.0", Sign::none}, {{"mobile", mobile}}, answerOrError,
                 std::move(callback));
}

void APISDK::getFindPWDVerifyCode(const std::string& mobile, Callback callback) {
    // The forgotten-password code uses the same `mobilePhone` key as the registration code, only
    // on another path.
    callEndpoint({"mobileCode/ios/forgot.htm", "1.0", Sign::none}, {{"mobilePhone", mobile}}, answerOrError,
                 std::move(callback));
}

// The code goes out as `verfiyCode`. (The server's signature walks the values in key order, and
// `verfiyCode` sorts where the older key `verfiyMobile` did, so the signature is unchanged.)
void APISDK::resetPasswordWithMobile(const std::string& newPwd, const std::string& renewPwd,
                                     const std::string& mobile, const std::string& verfiyMobile,
                                     Callback callback) {
    callEndpoint(
        {"enter/resetPwd.htm", "1.0", Sign::v1_0},
        {{"newPwd", newPwd}, {"renewPwd", renewPwd}, {"mobile", mobile}, {"verfiyCode", verfiyMobile}},
        answerOrError, std::move(callback));
}

void APISDK::modifyPasswordWithMobile(const std::string& mobile, const std::string& mobileVerifyCode,
                                      const std::string& originalPassword, const std::string& newPassword,
                                      const std::string& renewPwd, Callback callback) {
    // `mobile` goes out as `mobilePhone` and `originalPassword` as `nowPwd`. All five fields are
    // signed.
    callEndpoint({"account/changePwd.htm", "1.0", Sign::v1_0},
                 {{"mobilePhone", mobile},
                  {"mobileVerifyCode", mobileVerifyCode},
                  {"nowPwd", originalPassword},
                  {"newPwd", newPassword},
                  {"renewPwd", renewPwd}},
                 answerOrError, std::move(callback));
}

void APISDK::getModifyPhoneVerifyCode(const std::string& mobile, Callback callback) {
    // Unsigned, like the other SMS code requests apart from tradeVerify.
    callEndpoint({"mobileCode/ios/changeMobile.htm", "1.0", Sign::none}, {{"mobilePhone", mobile}},
                 answerOrError, std::move(callback));
}

void APISDK::updateMobile(const std::string& oldMobile, const std::string& mobileVerfiyVode,
                          const std::string& loginPwd, const std::string& newMobile,
                          const std::string& /*sign*/, Callback callback) {
    // The caller's `sign` argument is ignored: signedFields computes the signature over the four
    // fields below. `mobileVerfiyCode` is the key as the server spells it.
    callEndpoint({"account/updateMobile.htm", "1.0", Sign::v1_0},
                 {{"oldMobile", oldMobile},
                  {"mobileVerfiyCode", mobileVerfiyVode},
                  {"loginPwd", loginPwd},
                  {"newMobile", newMobile}},
                 answerOrError, std::move(callback));
}

void APISDK::setLoginName(const std::string& loginName, const std::string& /*sign*/, Callback callback) {
    // As with updateMobile, the passed-in `sign` is unused, and the v1_0 signature is computed
    // here.
    callEndpoint({"account/setLoginName.htm", "1.0", Sign::v1_0}, {{"loginName", loginName}}, answerOrError,
                 std::move(callback));
}

// The server checks this 1.1 request against a signature made with version 1.0.
void APISDK::accountUserInfoCallback(Callback callback) {
    // Version "1.1" is placed in the fields before signPara runs, so it is the only field of this
    // request that the signature covers.
    callEndpoint({"account/userInfo.htm", "1.1", Sign::v1_0}, {}, answerOrError, std::move(callback));
}

void APISDK::getTPVerifyCode(const std::string& mobile, Callback callback) {
    callEndpoint({"mobileCode/ios/changeTPwd.htm", "1.0", Sign::none}, {{"mobilePhone", mobile}},
                 answerOrError, std::move(callback));
}

void APISDK::modifyTPPasswordWithMobile(const std::string& mobile, const std::string& mobileVerifyCode,
                                        const std::string& nowTradePwd, const std::string& newTradePwd,
                                        const std::string& renewTradePwd, Callback callback) {
    // Built as a Value first so that `nowTradePwd` can be left out. With "NOT", four fields are
    // signed; with any other value, five. Either way the signature covers exactly what is sent.
    // `mobile` goes out as `oldMobile`.
    Value fields{{"oldMobile", mobile},
                 {"mobileVerfiyCode", mobileVerifyCode},
                 {"newTradePwd", newTradePwd},
                 {"renewTradePwd", renewTradePwd}};
    // "NOT": the user has no trade password yet, so there is no current one to send.
    if (nowTradePwd != "NOT") fields["nowTradePwd"] = nowTradePwd;
    callEndpoint({"pay/changeTradePwd.htm", "1.0", Sign::v1_0}, std::move(fields), answerOrError,
                 std::move(callback));
}

void APISDK::getTradeVerifyCallback(Callback callback) {
    // Unlike the other mobileCode requests, this one is signed, over no fields of its own.
    callEndpoint({"mobileCode/ios/tradeVerify.htm", "1.0", Sign::v1_0}, {}, answerOrError,
                 std::move(callback));
}

void APISDK::forgetTradePwd_callback(Callback callback) {
    // The first of the forgotten-trade-password steps: unsigned and without fields.
    callEndpoint({"user/forgetTradePwd.htm", "1.0", Sign::none}, {}, answerOrError, std::move(callback));
}

void APISDK::getChangeTpwdPhoneCode(const std::string& mobile, Callback callback) {
    // Unsigned, with the number as `mobilePhone`.
    callEndpoint({"user/getChangeTpwdPhoneCode.htm", "1.0", Sign::none}, {{"mobilePhone", mobile}},
                 answerOrError, std::move(callback));
}

void APISDK::getChangeTpwdPhoneCode_step2_verfiyCode(const std::string& verfiyCode, Callback callback) {
    // The code entered by the user goes out as `phoneCode`.
    callEndpoint({"user/forgetTradePwd/step2.htm", "1.0", Sign::none}, {{"phoneCode", verfiyCode}},
                 answerOrError, std::move(callback));
}

void APISDK::getChangeTpwdPhoneCode_step3_name(const std::string& name, const std::string& idNumber,
                                               Callback callback) {
    // Name and identity number go out unsigned.
    callEndpoint({"user/forgetTradePwd/step3.htm", "1.0", Sign::none},
                 {{"name", name}, {"idNumber", idNumber}}, answerOrError, std::move(callback));
}

void APISDK::getChangeTpwdPhoneCode_step4_newPassword(const std::string& newPassword,
                                                      const std::string& twicePassword, Callback callback) {
    // The only signed step of this flow, covering both new-password fields.
    callEndpoint({"user/forgetTradePwd/step4.htm", "1.0", Sign::v1_0},
                 {{"newPassword", newPassword}, {"twicePassword", twicePassword}}, answerOrError,
                 std::move(callback));
}

void APISDK::idCardVerfiyMobile(const std::string& mobile, const std::string& cardNum,
                                const std::string& name, Callback callback) {
    // `mobile` goes out as `oldMobile`. All three identity fields are signed.
    callEndpoint({"pay/idCardVerfiy.htm", "1.0", Sign::v1_0},
                 {{"oldMobile", mobile}, {"cardNum", cardNum}, {"name", name}}, answerOrError,
                 std::move(callback));
}

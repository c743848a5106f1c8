// Tokens, login, registration, SMS codes, the login and trade passwords, the mobile number,
// the login name, the user information and the real-name check.
#include "Sandbox/src/Catalogue.h"
#include "Sandbox/src/Offers.h"
#include "Sandbox/src/Secrets.h"
#include "Sandbox/src/routes/RouteHelpers.h"
#include "Sandbox/src/routes/Routes.h"

namespace sandbox {

using platform::Value;

namespace {

// An empty text is answered as null, so the client sees no value rather than an empty string.
Value nullWhenEmpty(const std::string& text) {
    return text.empty() ? Value() : Value(text);
}

// Sends a code and tells whoever runs the sandbox what it is (there is no real SMS).
Reply sendCode(Call& call, const std::string& mobile, const std::string& purpose) {
    // The code is also written to the sandbox's own output, which is the only way to learn it.
    const SmsCode& sms = call.context.state().issueSms(mobile, purpose);
    call.context.say("短信验证码 " + mobile + " [" + purpose + "]: " + sms.code);
    call.context.changed();
    return ok("验证码已发送，请注意查收");
}

constexpr const char* kWrongSmsCode = "短信验证码错误或已失效";

// A code counts once: the right code for `purpose` is used up by being taken.
bool takeSms(State& state, const std::string& mobile, const std::string& purpose, const std::string& code) {
    // The purpose must match the one the code was sent for, so a registration code cannot reset a
    // password; a wrong code leaves the issued one in place for another try.
    if (!state.checkSms(mobile, purpose, code)) return false;
    state.consumeSms(mobile, purpose);
    return true;
}

// Why a new password and its repetition are not taken; null when they are.
const char* newPasswordRefusal(const std::string& password, const std::string& again) {
    // The length is judged before the repetition, so a short pair that also differs is refused for
    // its length; size() counts bytes, not characters.
    if (password.size() < 6) return "密码至少为6位";
    if (password != again) return "两次输入的密码不一致";
    return nullptr;
}

const char* newTradePasswordRefusal(const std::string& password, const std::string& again) {
    if (!isTradePassword(password)) return "交易密码须为6位数字";
    if (password != again) return "两次输入的交易密码不一致";
    return nullptr;
}

// isSetTradePassword is 1 or 0 rather than a boolean; loginName and realName are null until set.
Value loginAnswer(const User& user, const std::string& token) {
    return Value{{"token", token},
                 {"mobilePhone", user.mobile},
                 {"loginName", nullWhenEmpty(user.loginName)},
                 {"realName", nullWhenEmpty(user.realName)},
                 {"isSetTradePassword", user.hasTradePassword() ? 1 : 0},
                 {"userId", user.id}};
}

Reply defaultToken(Call& call) {
    call.context.changed();
    return ok(call.context.state().issueDefaultToken());
}

Reply login(Call& call) {
    State& state = call.context.state();
    const std::string account = call.param("account");
    // The mobile number is looked up first, so a text that is one user's mobile and another's
    // login name logs in the former.
    User* user = state.findUserByMobile(account);
    if (!user) user = state.findUserByLoginName(account);
    // An unregistered account and a wrong password get different refusals.
    if (!user) return refused("该账号尚未注册");
    if (!verifySecret(call.param("pwd"), user->passwordHash)) return refused("用户名或密码错误");
    const std::string token = state.openSession(*user);
    call.context.changed();
    return ok(loginAnswer(*user, token));
}

Reply logout(Call& call) {
    call.context.state().closeSession(call.token);
    call.context.changed();
    return ok("已安全退出");
}

// A registered number is refused before any code is issued, so no registration code exists for it.
Reply registerCode(Call& call) {
    const std::string mobile = call.param("mobilePhone");
    if (!isMobileNumber(mobile)) return refused("手机号码格式不正确");
    if (call.context.state().findUserByMobile(mobile)) return refused("该手机号已注册");
    return sendCode(call, mobile, "register");
}

Reply registerUser(Call& call) {
    State& state = call.context.state();
    const std::string mobile = call.param("mobile");
    const std::string password = call.param("pwd");
    // The SMS code is taken only after every other check passes, so a form refused for its
    // agreement flag or password leaves the code usable for the retry.
    if (!isMobileNumber(mobile)) return refused("手机号码格式不正确");
    if (state.findUserByMobile(mobile)) return refused("该手机号已注册");
    if (call.param("isAgree") != "1") return refused("请阅读并同意注册协议");
    if (password.size() < 6) return refused("密码至少为6位");
    if (!takeSms(state, mobile, "register", call.param("verfiyCode"))) return refused(kWrongSmsCode);

    User& user = state.addUser(mobile, password);
    // The inviter's number is kept as sent, neither checked nor required.
    user.inviter = call.param("recMobilePhone");
    // Every new user gets the newcomer offer's gifts, which the registration pop-up names: the
    // experience money and an interest ticket, valid for thirty days.
    const NewcomerOffer offer = newcomerOffer(call.context.fixtures());
    const std::string money = yuanText(offer.experienceMoney);
    const int64_t now = call.context.nowMs();
    // The two gifts take consecutive serials, experience money first; each id is also the tail of
    // its code, as TYJ plus the id.
    const int64_t couponId = state.nextSerial();
    const int64_t ticketId = state.nextSerial();
    // Each gift starts with status 1 and reason 1, effective now and expiring thirty days later;
    // type "0" is the experience money and "101" the interest ticket.
    const auto gift = [&](int64_t id, const std::string& type, const std::string& code,
                          const std::string& title, const std::string& desc, const Value& amount) {
        return Value{{"id", id},
                     {"desc", desc},
                     {"userId", std::to_string(user.id)},
                     {"amount", amount},
                     {"effectiveTime", now},
                     {"expireTime", now + 30 * kDayMs},
                     {"code", code + std::to_string(id)},
                     {"status", 1},
                     {"reason", 1},
                     {"title", title},
                     {"descriptions", "注册即送，有效期30天"},
                     {"createTime", now},
                     {"updateTime", now},
                     {"activityId", kRegistrationActivity},
                     {"usedBy", ""},
                     {"type", type}};
    };
    user.ledger.coupons.push_back(gift(couponId, "0", "TYJ", "新手体验金", "新手体验金，投资新手标可用",
                                       yuanNumber(offer.experienceMoney)));
    user.ledger.coupons.push_back(gift(ticketId, "101", "JXQ", "加息券",
                                       "加息" + offer.interestTicket + "%，投资债权可用",
                                       decimalNumber(offer.interestTicket)));
    call.context.changed();
    // eCouponId is the experience money's id, not the ticket's.
    return ok(Value{
        {"eCouponId", couponId},
        {"reason", "注册成功，" + money + "元体验金和" + offer.interestTicket + "%加息券已存入您的账户"}});
}

// Only whether the number is registered is answered; nothing is changed.
Reply verifyMobile(Call& call) {
    if (!call.context.state().findUserByMobile(call.param("mobile"))) return refused("该手机号尚未注册");
    return ok("手机号验证通过");
}

Reply forgotCode(Call& call) {
    const std::string mobile = call.param("mobilePhone");
    if (!call.context.state().findUserByMobile(mobile)) return refused("该手机号尚未注册");
    return sendCode(call, mobile, "forgot");
}

Reply resetPassword(Call& call) {
    State& state = call.context.state();
    const std::string mobile = call.param("mobile");
    User* user = state.findUserByMobile(mobile);
    if (!user) return refused("该手机号尚未注册");
    const std::string password = call.param("newPwd");
    // The new password is judged before the code is taken, so a refused password does not use the
    // code up.
    if (const char* refusal = newPasswordRefusal(password, call.param("renewPwd"))) return refused(refusal);
    if (!takeSms(state, mobile, "forgot", call.param("verfiyCode"))) return refused(kWrongSmsCode);
    user->passwordHash = hashSecret(password);
    call.context.changed();
    return ok("密码重置成功");
}

Reply changePassword(Call& call) {
    User& user = *call.user;
    // The number sent must be the logged-in user's own, and the current login password must verify
    // before the new one is judged.
    if (call.param("mobilePhone") != user.mobile) return refused("手机号与登录用户不符");
    if (!verifySecret(call.param("nowPwd"), user.passwordHash)) return refused("原登录密码错误");
    const std::string password = call.param("newPwd");
    if (const char* refusal = newPasswordRefusal(password, call.param("renewPwd"))) return refused(refusal);
    user.passwordHash = hashSecret(password);
    call.context.changed();
    return ok("修改成功");
}

// The code goes to the new number, which must not belong to any user yet.
Reply changeMobileCode(Call& call) {
    const std::string mobile = call.param("mobilePhone");
    if (!isMobileNumber(mobile)) return refused("手机号码格式不正确");
    if (call.context.state().findUserByMobile(mobile)) return refused("该手机号已被注册");
    return sendCode(call, mobile, "changeMobile");
}

Reply updateMobile(Call& call) {
    State& state = call.context.state();
    User& user = *call.user;
    const std::string newMobile = call.param("newMobile");
    if (call.param("oldMobile") != user.mobile) return refused("原手机号与登录用户不符");
    if (!isMobileNumber(newMobile)) return refused("新手机号码格式不正确");
    // Registration is judged again here because the number may have been taken after its code was
    // sent; the code is taken last, after the login password verifies.
    if (state.findUserByMobile(newMobile)) return refused("该手机号已被注册");
    if (!verifySecret(call.param("loginPwd"), user.passwordHash)) return refused("登录密码错误");
    if (!takeSms(state, newMobile, "changeMobile", call.param("mobileVerfiyCode"))) {
        return refused(kWrongSmsCode);
    }
    user.mobile = newMobile;
    call.context.changed();
    return ok("修改成功");
}

// Length is in bytes; the caller's own current name is no conflict, so setting it again succeeds.
Reply setLoginName(Call& call) {
    const std::string name = call.param("loginName");
    if (name.empty()) return refused("用户名不能为空");
    if (name.size() > 60) return refused("用户名过长");
    const User* owner = call.context.state().findUserByLoginName(name);
    if (owner && owner->id != call.user->id) return refused("该用户名已被使用");
    call.user->loginName = name;
    call.context.changed();
    return ok("设置成功");
}

// The account centre shows `bankName` followed by `bankMsg`; a user without a card has neither,
// and a user without a nickname no `loginName`. No e-mail address is kept, so `mail` is not sent.
Reply userInfo(Call& call) {
    // name and realName carry the same value; bankName and bankMsg are empty strings when the user
    // has no card.
    const User& user = *call.user;
    return ok(Value{{"name", user.realName},
                    {"realName", user.realName},
                    {"idNumber", user.idNumber},
                    {"isCert", user.certified ? 1 : 0},
                    {"hasTradePwd", user.hasTradePassword() ? 1 : 0},
                    {"isSetLoginPwd", 1},
                    {"bankName", user.card ? user.card->bankName : ""},
                    {"bankMsg", user.card ? cardTail(user.card->cardNo) : ""},
                    {"mobilePhone", user.mobile},
                    {"Mobile", maskMobile(user.mobile)},
                    {"loginName", nullWhenEmpty(user.loginName)},
                    {"balance", formatYuan(user.ledger.balance())}});
}

// The trade-password forms send the user's number as they show it, masked ("138****0001");
// the token already says who the user is.
bool isUsersNumber(const User& user, const std::string& text) {
    // Both the plain number and its masked form count, so a form showing the masked number still
    // passes.
    return text == user.mobile || text == maskMobile(user.mobile);
}

Reply tradePasswordCode(Call& call) {
    // The code always goes to the stored number, never to the text sent.
    if (!isUsersNumber(*call.user, call.param("mobilePhone"))) return refused("手机号与登录用户不符");
    return sendCode(call, call.user->mobile, "changeTradePassword");
}

// A user without a trade password sets one without the old; with one, a missing nowTradePwd is
// refused apart from a wrong one.
Reply changeTradePassword(Call& call) {
    State& state = call.context.state();
    User& user = *call.user;
    if (!isUsersNumber(user, call.param("oldMobile"))) return refused("手机号与登录用户不符");
    if (user.hasTradePassword()) {
        if (!call.has("nowTradePwd")) return refused("请输入原交易密码");
        if (!verifySecret(call.param("nowTradePwd"), user.tradePasswordHash))
            return refused("原交易密码错误");
    }
    const std::string password = call.param("newTradePwd");
    if (const char* refusal = newTradePasswordRefusal(password, call.param("renewTradePwd"))) {
        return refused(refusal);
    }
    // The code is taken only after the passwords pass, so a refused password leaves it usable.
    if (!takeSms(state, user.mobile, "changeTradePassword", call.param("mobileVerfiyCode"))) {
        return refused(kWrongSmsCode);
    }
    user.tradePasswordHash = hashSecret(password);
    call.context.changed();
    return ok("交易密码设置成功");
}

// The code is sent with no further check; the routes that later take a tradeVerify code decide
// what it allows.
Reply tradeVerifyCode(Call& call) {
    return sendCode(call, call.user->mobile, "tradeVerify");
}

// The forgotten-trade-password flow keeps its progress in forgetTradePasswordStep: 0 at start, 1
// after the SMS step, 2 after the identity step; opening the flow again resets it to 0.
Reply forgetTradePasswordStart(Call& call) {
    call.user->forgetTradePasswordStep = 0;
    return ok(Value{{"mobilePhone", maskMobile(call.user->mobile)}});
}

Reply forgetTradePasswordCode(Call& call) {
    // Unlike the trade-password change, only the unmasked number matches here.
    if (call.param("mobilePhone") != call.user->mobile) return refused("手机号与登录用户不符");
    return sendCode(call, call.user->mobile, "forgetTradePassword");
}

Reply forgetTradePasswordStep2(Call& call) {
    State& state = call.context.state();
    User& user = *call.user;
    if (!takeSms(state, user.mobile, "forgetTradePassword", call.param("phoneCode"))) {
        return refused(kWrongSmsCode);
    }
    // Step 1 lets the identity step go on.
    user.forgetTradePasswordStep = 1;
    return ok("验证通过");
}

Reply forgetTradePasswordStep3(Call& call) {
    User& user = *call.user;
    if (user.forgetTradePasswordStep < 1) return refused("请先验证手机号");
    // A user who has not passed the real-name check skips the name and identity comparison and
    // reaches step 2 on the code alone.
    if (user.certified && (call.param("name") != user.realName || call.param("idNumber") != user.idNumber)) {
        return refused("姓名或身份证号与实名信息不符");
    }
    user.forgetTradePasswordStep = 2;
    return ok("验证通过");
}

Reply forgetTradePasswordStep4(Call& call) {
    User& user = *call.user;
    // After a successful reset the step returns to 0, so a second reset needs the SMS and identity
    // steps again.
    if (user.forgetTradePasswordStep < 2) return refused("请先完成身份验证");
    const std::string password = call.param("newPassword");
    if (const char* refusal = newTradePasswordRefusal(password, call.param("twicePassword"))) {
        return refused(refusal);
    }
    user.tradePasswordHash = hashSecret(password);
    user.forgetTradePasswordStep = 0;
    call.context.changed();
    return ok("交易密码重置成功");
}

Reply idCardVerify(Call& call) {
    User& user = *call.user;
    // A real name is set only once; the identity number must have a valid check character, and the
    // name any non-empty text.
    if (call.param("oldMobile") != user.mobile) return refused("手机号与登录用户不符");
    if (user.certified) return refused("您已完成实名认证");
    const std::string name = call.param("name");
    if (name.empty()) return refused("请输入真实姓名");
    if (!isIdentityNumber(call.param("cardNum"))) return refused("身份证号码格式不正确");
    user.realName = name;
    user.idNumber = call.param("cardNum");
    user.certified = true;
    call.context.changed();
    return ok("实名认证成功");
}

// The transport's old token fetch, kept answerable: the token under `responseBody`.
Reply legacyToken(Call& call) {
    call.context.changed();
    return Reply::json(Value{{"responseCode", "app_00000"},
                             {"responseBody", Value{{"token", call.context.state().issueDefaultToken()}}}});
}

}  // namespace

// Every handler here that reads call.user is registered with Access::Login; token fetches are
// Open, and the pre-login forms take AnyToken.
void addSessionRoutes(Router& router) {
    router.add(api("token/get.htm", Access::Open), defaultToken);
    router.add(api("getToken", Access::Open), legacyToken);
    router.add(api("enter/login.htm", Access::AnyToken, signAll()), login);
    router.add(api("enter/logout.htm", Access::Login, signCommonOnly()), logout);
    router.add(api("enter/register.htm", Access::AnyToken), registerUser);
    router.add(api("mobileCode/ios/register.htm", Access::AnyToken), registerCode);
    router.add(api("enter/verfiyMobile.htm", Access::AnyToken), verifyMobile);
    router.add(api("mobileCode/ios/forgot.htm", Access::AnyToken), forgotCode);
    router.add(api("enter/resetPwd.htm", Access::AnyToken, signAll()), resetPassword);
    router.add(api("account/changePwd.htm", Access::Login, signAll()), changePassword);
    router.add(api("mobileCode/ios/changeMobile.htm", Access::Login), changeMobileCode);
    router.add(api("account/updateMobile.htm", Access::Login, signAll()), updateMobile);
    router.add(api("account/setLoginName.htm", Access::Login, signAll()), setLoginName);
    // Sent with version 1.1 but signed with 1.0.
    router.add(api("account/userInfo.htm", Access::Login, signCommonOnly({"1.0"})), userInfo);
    router.add(api("mobileCode/ios/changeTPwd.htm", Access::Login), tradePasswordCode);
    router.add(api("pay/changeTradePwd.htm", Access::Login, signAll()), changeTradePassword);
    router.add(api("mobileCode/ios/tradeVerify.htm", Access::Login, signCommonOnly()), tradeVerifyCode);
    router.add(api("user/forgetTradePwd.htm", Access::Login), forgetTradePasswordStart);
    router.add(api("user/getChangeTpwdPhoneCode.htm", Access::Login), forgetTradePasswordCode);
    router.add(api("user/forgetTradePwd/step2.htm", Access::Login), forgetTradePasswordStep2);
    router.add(api("user/forgetTradePwd/step3.htm", Access::Login), forgetTradePasswordStep3);
    router.add(api("user/forgetTradePwd/step4.htm", Access::Login, signAll()), forgetTradePasswordStep4);
    router.add(api("pay/idCardVerfiy.htm", Access::Login, signAll()), idCardVerify);
}

}  // namespace sandbox

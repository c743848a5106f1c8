// The session paths with state, against a sandbox started in this process.
#include <gtest/gtest.h>

#include "Sandbox/src/TestServer.h"
#include "tests/Sandbox/SandboxClient.h"

namespace {

using platform::Value;
using sandbox::Params;
using sandbox::TestServer;
using sandbox::testing::SandboxClient;

// There is no SetUp here. Each test takes its default token itself, and one test posts before any
// token exists.
class SandboxSessionTest : public ::testing::Test {
protected:
    TestServer server;
    SandboxClient client{server};
};

TEST_F(SandboxSessionTest, RegistersWithTheSmsCodeThenLogsInAndReadsTheUserInfo) {
    // fetchDefaultToken returns the token it stores in client.token; an empty one means none was
    // issued.
    ASSERT_FALSE(client.fetchDefaultToken().empty());
    const std::string mobile = "13912345678";

    // The code this request produces is read back below with server.lastSmsCode.
    auto sent = client.post("mobileCode/ios/register.htm", {{"mobilePhone", mobile}});
    ASSERT_TRUE(sent);
    EXPECT_EQ((*sent)["success"], 1);
    const std::string code = server.lastSmsCode(mobile);
    // Six characters; the wrong code below is chosen against this value.
    ASSERT_EQ(code.size(), 6u);

    // The wrong code is 000000, unless the real one happens to be that, and then 111111. So it
    // never matches by chance.
    auto wrongCode =
        client.post("enter/register.htm", {{"mobile", mobile},
                                           {"pwd", "secret1"},
                                           {"verfiyCode", "000000" == code ? "111111" : "000000"},
                                           {"isAgree", "1"},
                                           {"recMobilePhone", ""},
                                           {"idfa", "X"}});
    EXPECT_EQ((*wrongCode)["success"], 0);
    EXPECT_EQ((*wrongCode)["msg"], "短信验证码错误或已失效");

    // The same form with the right code registers the number.
    auto registered = client.post("enter/register.htm", {{"mobile", mobile},
                                                         {"pwd", "secret1"},
                                                         {"verfiyCode", code},
                                                         {"isAgree", "1"},
                                                         {"recMobilePhone", ""},
                                                         {"idfa", "X"}});
    ASSERT_EQ((*registered)["success"], 1) << registered->dump();
    // Registering hands out an e-coupon whose id comes back as a JSON number.
    EXPECT_TRUE((*registered)["msg"]["eCouponId"].is_number());

    // The code served once.
    auto again = client.post("enter/register.htm", {{"mobile", "13912345679"},
                                                    {"pwd", "secret1"},
                                                    {"verfiyCode", code},
                                                    {"isAgree", "1"},
                                                    {"recMobilePhone", ""},
                                                    {"idfa", "X"}});
    // The code already served one registration, so another number using it is refused.
    EXPECT_EQ((*again)["success"], 0);

    const Value login = client.login(mobile, "secret1");
    ASSERT_EQ(login["success"], 1) << login.dump();
    EXPECT_EQ(login["msg"]["mobilePhone"], mobile);
    // A fresh account has a null loginName and no trade password.
    EXPECT_TRUE(login["msg"]["loginName"].is_null());
    EXPECT_EQ(login["msg"]["isSetTradePassword"], 0);

    // User info: sent with version 1.1, signed with 1.0.
    auto info = client.post("account/userInfo.htm", {}, "1.0", "1.1");
    // userInfo is signed with "1.0" and sent as "1.1". Signing it with "1.1" is refused in
    // ChecksTheSignatureOfSignedPaths.
    ASSERT_EQ((*info)["success"], 1) << info->dump();
    EXPECT_EQ((*info)["msg"]["mobilePhone"], mobile);
    // A fresh account is not certified, and its bank message is an empty string rather than null.
    EXPECT_EQ((*info)["msg"]["isCert"], 0);
    EXPECT_EQ((*info)["msg"]["bankMsg"], "");
}

TEST_F(SandboxSessionTest, RefusesAWrongPasswordAndAnUnknownNumber) {
    client.fetchDefaultToken();
    // A wrong password for a known number and an unknown number get different messages.
    EXPECT_EQ(client.login("13800000001", "wrong-password")["msg"], "用户名或密码错误");
    EXPECT_EQ(client.login("13700000000", "jj123456")["msg"], "该账号尚未注册");
    // On success, msg is an object with the user's details.
    EXPECT_EQ(client.login("13800000001", "jj123456")["msg"]["realName"], "林海燕");
}

TEST_F(SandboxSessionTest, ChecksTheSignatureOfSignedPaths) {
    client.fetchDefaultToken();
    // Signed as the client signs: accepted.
    EXPECT_EQ(client.login("13800000001", "jj123456")["success"], 1);
    // No sign at all.
    auto missing = client.post("enter/login.htm", {{"account", "13800000001"}, {"pwd", "jj123456"}});
    // enter/login.htm posted unsigned is refused with the missing-sign message.
    EXPECT_EQ((*missing)["success"], 0);
    EXPECT_EQ((*missing)["msg"], "请求缺少签名(sign)，已拒绝");
    // Signed with another version than the path's, or with a field changed after signing.
    auto wrongVersion = client.post("account/userInfo.htm", {}, "1.1", "1.1");
    // The path checks its sign against version 1.0, so a sign made with 1.1 fails even though the
    // version sent is 1.1 too.
    EXPECT_EQ((*wrongVersion)["msg"], "签名校验失败，请求已拒绝");
    // server.sign takes the fields, token and version, so token, channel and version may be added
    // after signing. Only the change to pwd makes the sign stale.
    Params fields{{"account", "13800000001"}, {"pwd", "jj123456"}};
    fields["sign"] = server.sign(fields, client.token, "1.0");
    fields["pwd"] = "other";
    fields["token"] = client.token;
    fields["channel"] = "ios";
    fields["version"] = "1.0";
    // postRaw sends the fields as they stand, so the stale sign reaches the check.
    EXPECT_EQ((*client.postRaw("enter/login.htm", fields))["msg"], "签名校验失败，请求已拒绝");
}

TEST_F(SandboxSessionTest, UnknownAndExpiredTokensAnswerCodeSix) {
    // No token at all, or one the server never issued: the session is gone (logined 0).
    auto none = client.post("claims/product/count.htm", {});
    // With no token at all, the answer is code 6 with logined 0.
    EXPECT_EQ((*none)["success"], 6);
    EXPECT_EQ((*none)["msg"]["logined"], 0);

    client.fetchDefaultToken();
    // A default token on a path for logged-in users: told to log in (logined 1).
    auto anonymous = client.post("account/userInfo.htm", {}, "1.0", "1.1");
    EXPECT_EQ((*anonymous)["success"], 6);
    // A default token on a login-only path also gets code 6, but with logined 1, unlike the
    // missing token above.
    EXPECT_EQ((*anonymous)["msg"]["logined"], 1);

    ASSERT_EQ(client.login("13800000001", "jj123456")["success"], 1);
    EXPECT_EQ((*client.post("account/userInfo.htm", {}, "1.0", "1.1"))["success"], 1);
    // expireToken reports true for a token it knew. After it, the login token answers like an
    // unknown one, with logined 0.
    EXPECT_TRUE(server.expireToken(client.token));
    auto expired = client.post("account/userInfo.htm", {}, "1.0", "1.1");
    EXPECT_EQ((*expired)["success"], 6);
    EXPECT_EQ((*expired)["msg"]["logined"], 0);
}

TEST_F(SandboxSessionTest, ResetsTheLoginPasswordWithTheForgottenPasswordCode) {
    client.fetchDefaultToken();
    const std::string mobile = "13800000002";
    // An unregistered number fails the mobile check; the demo number passes it.
    EXPECT_EQ((*client.post("enter/verfiyMobile.htm", {{"mobile", "13700000000"}}))["success"], 0);
    EXPECT_EQ((*client.post("enter/verfiyMobile.htm", {{"mobile", mobile}}))["success"], 1);
    EXPECT_EQ((*client.post("mobileCode/ios/forgot.htm", {{"mobilePhone", mobile}}))["success"], 1);
    const std::string code = server.lastSmsCode(mobile);
    // The client signs the code under verfiyMobile and sends it as verfiyCode: same signed text.
    Params signedFields{
        {"newPwd", "newpass1"}, {"renewPwd", "newpass1"}, {"mobile", mobile}, {"verfiyMobile", code}};
    // Only the signed set names the code verfiyMobile. The request carries it as verfiyCode, and
    // the sign must still match.
    Params sent{{"newPwd", "newpass1"},
                {"renewPwd", "newpass1"},
                {"mobile", mobile},
                {"verfiyCode", code},
                {"sign", server.sign(signedFields, client.token, "1.0")},
                {"token", client.token},
                {"channel", "ios"},
                {"version", "1.0"}};
    auto reset = client.postRaw("enter/resetPwd.htm", sent);
    ASSERT_EQ((*reset)["success"], 1) << reset->dump();
    // The old password stops working and the new one logs in.
    EXPECT_EQ(client.login(mobile, "jj123456")["success"], 0);
    EXPECT_EQ(client.login(mobile, "newpass1")["success"], 1);
}

TEST_F(SandboxSessionTest, SetsTheFirstTradePasswordAndThenRequiresTheCurrentOne) {
    client.fetchDefaultToken();
    const std::string mobile = "13800000002";
    ASSERT_EQ(client.login(mobile, "jj123456")["success"], 1);
    // Each trade-password change uses a fresh SMS code from changeTPwd.htm, read back with
    // lastSmsCode.
    ASSERT_EQ((*client.post("mobileCode/ios/changeTPwd.htm", {{"mobilePhone", mobile}}))["success"], 1);
    // The first trade password is set with the SMS code alone, without a current password.
    auto first = client.post("pay/changeTradePwd.htm",
                             {{"oldMobile", mobile},
                              {"mobileVerfiyCode", server.lastSmsCode(mobile)},
                              {"newTradePwd", "246810"},
                              {"renewTradePwd", "246810"}},
                             "1.0");
    ASSERT_EQ((*first)["success"], 1) << first->dump();

    // Its answer goes unchecked; the call only produces a fresh code for the second attempt.
    client.post("mobileCode/ios/changeTPwd.htm", {{"mobilePhone", mobile}});
    auto withoutCurrent = client.post("pay/changeTradePwd.htm",
                                      {{"oldMobile", mobile},
                                       {"mobileVerfiyCode", server.lastSmsCode(mobile)},
                                       {"newTradePwd", "135790"},
                                       {"renewTradePwd", "135790"}},
                                      "1.0");
    // Once a trade password exists, a change without the current one is refused.
    EXPECT_EQ((*withoutCurrent)["msg"], "请输入原交易密码");
    auto info = client.post("account/userInfo.htm", {}, "1.0", "1.1");
    EXPECT_EQ((*info)["msg"]["hasTradePwd"], 1);
}

// The trade-password forms show the number masked and send it as they show it.
TEST_F(SandboxSessionTest, TheTradePasswordFormsMayNameTheUserByTheMaskedNumber) {
    client.fetchDefaultToken();
    const std::string mobile = "13800000002";
    ASSERT_EQ(client.login(mobile, "jj123456")["success"], 1);
    // With 13800000002 logged in, the masked number ending 0001 is refused.
    EXPECT_EQ((*client.post("mobileCode/ios/changeTPwd.htm", {{"mobilePhone", "138****0001"}}))["msg"],
              "手机号与登录用户不符");
    // The logged-in user's own masked number is accepted for sending the code.
    ASSERT_EQ((*client.post("mobileCode/ios/changeTPwd.htm", {{"mobilePhone", "138****0002"}}))["success"],
              1);
    const Params change{{"oldMobile", "138****0002"},
                        {"mobileVerfiyCode", server.lastSmsCode(mobile)},
                        {"newTradePwd", "246810"},
                        {"renewTradePwd", "246810"}};
    // The same change with a masked number under another prefix is refused, before the valid
    // change goes through.
    Params otherUser = change;
    otherUser["oldMobile"] = "139****0002";
    EXPECT_EQ((*client.post("pay/changeTradePwd.htm", otherUser, "1.0"))["msg"], "手机号与登录用户不符");
    auto set = client.post("pay/changeTradePwd.htm", change, "1.0");
    EXPECT_EQ((*set)["success"], 1) << set->dump();
}

TEST_F(SandboxSessionTest, LogoutEndsTheLoginToken) {
    client.fetchDefaultToken();
    ASSERT_EQ(client.login("13800000001", "jj123456")["success"], 1);
    EXPECT_EQ((*client.post("enter/logout.htm", {}, "1.0"))["success"], 1);
    // After logout, the login token answers code 6 on a login-only path.
    EXPECT_EQ((*client.post("account/userInfo.htm", {}, "1.0", "1.1"))["success"], 6);
}

}  // namespace

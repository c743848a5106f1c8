/*
 * Tests maskSecrets and the Log functions that pass text through it. The first test lists text
 * forms with what each must become: query strings, JSON fields, labelled values and bare long
 * digit runs. It also includes near-miss names and numbers that must stay as they are. The other
 * tests read the scope's captured log lines. They check that request and answer dumps appear only
 * after setDebugEnabled(true), and that these dumps and plain error messages come out masked.
 */
#include "Platform/Foundation/Log.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/SecretMasking.h"
#include "Platform/Testing/PlatformTestScope.h"

using platform::Log;
using platform::maskSecrets;
using platform::Value;
using platform::testing::PlatformTestScope;

TEST(LogTest, SecretsAreMaskedInEveryForm) {
    // Some cases must stay unchanged: mobile numbers, a bare code field, a number labelled
    // sysDate, and words that merely contain sign. Bare card and ID numbers keep only their last
    // four characters.
    const struct {
        const char* text;
        const char* masked;
    } cases[] = {
        {"token=abc123&channel=ios&version=1.0", "token=***&channel=ios&version=1.0"},
        {"POST /user/login.htm?mobile=13800138000&pwd=secret9",
         "POST /user/login.htm?mobile=13800138000&pwd=***"},
        {R"({"loginToken":"t-1","msg":"ok","tradePassword":"123456"})",
         R"({"loginToken":"***","msg":"ok","tradePassword":"***"})"},
        {"sign: 0cc175b9c0f1b6a831c399e269772661 done", "sign: *** done"},
        {"idNum=11010119900307777X", "idNum=***"},
        {R"({"name":"林海燕","cardNum":"110101900307777","bankName":"招商银行"})",
         R"({"name":"***","cardNum":"***","bankName":"招商银行"})"},
        {"realName=林海燕&loginName=haiyan", "realName=***&loginName=haiyan"},
        {"mobileVerifyCode=482913&verfiyCode=482913&validateCode=5521&phoneCode=7788&code=0",
         "mobileVerifyCode=***&verfiyCode=***&validateCode=***&phoneCode=***&code=0"},
        {R"({"identificationNo":"110101900307777","cardOwnerName":"林海燕"})",
         R"({"identificationNo":"***","cardOwnerName":"***"})"},
        {"card 6222020200112233445 bound", "card ***3445 bound"},
        {"id 11010119900307777X ok", "id ***777X ok"},
        {"sysDate 1796090400000 amount 1000.00", "sysDate 1796090400000 amount 1000.00"},
        {"signal strength fine, design ok", "signal strength fine, design ok"},
    };
    // The input is streamed on failure, so the failing case is easy to find.
    for (const auto& c : cases) EXPECT_EQ(maskSecrets(c.text), c.masked) << c.text;
}

TEST(LogTest, WholeRequestsAndAnswersAppearOnlyWithTheDebugSettingAndMasked) {
    PlatformTestScope scope;
    const Value fields = {{"mobile", "13800138000"}, {"pwd", "secret9"}, {"token", "t-1"}, {"sign", "abc"}};
    const Value answer = {{"success", 1}, {"msg", {{"token", "t-2"}, {"cardNo", "6222020200112233445"}}}};
    // Before debug is enabled, requests, answers and debug messages write no lines at all.
    Log::debugRequest("https://127.0.0.1/api/user/login.htm", fields);
    Log::debugAnswer("https://127.0.0.1/api/user/login.htm", answer);
    Log::debug("step");
    EXPECT_TRUE(scope.logLines().empty());

    Log::setDebugEnabled(true);
    // The token in the URL's query string must be masked as well as the fields.
    Log::debugRequest("https://127.0.0.1/api/user/login.htm?token=t-1", fields);
    Log::debugAnswer("https://127.0.0.1/api/user/login.htm", answer);
    const auto lines = scope.logLines();
    ASSERT_EQ(lines.size(), 2u);
    // Each secret, from the fields, the URL or the nested answer, must be missing from both lines.
    for (const std::string secret : {"secret9", "t-1", "t-2", "abc", "6222020200112233445"}) {
        EXPECT_EQ(lines[0].find(secret) == std::string::npos && lines[1].find(secret) == std::string::npos,
                  true)
            << secret;
    }
    // The mobile number is not masked, and the answer is written as compact JSON.
    EXPECT_NE(lines[0].find("13800138000"), std::string::npos);
    EXPECT_NE(lines[1].find("\"success\":1"), std::string::npos);
}

TEST(LogTest, PlainMessagesAreMaskedToo) {
    PlatformTestScope scope;
    Log::error("request failed: token=t-9");
    ASSERT_EQ(scope.logLines().size(), 1u);
    // Error messages are masked without the debug setting.
    EXPECT_EQ(scope.logLines()[0], "request failed: token=***");
}

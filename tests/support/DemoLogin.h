#pragma once
// Logs a Sandbox demo user in through the real API client. Call from a test body: a failed step
// fails the test.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Classes/net/APISDK.h"
#include "Classes/session/Session.h"
#include "Classes/session/SessionKeys.h"
#include "Platform/Foundation/UserDefaults.h"
#include "support/LiveSandbox.h"

namespace testsupport {

// The login's answer, after a default token was fetched.
inline void demoLoginAnswer(LiveSandbox& live, const std::string& mobile, std::optional<Reply>& login) {
    ASSERT_TRUE(live.fetchDefaultToken());
    APISDK::loginWithMobile(mobile, "jj123456", [&login](const Reply& result) { login = result; });
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return login.has_value(); }));
    ASSERT_TRUE(login->isDictionary());
}

// Keeps only the login token in the session.
inline void logInDemoUser(LiveSandbox& live, const std::string& mobile = "13800000001") {
    std::optional<Reply> login;
    ASSERT_NO_FATAL_FAILURE(demoLoginAnswer(live, mobile, login));
    platform::UserDefaults::standard().setObject(login->dictionary()["msg"]["token"].copy(),
                                                 SessionKey::loginToken);
}

// Keeps the whole session the answer gives (token, number, names), as the login screen does.
inline void storeDemoLogin(LiveSandbox& live, const std::string& mobile = "13800000001") {
    std::optional<Reply> login;
    ASSERT_NO_FATAL_FAILURE(demoLoginAnswer(live, mobile, login));
    ASSERT_TRUE(Session::storeLoginAnswer(login->dictionary()));
}

}  // namespace testsupport

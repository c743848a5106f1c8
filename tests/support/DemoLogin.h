#pragma once
// Logs a Sandbox demo user in through the real API client and keeps the login token in the
// session, as the login screen does. Call from a test body: a failed step fails the test.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Classes/net/APISDK.h"
#include "Classes/session/SessionKeys.h"
#include "Platform/Foundation/UserDefaults.h"
#include "support/LiveSandbox.h"

namespace testsupport {

inline void logInDemoUser(LiveSandbox& live, const std::string& mobile = "13800000001") {
    ASSERT_TRUE(live.fetchDefaultToken());
    std::optional<Reply> login;
    APISDK::loginWithMobile(mobile, "jj123456", [&login](const Reply& result) { login = result; });
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return login.has_value(); }));
    ASSERT_TRUE(login->isDictionary());
    platform::UserDefaults::standard().setObject(login->dictionary()["msg"]["token"].copy(),
                                                 SessionKey::loginToken);
}

}  // namespace testsupport

#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Platform/Foundation/Value.h"
#include "Sandbox/src/TestServer.h"
#include "tests/Sandbox/SandboxClient.h"

namespace sandbox::testing {

// The same user, logged in a second time elsewhere, takes `amount` out of the balance: say,
// while the first login is on the web cashier with an order that counts on that money.
inline ::testing::AssertionResult withdrawnByASecondLogin(const TestServer& server, const std::string& mobile,
                                                          const std::string& password,
                                                          const std::string& tradePassword,
                                                          const std::string& amount) {
    SandboxClient second(server);
    if (second.fetchDefaultToken().empty()) return ::testing::AssertionFailure() << "no default token";
    platform::Value login = second.login(mobile, password);
    if (login["success"] != 1) return ::testing::AssertionFailure() << "the login: " << login.dump();
    const auto withdrawn = second.post("pay/withdrawToLianLian.htm",
                                       {{"amount", amount}, {"tradePassword", tradePassword}}, "1.0");
    if (!withdrawn || (*withdrawn)["success"] != 1)
        return ::testing::AssertionFailure()
               << "the withdrawal: " << (withdrawn ? withdrawn->dump() : "no answer");
    return ::testing::AssertionSuccess();
}

}  // namespace sandbox::testing

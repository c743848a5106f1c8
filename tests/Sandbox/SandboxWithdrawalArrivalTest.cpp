// When a withdrawal's money arrives, as the withdraw result page states it: applied for on a
// working day before 15:30, that day; at 15:30 or later, or on a weekend, the next working day.
// The Sandbox's clock is held at each moment; the fee preview names the day, and the progress
// page shows the bank's stage only once that day has come.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Dates.h"
#include "Sandbox/src/ChinaTime.h"
#include "Sandbox/src/TestServer.h"
#include "tests/Sandbox/SandboxClient.h"

namespace {

using platform::Value;
using sandbox::TestServer;
using sandbox::testing::SandboxClient;

// Monday 2026-11-30, 00:00 China time.
constexpr int64_t kMondayMidnight = 1795968000000;

// `day` days after that Monday (0 Monday ... 6 Sunday), at "HH:MM:SS" China time.
int64_t weekAt(int day, const char* time) {
    return sandbox::atTimeOfDay(kMondayMidnight + day * sandbox::kDayMs, time);
}

class SandboxWithdrawalArrivalTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock =
            std::make_shared<platform::ManualClock>(platform::dates::fromMilliseconds(weekAt(0, "08:00:00")));
        TestServer::Options options;
        options.clock = clock;
        server = std::make_unique<TestServer>(std::move(options));
        client = std::make_unique<SandboxClient>(*server);
    }
    void TearDown() override {
        client.reset();
        server.reset();
    }

    // The server's clock held at `ms`; a login idle meanwhile has lapsed, so the user logs in again.
    void holdAt(int64_t ms) {
        clock->setWallTime(platform::dates::fromMilliseconds(ms));
        ASSERT_FALSE(client->fetchDefaultToken().empty());
        ASSERT_EQ(client->login("13800000001", "jj123456")["success"], 1);
    }

    // The fee preview's arrival day for a withdrawal of 100 asked for now.
    std::string previewedArrival() {
        const Value preview =
            client->post("pay/withDraw/getWithDrawMessage.htm", {{"amount", "100"}}, "1.0").value_or(Value());
        EXPECT_EQ(preview["success"], 1) << preview.dump();
        return preview["msg"].value("nextWorkDay", "");
    }

    // Applies for a withdrawal of 100 and polls its outcome as the result page does, to its end.
    std::string withdrawToTheEnd() {
        const Value applied =
            client
                ->post("pay/withdrawToLianLian.htm", {{"amount", "100"}, {"tradePassword", "123456"}}, "1.0")
                .value_or(Value());
        EXPECT_EQ(applied["success"], 1) << applied.dump();
        const std::string exchangeId = applied["msg"].value("exchangeId", "");
        Value outcome;
        for (int poll = 0; poll < 3; ++poll)
            outcome =
                client->post("pay/withdrawResult.htm", {{"exchangeId", exchangeId}}, "1.0").value_or(Value());
        EXPECT_EQ(outcome["success"], 1) << "the result page's success: paid out";
        return exchangeId;
    }

    Value progress(const std::string& exchangeId) {
        return client->post("user/withdrawStatus.htm", {{"exchangeId", exchangeId}}, "", "1.1")
            .value_or(Value())["msg"];
    }

    std::shared_ptr<platform::ManualClock> clock;
    std::unique_ptr<TestServer> server;
    std::unique_ptr<SandboxClient> client;
};

}  // namespace

TEST_F(SandboxWithdrawalArrivalTest, TheFeePreviewNamesTheDayTheStatedRuleGives) {
    const struct {
        const char* when;
        int64_t appliedMs;
        const char* arrives;
    } cases[] = {
        {"Monday 09:12", weekAt(0, "09:12:00"), "2026-11-30"},
        {"Monday 15:29", weekAt(0, "15:29:59"), "2026-11-30"},
        {"Monday 15:30", weekAt(0, "15:30:00"), "2026-12-01"},
        {"Monday 00:00", weekAt(0, "00:00:00"), "2026-11-30"},
        {"Friday 15:29", weekAt(4, "15:29:00"), "2026-12-04"},
        {"Friday 16:00", weekAt(4, "16:00:00"), "2026-12-07"},
        {"Saturday 10:00", weekAt(5, "10:00:00"), "2026-12-07"},
        {"Sunday 23:59", weekAt(6, "23:59:59"), "2026-12-07"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        holdAt(c.appliedMs);
        EXPECT_EQ(previewedArrival(), c.arrives);
    }
}

TEST_F(SandboxWithdrawalArrivalTest, AWithdrawalReachesTheBankStageOnItsArrivalDay) {
    // Before 15:30 on a working day: on the card the same day, as soon as it is paid out.
    holdAt(weekAt(0, "09:12:00"));
    const std::string sameDay = withdrawToTheEnd();
    const Value paid = progress(sameDay);
    EXPECT_EQ(paid["status"], 3) << paid.dump();
    EXPECT_EQ(paid["bankTime"].get<std::string>().substr(0, 10), "2026-11-30");

    // Friday 16:00: paid out at once, on the card on Monday; until then the bank's stage is open.
    holdAt(weekAt(4, "16:00:00"));
    const std::string overWeekend = withdrawToTheEnd();
    for (const int64_t ms : {weekAt(4, "16:05:00"), weekAt(6, "12:00:00"), weekAt(7, "08:59:59")}) {
        holdAt(ms);
        const Value waiting = progress(overWeekend);
        EXPECT_EQ(waiting["status"], 2) << sandbox::formatDateTime(ms) << waiting.dump();
        EXPECT_EQ(waiting["bankTime"], "");
        EXPECT_EQ(waiting["applyTime"], "2026-12-04 16:00:00");
    }
    holdAt(weekAt(7, "09:00:00"));
    const Value arrived = progress(overWeekend);
    EXPECT_EQ(arrived["status"], 3) << arrived.dump();
    EXPECT_EQ(arrived["bankTime"], "2026-12-07 09:00:00");
}

// The demo's past withdrawals follow the rule too. Held at Monday 2026-11-30, the history's
// withdrawal of 15:30:12 on a Thursday came on Friday; that of 10:11:09 on a Monday the same day.
TEST_F(SandboxWithdrawalArrivalTest, TheDemoWithdrawalsArrivedOnTheDayTheRuleGives) {
    const struct {
        const char* exchangeId;
        const char* applied;
        const char* atBank;
    } demo[] = {{"TX2026010801", "2025-12-25 15:30:12", "2025-12-26 09:00:00"},
                {"TX2026111601", "2026-11-02 10:11:09", "2026-11-02 10:13:09"}};
    holdAt(weekAt(0, "08:00:00"));
    for (const auto& d : demo) {
        SCOPED_TRACE(d.exchangeId);
        const Value shown = progress(d.exchangeId);
        EXPECT_EQ(shown["status"], 3) << shown.dump();
        EXPECT_EQ(shown["applyTime"], d.applied);
        EXPECT_EQ(shown["bankTime"], d.atBank);
    }
}

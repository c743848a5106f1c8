// Every money action with the server acting first and its answer lost: HTTP 500 once the server
// has acted, or no answer within the client's time-out. The user then taps again. Through the
// real HTTP client against the Sandbox: the Sandbox's journal holds the action once, and the user
// ends on its result or in the "being checked" state, never on the form ready to send it again.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "Classes/net/SystemBusy.h"
#include "Classes/ui/OutcomeCheckView.h"
#include "Faults/FaultRoads.h"
#include "Platform/UIKit/ProgressHUD.h"

namespace faults {
namespace {

using namespace std::chrono_literals;
using platform::ProgressHUD;
using sandbox::NextAnswer;

// The client waits this long for the action's answer once its request went out, and the
// Sandbox answers after twice as long: the same ending as a 12-second time-out, in a fraction
// of it.
constexpr auto kActedCutTimeout = 1500ms;
constexpr auto kActedLateAnswer = 3000ms;

enum class Acted { then500, thenNoAnswer };

struct ActedCase {
    size_t road;
    Acted acted;
};

std::vector<ActedCase> actedTable() {
    // Under the sanitizers (JJ_FAULT_TABLE_SAMPLE) each road plays one of the two, in turn.
    const bool sample = std::getenv("JJ_FAULT_TABLE_SAMPLE") != nullptr;
    std::vector<ActedCase> cases;
    size_t played = 0;
    for (size_t road = 0; road < roadTable().size(); ++road) {
        if (!roadTable()[road].checksOutcome) continue;
        for (Acted acted : {Acted::then500, Acted::thenNoAnswer}) {
            if (!sample || (played % 2 == 0) == (acted == Acted::then500)) cases.push_back({road, acted});
        }
        ++played;
    }
    return cases;
}

class MoneyAfterTheServerActedTest : public ::testing::TestWithParam<ActedCase> {};

TEST_P(MoneyAfterTheServerActedTest, ReachesTheServerOnceAndEndsOnItsResultOrBeingChecked) {
    const Road& road = roadTable()[GetParam().road];
    Harness harness;
    auto& app = harness.app();
    harness.openRoad(road);
    if (HasFatalFailure()) return;
    const size_t shownBefore = ProgressHUD::history().size();
    const size_t receivedBefore = harness.server().requests(road.path).size();
    const size_t sentBefore = harness.sentTo(road.path);

    if (GetParam().acted == Acted::then500) {
        harness.server().setNextAnswer(road.path, NextAnswer::actedThenStatus(500));
    } else {
        harness.capAnswerTime(road.path, kActedCutTimeout);
        harness.server().setNextAnswer(road.path, NextAnswer::actedThenDelayed(kActedLateAnswer));
    }
    road.act(harness);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(harness.pumpUntil([&] { return harness.sentTo(road.path) > sentBefore; }))
        << "the screen never called " << road.path;
    EXPECT_TRUE(harness.settle()) << "requests still in flight";
    app.runUntilIdle();

    // The result, or the "being checked" state; no spinner, and nothing invites a second send.
    const auto checking = app.findFirst<OutcomeCheckView>();
    const bool result = road.showsSuccess && road.showsSuccess(harness);
    if (road.findsItsResult) {
        EXPECT_TRUE(result) << "the action went through but its result is not shown; the screen shows "
                            << ::testing::PrintToString(app.visibleTexts());
    } else {
        EXPECT_TRUE(checking) << "the screen is not being checked; it shows "
                              << ::testing::PrintToString(app.visibleTexts());
    }
    const auto* hud = ProgressHUD::current();
    EXPECT_FALSE(hud && hud->kind == ProgressHUD::Kind::Spinner) << "a spinner is left up: " << hud->status;
    const auto& shown = ProgressHUD::history();
    for (size_t i = shownBefore; i < shown.size(); ++i)
        EXPECT_NE(shown[i].status, kSystemBusy) << "told to try again";

    // The user taps again where the action was.
    harness.setTapsMayMiss(true);
    road.act(harness);
    EXPECT_TRUE(harness.settle()) << "requests still in flight after the second tap";
    EXPECT_EQ(harness.server().requests(road.path).size() - receivedBefore, 1u)
        << road.path << " reached the server more than once";
    if (checking) {
        EXPECT_NE(checking->superview(), nullptr) << "the form came back from being checked";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, MoneyAfterTheServerActedTest, ::testing::ValuesIn(actedTable()),
                         [](const ::testing::TestParamInfo<ActedCase>& info) {
                             const Road& road = roadTable()[info.param.road];
                             return road.name + (info.param.acted == Acted::then500 ? "_ActedThenHttp500"
                                                                                    : "_ActedThenNoAnswer");
                         });

}  // namespace
}  // namespace faults

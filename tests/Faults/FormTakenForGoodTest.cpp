// A money action the server took for good, seen from the form it was sent from: the user leaves
// the result with the navigation bar's back button, finds the form again and taps its confirm.
// Through the real HTTP client against the Sandbox, with the server answering, or acting and
// then answering HTTP 500 or closing the connection: the Sandbox's journal holds the action
// once, and the user ends on the form closed for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <stdexcept>

#include "Classes/fund/RansomController.h"
#include "Classes/net/SystemBusy.h"
#include "Faults/FaultRoads.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/TextField.h"

namespace faults {
namespace {

using namespace std::chrono_literals;
using platform::ProgressHUD;
using sandbox::NextAnswer;

enum class Server { answers, actsThen500, actsThenDrops };

struct TakenCase {
    const char* path;  // the road of the table
    Server server;
    // Whether the form the user came back to is closed for the action taken.
    bool (*formClosed)(Harness&);
};

bool redemptionFormClosed(Harness& h) {
    const auto form = h.app().visible<RansomController>();
    const auto password = h.app().findTextField(RansomController::kPasswordPlaceholder);
    const auto confirm =
        std::dynamic_pointer_cast<platform::Button>(h.app().find(RansomController::kConfirmTitle));
    return form && password && password->text().empty() && confirm && !confirm->isEnabled();
}

const char* nameOf(Server server) {
    switch (server) {
        case Server::answers:
            return "Answers";
        case Server::actsThen500:
            return "ActsThenHttp500";
        case Server::actsThenDrops:
            return "ActsThenDrops";
    }
    return "Unknown";
}

// How the test's name shows its case.
void PrintTo(const TakenCase& c, std::ostream* out) {
    *out << c.path << " " << nameOf(c.server);
}

const TakenCase kCases[] = {
    {"fp/repurchase.htm", Server::answers, redemptionFormClosed},
    {"fp/repurchase.htm", Server::actsThen500, redemptionFormClosed},
    {"fp/repurchase.htm", Server::actsThenDrops, redemptionFormClosed},
};

const Road& roadOf(const std::string& path) {
    const auto& roads = roadTable();
    const auto road = std::ranges::find_if(roads, [&](const Road& r) { return r.path == path && r.money; });
    if (road == roads.end()) throw std::logic_error("no money road for " + path);
    return *road;
}

class FormTakenForGoodTest : public ::testing::TestWithParam<TakenCase> {};

TEST_P(FormTakenForGoodTest, BackFromTheResultAndATapSendNothingMore) {
    const Road& road = roadOf(GetParam().path);
    Harness harness;
    auto& app = harness.app();
    harness.openRoad(road);
    if (HasFatalFailure()) return;
    const size_t receivedBefore = harness.server().requests(road.path).size();
    const size_t sentBefore = harness.sentTo(road.path);
    switch (GetParam().server) {
        case Server::answers:
            break;
        case Server::actsThen500:
            harness.server().setNextAnswer(road.path, NextAnswer::actedThenStatus(500));
            break;
        case Server::actsThenDrops:
            harness.server().setNextAnswer(road.path, NextAnswer::actedThenDropped());
            break;
    }
    road.act(harness);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(harness.pumpUntil([&] { return harness.sentTo(road.path) > sentBefore; }));
    ASSERT_TRUE(harness.settle()) << "requests still in flight";
    ASSERT_TRUE(road.showsSuccess(harness)) << "the action went through but its result is not shown; "
                                            << ::testing::PrintToString(app.visibleTexts());

    // Back to the form, and the impatient taps.
    harness.tap("返回");
    app.runUntilIdle();
    const size_t shownBefore = ProgressHUD::history().size();
    harness.setTapsMayMiss(true);
    road.act(harness);
    road.act(harness);
    EXPECT_TRUE(harness.settle()) << "requests still in flight after the taps";

    EXPECT_EQ(harness.server().requests(road.path).size() - receivedBefore, 1u)
        << road.path << " reached the server more than once";
    EXPECT_EQ(harness.sentTo(road.path) - sentBefore, 1u);
    EXPECT_TRUE(GetParam().formClosed(harness))
        << "the user is not on the form closed for the action; the screen shows "
        << ::testing::PrintToString(app.visibleTexts());
    const auto& shown = ProgressHUD::history();
    for (size_t i = shownBefore; i < shown.size(); ++i)
        EXPECT_NE(shown[i].status, kSystemBusy) << "told to try again";
    const auto* hud = ProgressHUD::current();
    EXPECT_FALSE(hud && hud->kind == ProgressHUD::Kind::Spinner) << "a spinner is left up: " << hud->status;
}

INSTANTIATE_TEST_SUITE_P(Table, FormTakenForGoodTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TakenCase>& info) {
                             return roadOf(info.param.path).name + "_" + nameOf(info.param.server);
                         });

}  // namespace
}  // namespace faults

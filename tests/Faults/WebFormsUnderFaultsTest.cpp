// The money a web page's form moves (the payment service's cashier confirms a payment on its own
// page), through the real HTTP client against the Sandbox: the confirm reaches the server once
// per ticket whatever happens to its answer and however often the user taps, and a user who
// leaves the page after an unknown outcome ends on the flow's own end screen, never on the form
// that would open a new ticket, a second charge.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>

#include "Classes/funding/WAPRechargeViewController.h"
#include "Faults/FaultRoads.h"

namespace faults {
namespace {

using namespace std::chrono_literals;
using sandbox::NextAnswer;

// The client waits this long for the confirm's answer once it went out, and the Sandbox answers
// after twice as long: the same ending as the web view's own time-out, in a fraction of it.
constexpr auto kConfirmCutTimeout = 1500ms;
constexpr auto kConfirmLateAnswer = 3000ms;
// The user's taps while the confirm is in flight (its answer kept from the page meanwhile).
constexpr auto kBetweenTaps = 200ms;

enum class Play { actedThenHttp500, actedThenDropped, actedThenLate, threeTapsInFlight };

struct WebFormCase {
    size_t road;
    Play play;
};

std::string nameOf(Play play) {
    switch (play) {
        case Play::actedThenHttp500:
            return "ActedThenHttp500";
        case Play::actedThenDropped:
            return "ActedThenDropped";
        case Play::actedThenLate:
            return "ActedThenLate";
        case Play::threeTapsInFlight:
            return "ThreeTapsInFlight";
    }
    return "Unknown";
}

std::vector<WebFormCase> webFormTable() {
    // Under the sanitizers (JJ_FAULT_TABLE_SAMPLE) each road plays one of the server's faults, in
    // turn, and the first road the taps.
    const bool sample = std::getenv("JJ_FAULT_TABLE_SAMPLE") != nullptr;
    const Play acted[] = {Play::actedThenHttp500, Play::actedThenDropped, Play::actedThenLate};
    std::vector<WebFormCase> cases;
    for (size_t road = 0; road < webFormRoads().size(); ++road) {
        for (size_t i = 0; i < std::size(acted); ++i) {
            if (!sample || i == road % std::size(acted)) cases.push_back({road, acted[i]});
        }
        if (!sample || road == 0) cases.push_back({road, Play::threeTapsInFlight});
    }
    return cases;
}

void arm(Harness& harness, const WebFormRoad& road, Play play) {
    auto& server = harness.server();
    switch (play) {
        case Play::actedThenHttp500:
            return server.setNextAnswer(road.formPath, NextAnswer::actedThenStatus(500));
        case Play::actedThenDropped:
            return server.setNextAnswer(road.formPath, NextAnswer::actedThenDropped());
        case Play::actedThenLate:
            harness.capAnswerTime(road.formPath, kConfirmCutTimeout);
            return server.setNextAnswer(road.formPath, NextAnswer::actedThenDelayed(kConfirmLateAnswer));
        case Play::threeTapsInFlight:
            return harness.holdAnswers(road.formPath);
    }
}

void pumpFor(Harness& harness, platform::Duration time) {
    harness.pumpUntil([] { return false; }, time);
}

class WebFormsUnderFaultsTest : public ::testing::TestWithParam<WebFormCase> {};

TEST_P(WebFormsUnderFaultsTest, OneConfirmPerTicketNoNewTicketAndTheFlowsEndAfterAnUnknownOutcome) {
    const WebFormRoad road = webFormRoads()[GetParam().road];
    const Play play = GetParam().play;
    Harness harness;
    auto& app = harness.app();
    auto& server = harness.server();
    harness.logIn(road.user);
    if (HasFatalFailure()) return;
    road.prepare(harness);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(harness.settle());
    const size_t tickets = server.requests(road.ticketPath).size();
    ASSERT_EQ(tickets, 1u);
    std::map<std::string, size_t> orders;
    for (const auto& path : road.orderPaths) orders[path] = server.requests(path).size();
    harness.seenTexts().clear();

    arm(harness, road, play);
    harness.tap(road.submitTitle);
    if (play == Play::threeTapsInFlight) {
        ASSERT_TRUE(harness.pumpUntil([&] { return harness.sentTo(road.formPath) > 0; }));
        for (int tap = 0; tap < 2; ++tap) {
            pumpFor(harness, kBetweenTaps);
            app.tap(road.submitTitle);
        }
        // Its answer comes only now, whatever the machine's speed: the taps came while it was
        // in flight.
        ASSERT_TRUE(harness.pumpUntil([&] { return harness.heldAnswers() == 1; }));
        harness.releaseAnswers();
        EXPECT_TRUE(harness.pumpUntil([&] { return road.showsEnd(harness); }))
            << ::testing::PrintToString(app.visibleTexts());
    } else {
        ASSERT_TRUE(harness.pumpUntil([&] { return harness.sentTo(road.formPath) > 0; }));
        EXPECT_TRUE(harness.settle());
        // The page as it was, with the cashier's failure toast: no blank page.
        EXPECT_NE(app.visible<WAPRechargeViewController>(), nullptr);
        EXPECT_TRUE(app.shows(road.submitTitle)) << ::testing::PrintToString(app.visibleTexts());
        EXPECT_TRUE(harness.seenTexts().count("请稍后重试"));

        // The user reads the toast and leaves.
        ASSERT_TRUE(harness.pumpUntil([&] { return app.textHUDs().empty(); }));
        tapBarBack(harness);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(harness.pumpUntil([&] { return road.showsEnd(harness); }))
            << "the flow's end is not shown; the screen shows "
            << ::testing::PrintToString(app.visibleTexts());
        // The impatient taps: where the forms' buttons were, then back from the end.
        harness.setTapsMayMiss(true);
        for (const char* title : {road.submitTitle.c_str(), "确认充值", "确认付款"}) harness.tap(title);
        EXPECT_TRUE(road.showsEnd(harness));
        tapBarBack(harness);
        EXPECT_TRUE(harness.settle());
    }

    EXPECT_EQ(server.requests(road.formPath).size(), 1u) << "the ticket was confirmed more than once";
    EXPECT_EQ(server.requests(road.ticketPath).size(), tickets) << "a new ticket was asked for";
    for (const auto& [path, before] : orders) EXPECT_EQ(server.requests(path).size(), before) << path;
}

INSTANTIATE_TEST_SUITE_P(Table, WebFormsUnderFaultsTest, ::testing::ValuesIn(webFormTable()),
                         [](const ::testing::TestParamInfo<WebFormCase>& info) {
                             return webFormRoads()[info.param.road].name + "_" + nameOf(info.param.play);
                         });

}  // namespace
}  // namespace faults

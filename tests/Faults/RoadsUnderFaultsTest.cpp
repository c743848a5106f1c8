// Every road to the server under every fault: the screen that makes the call, driven as a user
// does through the real HTTP client against the Sandbox, with the fault put on its path. Once
// the screen has come to rest: no spinner and no button left disabled, the message a user must
// read, no success told of a failure, nothing of the session stored from it, and a request that
// moves money reaching the server at most once.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>

#include "Classes/net/NetConnection.h"
#include "Classes/net/SystemBusy.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/ui/OutcomeCheckView.h"
#include "Faults/FaultRoads.h"
#include "Platform/UIKit/ActivityIndicator.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/RefreshControl.h"

namespace faults {
namespace {

using namespace std::chrono_literals;
using platform::ProgressHUD;
using platform::Value;
using sandbox::NextAnswer;

// The client waits this long for the answer on the path under the delay fault, from the moment
// its request went out, and the Sandbox answers after twice as long: the same ending as a
// 12-second time-out, in a fraction of it.
constexpr auto kCutTimeout = 1500ms;
constexpr auto kLateAnswer = 3000ms;

void arm(Harness& harness, const std::string& path, Fault fault) {
    auto& server = harness.server();
    const auto body = [&](const Value& answer, int status = 200) {
        server.setNextAnswer(path, NextAnswer::withBody(answer, status));
    };
    switch (fault) {
        case Fault::dropped:
            return server.setNextAnswer(path, NextAnswer::dropped());
        case Fault::delayed:
            harness.capAnswerTime(path, kCutTimeout);
            return server.setNextAnswer(path, NextAnswer::delayed(kLateAnswer));
        case Fault::html:
            return server.setNextAnswer(
                path, NextAnswer::withText("<!DOCTYPE html><html><head><title>502 Bad Gateway</title></head>"
                                           "<body><h1>502 Bad Gateway</h1></body></html>"));
        case Fault::http500:
            return body(Value{{"success", 1}, {"msg", "ok"}}, 500);
        case Fault::refused:
            return body(Value{{"success", 0}, {"msg", kRefusalText}});
        case Fault::code5:
            return server.setEnvelopeCode(5, 0, path, 1);
        case Fault::code6LoggedOut:
            return server.setEnvelopeCode(6, 0, path, 1);
        case Fault::code6LoggedIn:
            return server.setEnvelopeCode(6, 1, path, 1);
        case Fault::code7:
            return server.setEnvelopeCode(7, 0, path, 1);
        case Fault::code8:
            return server.setEnvelopeCode(8, 0, path, 1);
        case Fault::msgText:
            return body(Value{{"success", 1}, {"msg", "故障演练：这里本该是一个字典"}});
        case Fault::nulls:
            return body(Value{{"success", 1}, {"msg", nullptr}, {"data", nullptr}, {"page", nullptr}});
        case Fault::keysMissing:
            return body(Value{{"success", 1}, {"msg", Value::object()}});
    }
}

// The answer cannot be used: the user must not hear of a success.
bool isFailure(Fault fault) {
    return fault != Fault::msgText && fault != Fault::nulls && fault != Fault::keysMissing;
}

// What the user must read after the fault (nothing: no message is due).
std::optional<std::string> messageFor(Fault fault) {
    switch (fault) {
        case Fault::dropped:
        case Fault::delayed:
        case Fault::html:
        case Fault::http500:
            return std::string(kSystemBusy);
        case Fault::refused:
            return std::string(kRefusalText);
        case Fault::code5:
        case Fault::code7:
        case Fault::code8:
            return std::string(NetConnection::kServerFault);
        case Fault::code6LoggedIn:
            return std::string(NetConnection::kNotLoggedIn);
        case Fault::code6LoggedOut:
        case Fault::msgText:
        case Fault::nulls:
        case Fault::keysMissing:
            break;
    }
    return std::nullopt;
}

// Transport failures and 5xx answers have one text for every screen.
bool standardTextOnly(Fault fault) {
    return fault == Fault::dropped || fault == Fault::delayed || fault == Fault::html ||
           fault == Fault::http500;
}

// The session as the store holds it.
std::map<std::string, std::optional<Value>> storedSession(platform::UserDefaults& defaults) {
    std::map<std::string, std::optional<Value>> stored;
    for (auto key : {SessionKey::loginToken, SessionKey::kUserMobile, SessionKey::TradePassword,
                     SessionKey::loginName, SessionKey::realName, SessionKey::setGesture}) {
        stored[std::string(key)] = defaults.objectForKey(key);
    }
    return stored;
}

std::string describe(const std::optional<Value>& value) {
    return value ? value->dump() : "(none)";
}

// "claims/info/investment.htm" -> "ClaimsInfoInvestment"
std::string caseName(const std::string& path) {
    std::string name;
    bool upper = true;
    for (char c : path.substr(0, path.rfind(".htm"))) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            upper = true;
            continue;
        }
        name += upper ? char(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name;
}

}  // namespace

// How the test's name shows its case.
void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << roadTable()[c.road].path << " " << nameOf(c.fault);
}

namespace {

// The whole table, or with JJ_FAULT_TABLE_SAMPLE set (the sanitized build sets it) one fault per
// road, the faults taken in turn: every road and every fault still run under the sanitizers, at a
// thirteenth of the table's time.
std::vector<FaultCase> table() {
    const bool sample = std::getenv("JJ_FAULT_TABLE_SAMPLE") != nullptr;
    const auto faults = allFaults();
    std::vector<FaultCase> cases;
    for (size_t road = 0; road < roadTable().size(); ++road) {
        if (sample) {
            cases.push_back({road, faults[road % faults.size()]});
            continue;
        }
        for (Fault fault : faults) cases.push_back({road, fault});
    }
    return cases;
}

class RoadsUnderFaultsTest : public ::testing::TestWithParam<FaultCase> {};

// No spinner or disabled button left, the message said, no success told, nothing stored, money
// sent once at most.
TEST_P(RoadsUnderFaultsTest, KeepsTheInvariants) {
    const Road& road = roadTable()[GetParam().road];
    const Fault fault = GetParam().fault;
    Harness harness;
    auto& app = harness.app();
    harness.openRoad(road);
    if (HasFatalFailure()) return;

    // Before the fault.
    const size_t shownBefore = ProgressHUD::history().size();
    const auto storedBefore = storedSession(harness.platform().defaults());
    std::vector<std::shared_ptr<platform::Button>> enabledBefore;
    for (const auto& button : app.findAll<platform::Button>()) {
        if (button->isEnabled()) enabledBefore.push_back(button);
    }
    const size_t sentBefore = harness.sentTo(road.path);
    const size_t receivedBefore = harness.server().requests(road.path).size();
    harness.seenTexts().clear();

    arm(harness, road.path, fault);
    road.act(harness);
    if (HasFatalFailure()) return;
    const auto asked = [&] { return harness.sentTo(road.path) > sentBefore; };
    ASSERT_TRUE(harness.pumpUntil(asked)) << "the screen never called " << road.path;
    EXPECT_TRUE(harness.settle()) << "requests still in flight";
    app.runUntilIdle();
    harness.sampleTexts();
    // A money action whose answer was lost after it went out is no failure to tell: the screen
    // looked for it and is being checked (the server did not act, or not yet), its form out of
    // reach.
    const bool beingChecked = road.checksOutcome && standardTextOnly(fault);

    // No spinner, no busy indicator, no button left disabled.
    const auto* hud = ProgressHUD::current();
    EXPECT_FALSE(hud && hud->kind == ProgressHUD::Kind::Spinner) << "a spinner is left up: " << hud->status;
    for (const auto& indicator : app.findAll<platform::ActivityIndicator>())
        EXPECT_FALSE(indicator->isAnimating()) << "an activity indicator still turns";
    for (const auto& refresh : app.findAll<platform::RefreshControl>())
        EXPECT_FALSE(refresh->isRefreshing()) << "a refresh control still refreshes";
    const auto showing = app.findAll<platform::Button>();
    for (const auto& button : enabledBefore) {
        if (beingChecked) break;
        if (std::find(showing.begin(), showing.end(), button) == showing.end()) continue;
        EXPECT_TRUE(button->isEnabled()) << "the button " << button->currentTitle() << " is left disabled";
    }

    // What the user was told: the standard text of a transport failure or a 5xx; for the
    // server's own refusals and codes, its text or the screen's own, as an error toast or an
    // alert.
    std::set<std::string> told = harness.seenTexts();
    bool toldSuccess = false;
    bool toldFailure = app.alert() != nullptr;
    const auto& shown = ProgressHUD::history();
    for (size_t i = shownBefore; i < shown.size(); ++i) {
        told.insert(shown[i].status);
        toldSuccess = toldSuccess || shown[i].kind == ProgressHUD::Kind::Success;
        toldFailure =
            toldFailure ||
            ((shown[i].kind == ProgressHUD::Kind::Error || shown[i].kind == ProgressHUD::Kind::Info) &&
             !shown[i].status.empty());
    }
    const bool quiet = road.quiet.count(fault) || (road.read && fault == Fault::refused);
    if (beingChecked) {
        EXPECT_TRUE(app.findFirst<OutcomeCheckView>()) << "the screen is not being checked";
    } else if (const auto message = messageFor(fault); message && !quiet) {
        std::string shownTexts;
        for (const auto& text : told) shownTexts += (shownTexts.empty() ? "" : " | ") + text;
        const bool exact =
            told.count(*message) != 0 || (!road.failureText.empty() && told.count(road.failureText));
        EXPECT_TRUE(exact || (toldFailure && !standardTextOnly(fault)))
            << "the user was not told \"" << *message << "\"; shown: " << shownTexts;
    }
    if (isFailure(fault)) {
        EXPECT_FALSE(toldSuccess) << "a success toast after a failure";
        if (road.showsSuccess) {
            EXPECT_FALSE(road.showsSuccess(harness)) << "the screen tells of a success";
        }
    }

    // Nothing of the session stored from a failure; a lost session is cleared, or the screen
    // said why it could not go on. A wrongly shaped answer blanks nothing it does not give.
    const auto storedAfter = storedSession(harness.platform().defaults());
    for (const auto& [key, before] : storedBefore) {
        const auto& after = storedAfter.at(key);
        if (fault == Fault::code6LoggedOut) {
            EXPECT_TRUE(!after || after == before) << key << " changed to " << describe(after);
        } else if (isFailure(fault)) {
            EXPECT_EQ(describe(after), describe(before)) << key;
        } else if (!road.changesSession && after != before) {
            EXPECT_TRUE(after && platform::isTrueString(platform::ValueRef(*after).stringValue()))
                << key << " was " << describe(before) << " and is now " << describe(after)
                << " after an answer that did not give it";
        }
    }
    if (!road.user.empty()) {
        // The table knows which calls carry the session: the request under fault says so too.
        const auto received = harness.server().requests(road.path);
        const auto& token = storedBefore.at(std::string(SessionKey::loginToken));
        if (received.size() > receivedBefore && token) {
            EXPECT_EQ(received.back().param("token") == platform::ValueRef(*token).stringValue(),
                      road.carriesSession)
                << (road.carriesSession ? "the call went without the session's token"
                                        : "a public call carried the session's token");
        }
    }
    if (fault == Fault::code6LoggedOut && !road.user.empty() && road.carriesSession && !quiet) {
        EXPECT_TRUE(!storedAfter.at(std::string(SessionKey::loginToken)) || toldFailure)
            << "the lost session stays and nothing was said";
    }

    // Money moves once per user action at most.
    if (road.money) {
        EXPECT_LE(harness.server().requests(road.path).size() - receivedBefore, 1u)
            << road.path << " reached the server more than once";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RoadsUnderFaultsTest, ::testing::ValuesIn(table()),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                             const Road& road = roadTable()[info.param.road];
                             return road.name + "_" + caseName(road.path) + "_" + nameOf(info.param.fault);
                         });

}  // namespace
}  // namespace faults

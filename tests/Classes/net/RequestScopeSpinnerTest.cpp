// A request started with a spinner owns it: the spinner goes when the request ends, is
// cancelled or its scope goes, and only while it is still what the HUD shows.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Classes/net/RequestScope.h"
#include "Classes/net/ServerPost.h"
#include "Classes/session/SessionKeys.h"
#include "NetTestSupport.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::HttpError;
using platform::HUDMaskType;
using platform::ProgressHUD;
using Answer = FakeHttpClient::Answer;

namespace {

constexpr const char* kSpinnerPath = "claim/spinner.htm";

class RequestScopeSpinnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        nettest::installConfig();
        scope.defaults().setObject("L-token", SessionKey::loginToken);
    }

    // Starts a post to kSpinnerPath that answers `answer` after a second, with the spinner "请稍候".
    bool start(RequestScope& requests, Answer answer, std::vector<std::string>& seen) {
        scope.http().respondOnce(kSpinnerPath, answer.after(1s));
        return ServerPost::send(
            requests, ServerPost{kSpinnerPath},
            [&seen](const Reply&) { seen.push_back(nettest::hudShowing()); },
            Spinner{"请稍候", HUDMaskType::Black});
    }

    platform::testing::PlatformTestScope scope;
};

TEST_F(RequestScopeSpinnerTest, TheSpinnerShowsWhileTheRequestIsOnItsWayAndGoesBeforeItsCompletion) {
    RequestScope requests;
    std::vector<std::string> seen;
    ASSERT_TRUE(start(requests, Answer::ok(R"({"success":0,"msg":"x"})"), seen));
    EXPECT_EQ(nettest::hudShowing(), "spinner:请稍候");
    EXPECT_EQ(ProgressHUD::current()->mask, HUDMaskType::Black);
    scope.advance(1s);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "");  // a refusal shows nothing of the road's: the completion says it
    EXPECT_EQ(nettest::hudShowing(), "");
}

TEST_F(RequestScopeSpinnerTest, TheRoadsToastInPlaceOfTheSpinnerStays) {
    RequestScope requests;
    std::vector<std::string> seen;
    ASSERT_TRUE(start(requests, Answer::failure(HttpError::Connection), seen));
    scope.advance(1s);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "error:系统忙，请稍后再试");
    EXPECT_EQ(nettest::hudShowing(), "error:系统忙，请稍后再试");
}

TEST_F(RequestScopeSpinnerTest, ACancelledRequestTakesItsSpinnerDown) {
    RequestScope requests;
    std::vector<std::string> seen;
    ASSERT_TRUE(start(requests, Answer::ok(R"({"success":1})"), seen));
    requests.cancel();
    EXPECT_EQ(nettest::hudShowing(), "");
    scope.advance(1s);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(nettest::hudShowing(), "");
}

TEST_F(RequestScopeSpinnerTest, AScopeThatGoesTakesItsSpinnerDown) {
    auto requests = std::make_unique<RequestScope>();
    std::vector<std::string> seen;
    ASSERT_TRUE(start(*requests, Answer::ok(R"({"success":1})"), seen));
    requests.reset();
    EXPECT_EQ(nettest::hudShowing(), "");
    scope.advance(1s);
    EXPECT_TRUE(seen.empty());
}

TEST_F(RequestScopeSpinnerTest, WhatAnotherScreenShowedSinceStaysWhenTheRequestEndsOrGoes) {
    std::vector<std::string> seen;
    {
        // The screen that replaced this one shows a toast; this screen goes.
        RequestScope requests;
        ASSERT_TRUE(start(requests, Answer::ok(R"({"success":1})"), seen));
        ProgressHUD::showErrorWithStatus("请输入正确的邀请码");
    }
    EXPECT_EQ(nettest::hudShowing(), "error:请输入正确的邀请码");
    ProgressHUD::dismiss();
    {
        // Another screen's spinner is up when this request ends, and when it is cancelled.
        RequestScope requests;
        ASSERT_TRUE(start(requests, Answer::ok(R"({"success":1})"), seen));
        ProgressHUD::showWithStatus("加载中");
        scope.advance(1s);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0], "spinner:加载中");
        ASSERT_TRUE(start(requests, Answer::ok(R"({"success":1})"), seen));
        ProgressHUD::showWithStatus("加载中");
        requests.cancel();
        EXPECT_EQ(nettest::hudShowing(), "spinner:加载中");
    }
    EXPECT_EQ(nettest::hudShowing(), "spinner:加载中");
}

TEST_F(RequestScopeSpinnerTest, ARefusedStartShowsNoSpinnerAndLeavesTheFirstOne) {
    RequestScope requests{RequestScope::Policy::oneAtATime};
    std::vector<std::string> seen;
    ASSERT_TRUE(start(requests, Answer::ok(R"({"success":1})"), seen));
    EXPECT_FALSE(ServerPost::send(
        requests, ServerPost{kSpinnerPath}, [&seen](const Reply&) { seen.push_back("second"); },
        Spinner{"第二个"}));
    EXPECT_EQ(nettest::hudShowing(), "spinner:请稍候");
    EXPECT_EQ(ProgressHUD::history().size(), 1u);
    scope.advance(1s);
    EXPECT_EQ(seen, std::vector<std::string>{""});
}

TEST_F(RequestScopeSpinnerTest, ARequestThatMovesMoneyAndEndsUnknownLeavesNoSpinner) {
    RequestScope requests{RequestScope::Policy::oneAtATime};
    std::vector<bool> unknown;
    scope.http().respondOnce(kSpinnerPath, Answer::ok("<html>502</html>", 502).after(1s));
    ServerPost post{kSpinnerPath};
    post.movesMoney = true;
    ASSERT_TRUE(ServerPost::send(
        requests, std::move(post),
        [&unknown](const Reply& reply) { unknown.push_back(reply.outcomeUnknown()); },
        Spinner{"正在生成订单"}));
    scope.advance(1s);
    EXPECT_EQ(unknown, std::vector<bool>{true});
    EXPECT_EQ(nettest::hudShowing(), "");
}

// The road takes down no spinner on an ending that shows nothing: it cannot tell whose a spinner
// is. The request's own goes with it; one the page in front showed meanwhile stays.
TEST_F(RequestScopeSpinnerTest, WhenTheRequestHearsTheSessionEndOnlyItsOwnSpinnerGoes) {
    const Answer ended = Answer::ok(R"({"success":6,"msg":{"logined":0}})");
    std::vector<std::string> seen;
    RequestScope requests;
    ASSERT_TRUE(start(requests, ended, seen));
    scope.advance(1s);
    EXPECT_EQ(nettest::hudShowing(), "");

    scope.defaults().setObject("L-token", SessionKey::loginToken);
    RequestScope covered;
    scope.http().respondOnce(kSpinnerPath, ended.after(1s));
    ASSERT_TRUE(ServerPost::send(covered, ServerPost{kSpinnerPath},
                                 [&seen](const Reply&) { seen.push_back("covered"); }));
    ProgressHUD::showWithStatus("加载中");
    scope.advance(1s);
    EXPECT_EQ(seen, (std::vector<std::string>{"", "covered"}));
    EXPECT_EQ(nettest::hudShowing(), "spinner:加载中");
}

// A spinner in the window's text HUD, which covers the window and takes every touch, belongs to
// its request the same way.
TEST_F(RequestScopeSpinnerTest, AWindowSpinnerTurnsWhileItsRequestIsOnItsWay) {
    platform::testing::ScreenDriver app(scope, std::make_shared<platform::ViewController>());
    const auto send = [&](RequestScope& requests) {
        scope.http().respondOnce(kSpinnerPath, Answer::ok(R"({"success":1})").after(1s));
        return ServerPost::send(
            requests, ServerPost{kSpinnerPath}, [](const Reply&) {}, Spinner::inWindow("请稍后"));
    };
    RequestScope requests;
    ASSERT_TRUE(send(requests));
    EXPECT_EQ(app.spinners(), std::vector<std::string>{"请稍后"});
    EXPECT_FALSE(ProgressHUD::isVisible());
    scope.advance(1s);
    EXPECT_TRUE(app.spinners().empty());

    auto going = std::make_unique<RequestScope>();
    ASSERT_TRUE(send(*going));
    ASSERT_EQ(app.spinners().size(), 1u);
    going.reset();
    EXPECT_TRUE(app.spinners().empty());
}

}  // namespace

// A request's spinner is its screen's: it turns while that screen is in front, comes back as it
// was when the screen is in front again, and goes when the request ends.
namespace scopespinnercomeback {

using platform::NavigationController;
using platform::ViewController;
using platform::testing::ScreenDriver;

struct ComebackRow {
    const char* name;
    bool inWindow;      // else on the progress HUD over a black mask
    bool namedCovered;  // started under the page by the form, which names itself (Spinner::of)
};

void PrintTo(const ComebackRow& row, std::ostream* out) {
    *out << row.name;
}

const ComebackRow kComebackRows[] = {
    {"OnTheProgressHUD", false, false},
    {"InTheWindow", true, false},
    {"NamingItsScreenUnderAPushedPage", false, true},
};

class RequestScopeSpinnerComebackTest : public ::testing::TestWithParam<ComebackRow> {
protected:
    void SetUp() override {
        nettest::installConfig();
        scope.defaults().setObject("L-token", SessionKey::loginToken);
    }

    void cover(bool over) {
        if (over) {
            stack->pushViewController(std::make_shared<ViewController>(), true);
        } else {
            stack->popViewController(true);
        }
        app.advance(500ms);
        ASSERT_EQ(app.visibleViewController() == form, !over);
    }

    platform::testing::PlatformTestScope scope;
    std::shared_ptr<ViewController> form = std::make_shared<ViewController>();
    std::shared_ptr<NavigationController> stack = std::make_shared<NavigationController>(form);
    ScreenDriver app{scope, stack};
};

TEST_P(RequestScopeSpinnerComebackTest, TheSpinnerTurnsWhenItsScreenIsInFrontUntilTheRequestEnds) {
    const ComebackRow& row = GetParam();
    if (row.namedCovered) {
        ASSERT_NO_FATAL_FAILURE(cover(true));
    }
    scope.http().respondOnce(kSpinnerPath, Answer::ok(R"({"success":1})").after(3s));
    Spinner spinner = row.namedCovered ? Spinner::of(*form, "正在确认结果")
                      : row.inWindow   ? Spinner::inWindow("正在确认结果")
                                       : Spinner{"正在确认结果", HUDMaskType::Black};
    RequestScope requests;
    int ended = 0;
    ASSERT_TRUE(ServerPost::send(
        requests, ServerPost{kSpinnerPath}, [&ended](const Reply&) { ++ended; }, spinner));
    const std::vector<std::string> turning{"正在确认结果"};
    if (!row.namedCovered) {
        EXPECT_EQ(app.spinners(), turning);
        ASSERT_NO_FATAL_FAILURE(cover(true));
    }
    EXPECT_TRUE(app.spinners().empty()) << "over the page in front";

    ASSERT_NO_FATAL_FAILURE(cover(false));
    EXPECT_EQ(app.spinners(), turning) << "back with its screen";
    EXPECT_EQ(app.textHUDs().size(), row.inWindow ? 1u : 0u);
    if (!row.inWindow) {
        ASSERT_TRUE(ProgressHUD::current());
        EXPECT_EQ(ProgressHUD::current()->mask, spinner.mask);
    }
    scope.advance(3s);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(app.spinners().empty()) << "the request ended";
    EXPECT_EQ(scope.http().requestsTo(kSpinnerPath).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Rows, RequestScopeSpinnerComebackTest, ::testing::ValuesIn(kComebackRows),
                         [](const ::testing::TestParamInfo<ComebackRow>& info) {
                             return std::string(info.param.name);
                         });

// While one request's spinner turns, another request of the same screen that fails or is refused
// says nothing: over that spinner its words would read as the first request's outcome. They are
// not kept for later either.
TEST_F(RequestScopeSpinnerComebackTest, AnotherRequestsWordsNeverTakeTheSpinnersPlace) {
    const struct {
        const char* name;
        bool inWindow;
        Answer second;
    } cases[] = {
        {"the road's toast", false, Answer::failure(HttpError::Connection)},
        {"the screen's refusal", false, Answer::ok(R"({"success":0,"msg":"额度不足"})")},
        {"under a window spinner", true, Answer::failure(HttpError::Connection)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scope.http().respondOnce(kSpinnerPath, Answer::ok(R"({"success":1})").after(3s));
        scope.http().respondOnce("claim/load.htm", c.second.after(1s));
        RequestScope withdrawal;
        RequestScope load;
        ASSERT_TRUE(ServerPost::send(
            withdrawal, ServerPost{kSpinnerPath}, [](const Reply&) {},
            c.inWindow ? Spinner::inWindow("请稍后") : Spinner{"请稍后", HUDMaskType::Clear}));
        ASSERT_TRUE(ServerPost::send(load, ServerPost{"claim/load.htm"}, [](const Reply& reply) {
            if (reply.ending() == Reply::Ending::refusal)
                ProgressHUD::showInfoWithStatus(reply.refusalText());
        }));
        scope.advance(1s);
        EXPECT_EQ(app.spinners(), std::vector<std::string>{"请稍后"});
        EXPECT_EQ(nettest::hudShowing(), c.inWindow ? "" : "spinner:请稍后");
        scope.advance(2s);
        EXPECT_TRUE(app.spinners().empty());
        EXPECT_EQ(nettest::hudShowing(), "");
    }
}

}  // namespace scopespinnercomeback

// The activity centre: the opener's list, a pull that replaces it, and a tap that opens the
// activity's page, on the fake HTTP client.
#include "Classes/promo/ActiveController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "Classes/promo/ActiveCell.h"
#include "Classes/promo/PromoRoutes.h"
#include "Classes/promo/WapActiveViewController.h"
#include "PromoTestSupport.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::Value;

namespace {

// The fake HTTP client both answers and counts requests by this path, so each pull in the tests is
// matched and tallied through it.
constexpr const char* kActiveBanners = "cmsbanner/getSiteBanners.htm";

Value activity(const std::string& name, bool picture = true) {
    Value entry{{"name", name}, {"url", "https://m.test/activity/" + name + ".htm"}};
    if (picture) entry["bannerImg"] = Value{{"url", "https://img.test/" + name + ".png"}};
    return entry;
}

// The same envelope, a success of 1 with the entries under msg, serves both as the opener's
// activeDic and as the body of a pull's answer.
Value banners(const Value& entries) {
    return Value{{"success", 1}, {"msg", entries}};
}

// Members initialise in declaration order, and that order is needed: pushed uses screen, and table
// is looked up in the app that pushed has just set up.
struct ActiveCentre {
    ActiveCentre(shelltest::ShellScope& scope, const Value& activeDic)
        : screen(std::dynamic_pointer_cast<ActiveController>(makeActiveController(activeDic))),
          pushed(scope, screen),
          table(*pushed.app.findFirst<platform::TableView>()) {}

    // A pull acts only after one second (the second test checks this), so the clock is moved past
    // it; runUntilIdle then lets the fake answer land before the caller checks the table.
    void pull() {
        screen->headerRereshing();
        pushed.app.advance(1s);
        pushed.app.runUntilIdle();
    }

    // dynamic_pointer_cast gives null if makeActiveController returns something other than an
    // ActiveController.
    std::shared_ptr<ActiveController> screen;
    promotest::Pushed pushed;
    platform::TableView& table;
};

}  // namespace

// Each entry becomes its own section, so two entries give two sections, and the first card sits at
// section 0, row 0.
TEST(ActiveControllerTest, TheOpenersListShowsAsCardsAndAPullReplacesIt) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    ActiveCentre centre(scope, banners(Value::array({activity("新手福利"), activity("幸运大转盘", false)})));
    auto& app = centre.pushed.app;
    EXPECT_TRUE(app.shows("活动中心"));
    EXPECT_EQ(centre.table.numberOfSections(), 2);
    // The opener's list is shown as it was given; building the screen sends no request.
    EXPECT_EQ(http.requestsTo(kActiveBanners).size(), 0u) << "nothing asked before a pull";
    const auto first = std::dynamic_pointer_cast<ActiveCell>(centre.table.cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->titleLB()->text(), "新手福利");
    EXPECT_EQ(first->logoView()->imageUrl(), "https://img.test/新手福利.png");
    EXPECT_TRUE(app.shows("幸运大转盘")) << "a card without a picture keeps its name";

    // A refused or failed pull leaves the list; a good one replaces it.
    http.respondOnce(kActiveBanners, promotest::answer(Value{{"success", 0}, {"msg", "稍后再试"}}));
    centre.pull();
    EXPECT_EQ(centre.table.numberOfSections(), 2);
    http.respondOnce(kActiveBanners, FakeHttpClient::Answer::failure(platform::HttpError::Timeout));
    centre.pull();
    EXPECT_EQ(centre.table.numberOfSections(), 2);
    app.advance(5s);
    http.respondOnce(kActiveBanners, promotest::answer(banners(Value::array({activity("邀请有奖")}))));
    centre.pull();
    EXPECT_EQ(centre.table.numberOfSections(), 1);
    EXPECT_TRUE(app.shows("邀请有奖"));
    EXPECT_FALSE(app.shows("新手福利"));
    // An empty list that comes back with success is not handled like a failure: it clears the
    // table to zero sections.
    http.respondOnce(kActiveBanners, promotest::answer(banners(Value::array())));
    centre.pull();
    EXPECT_EQ(centre.table.numberOfSections(), 0);
    // Four pulls give four requests, and the refused and failed ones count too.
    EXPECT_EQ(http.requestsTo(kActiveBanners).size(), 4u);
}

TEST(ActiveControllerTest, WithoutTheOpenersListItStartsEmptyUntilAPull) {
    shelltest::ShellScope scope;
    scope.platform.http().respond(kActiveBanners,
                                  promotest::answer(banners(Value::array({activity("新手福利")}))));
    // Value() means the opener passes no list. Since respond, unlike respondOnce, answers every
    // request, only the delayed pull can fill the table.
    ActiveCentre centre(scope, Value());
    EXPECT_EQ(centre.table.numberOfSections(), 0);
    centre.screen->headerRereshing();
    // At 900ms the one-second wait is not over. Another 200ms takes it to 1100ms, past the second,
    // and the one entry appears.
    centre.pushed.app.advance(900ms);
    EXPECT_EQ(centre.table.numberOfSections(), 0) << "the pull waits one second";
    centre.pushed.app.advance(200ms);
    EXPECT_EQ(centre.table.numberOfSections(), 1);
}

TEST(ActiveControllerTest, ATapOpensTheActivityPageWithItsAddressAndName) {
    shelltest::ShellScope scope;
    // Answering any path with "m.test" in it gives the opened activity page something to load.
    scope.platform.http().respond("m.test", FakeHttpClient::Answer::ok("<html><body>活动</body></html>"));
    ActiveCentre centre(scope, banners(Value::array({activity("新手福利"), activity("邀请有奖")})));
    auto& app = centre.pushed.app;
    // Section 1 holds the second entry, so the page should carry 邀请有奖's address and name.
    ASSERT_TRUE(app.tapCell(centre.table, {1, 0}));
    app.runUntilIdle();
    const auto page = app.visible<WapActiveViewController>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->urlStr, "https://m.test/activity/邀请有奖.htm");
    EXPECT_EQ(page->titles, "邀请有奖");
    // tmpUrl adds channel, version and token query fields to urlStr. Only its start is compared
    // because the token is not fixed.
    EXPECT_TRUE(
        page->tmpUrl().starts_with("https://m.test/activity/邀请有奖.htm?channel=ios&version=1.0&token="));
    EXPECT_TRUE(app.shows("邀请有奖"));
}

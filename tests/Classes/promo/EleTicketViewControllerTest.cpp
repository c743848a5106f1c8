// The e-coupon list: its cards, its pages and the empty picture, on the fake HTTP client.
#include "Classes/promo/EleTicketViewController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/promo/EleTicketCell.h"
#include "Classes/promo/PromoRoutes.h"
#include "Classes/promo/jxqController.h"
#include "Classes/promo/tyjController.h"
#include "PromoTestSupport.h"

using platform::Value;

namespace {

// The path comes from the controller itself, so the fake answers whatever address the screen
// actually uses.
constexpr const char* kTicketsPath = EleTicketViewController::kPath;

// The code field lets each row carry its own code. The value is a string, and the card shows it as
// it is.
Value ticket(const std::string& colour, const Value& status, const std::string& code = "EC001") {
    return Value{
        {"merchantName", "星巴克"},         {"typeName", "代金券"}, {"value", "30"},   {"eCouponCode", code},
        {"effectiveTimeStr", "2027-01-31"}, {"colorName", colour},  {"status", status}};
}

}  // namespace

// The colour name picks the card. Status 3 (expired) and 4 (used) turn any colour grey with a
// seal, which is the reverse of the award coupons' used and expired numbers. Status 2 and a
// missing status keep the colour. An unknown colour gives no card name.
TEST(EleTicketViewControllerTest, TheCardFollowsTheColourAndExpiredOrUsedOnesAreGreyWithASeal) {
    const struct {
        const char* colour;
        Value status;
        const char* card;
        const char* seal;
    } cases[] = {
        {"yellow", 1, "huangse", ""},
        {"purple", 1, "zise", ""},
        {"sky-blue", 2, "tianlan", ""},
        {"dark-blue", 1, "shenlanse", ""},
        {"green", 1, "lvse", ""},
        {"orange", Value(), "chengse", ""},
        {"green", 4, "huise", "yishiyong"},
        {"green", 3, "huise", "yiguoqi"},
        {"pink", 1, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.colour) + " " + c.status.dump());
        const EleTicketCard card = eleTicketCard(platform::ValueRef(ticket(c.colour, c.status)));
        EXPECT_EQ(card.card, c.card);
        EXPECT_EQ(card.seal, c.seal);
        // The name joins merchantName and typeName.
        EXPECT_EQ(card.name, "星巴克代金券");
        EXPECT_EQ(card.value, "30");
        EXPECT_EQ(card.validity, "有效期至：2027-01-31");
    }
}

// Traced: the push gets the empty page 0 queued once and shows the empty picture. The header pull
// gets page 0 with 10 rows. The first footer pull fails on page 1, and the second gets it (20
// rows). With a count of 1, the last two footer pulls send nothing.
TEST(EleTicketViewControllerTest, PagesAreSignedAppendedAndAFailedOneIsAskedAgain) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    http.respondOnce(kTicketsPath, promotest::answer(promotest::page(Value::array(), 0)));
    int failures = 1;
    http.respond(kTicketsPath, [&](const platform::HttpRequest& request) {
        const int number = std::stoi(request.field("pageNum").value_or("0"));
        // The post-decrement makes this true only on the first request for page 1.
        if (number == 1 && failures-- > 0)
            return platform::FakeHttpClient::Answer::failure(platform::HttpError::Timeout);
        Value rows = Value::array();
        // Pages 0 and 1 hold ten rows each, and later pages hold none. The codes are number*100+n,
        // so page 1 row 3 gets code "103".
        for (int n = 0; n < (number < 2 ? 10 : 0); ++n)
            rows.push_back(ticket("green", 1, std::to_string(number * 100 + n)));
        return promotest::answer(promotest::page(rows, 1));
    });
    promotest::Pushed pushed(scope, makeEleTicketViewController());
    auto& app = pushed.app;
    const auto screen = app.visible<EleTicketViewController>();
    ASSERT_TRUE(screen);
    auto& table = *app.findFirst<platform::TableView>();
    const auto emptyPicture = [&] {
        for (const auto& view : app.findAll<platform::ImageView>())
            if (view->image().name() == "wujilu") return true;
        return false;
    };
    EXPECT_TRUE(app.shows("电子券"));
    EXPECT_TRUE(emptyPicture()) << "an empty first page";

    screen->headerRereshing();
    app.runUntilIdle();
    EXPECT_FALSE(emptyPicture());
    EXPECT_EQ(table.numberOfSections(), 10);
    EXPECT_TRUE(app.shows("星巴克代金券"));
    EXPECT_TRUE(app.shows("有效期至：2027-01-31"));
    for (int pull = 0; pull < 4; ++pull) {
        screen->footerRereshing();
        app.runUntilIdle();
    }
    EXPECT_EQ(table.numberOfSections(), 20);
    std::vector<std::string> pages;
    for (const auto& request : http.requestsTo(kTicketsPath)) {
        pages.push_back(*request.field("pageNum"));
        // Each page request carries a pageSize of 10 and a sign field.
        EXPECT_EQ(request.field("pageSize"), "10");
        EXPECT_TRUE(request.field("sign").has_value());
    }
    EXPECT_EQ(pages, (std::vector<std::string>{"0", "0", "1", "1"}))
        << "a failed page 1 is asked again, then the count stops";
    // The failed page shows no HUD.
    EXPECT_FALSE(app.hud()) << "nothing is said of a page that did not come";
}

// requestCount counts everything the scope has sent. Zero after both screens have been pushed
// means neither one asked the server for anything.
TEST(EleTicketViewControllerTest, TheExperienceMoneyAndInterestTicketListsAreEmptyTables) {
    shelltest::ShellScope scope;
    for (const std::shared_ptr<platform::TableViewController>& screen :
         std::initializer_list<std::shared_ptr<platform::TableViewController>>{
             std::make_shared<tyjController>(), std::make_shared<jxqController>()}) {
        promotest::Pushed pushed(scope, screen);
        EXPECT_EQ(screen->tableView()->numberOfSections(), 0);
        EXPECT_EQ(scope.platform.http().requestCount(), 0u);
    }
}

// The province and city picker.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "Classes/funding/CityTableViewController.h"
#include "WithdrawTestSupport.h"

using namespace std::chrono_literals;
using fundingtest::hud;

namespace {

// Holds the four strings the picker's cityBlock hands back.
struct Picked {
    std::string province, city, provinceId, cityId;
};

// Builds the picker from the main storyboard, pushes it over an opener and records what cityBlock
// receives. screen is declared before pushed, so it is already built when pushed is constructed
// from it.
struct Picker {
    explicit Picker(withdrawtest::WithdrawScope& scope)
        : screen(fundingtest::scene<CityTableViewController>(kMainStoryboard,
                                                             CityTableViewController::kIdentifier)),
          pushed(scope, screen) {
        // The block captures this, so the Picker must stay in place while the screen can still
        // call back.
        screen->cityBlock = [this](const std::string& province, const std::string& city,
                                   const std::string& provinceId, const std::string& cityId) {
            picked = Picked{province, city, provinceId, cityId};
        };
        // The run loop settles so the province list is shown before a test taps it.
        pushed.app.runUntilIdle();
    }
    platform::testing::ScreenDriver& app() { return pushed.app; }

    std::shared_ptr<CityTableViewController> screen;
    std::optional<Picked> picked;
    fundingtest::Pushed pushed;
};

}  // namespace

TEST(CityTableViewControllerTest, AProvinceThenACityGoBackWithTheirIds) {
    withdrawtest::WithdrawScope scope;
    Picker picker(scope);
    auto& app = picker.app();
    EXPECT_TRUE(app.shows("省市选择"));
    EXPECT_TRUE(app.shows("浙江省"));
    EXPECT_FALSE(picker.screen->isCity());
    ASSERT_TRUE(app.tap("浙江省"));
    // The city list is asked for with the tapped province's id, 33 for 浙江省.
    EXPECT_EQ(scope.platform.http().requestsTo(withdrawtest::kCities).at(0).field("provinceID"), "33");
    EXPECT_TRUE(picker.screen->isCity());
    EXPECT_TRUE(app.shows("宁波市"));
    EXPECT_FALSE(app.shows("广东省"));
    ASSERT_TRUE(app.tap("宁波市"));
    app.runUntilIdle();
    ASSERT_TRUE(picker.picked);
    EXPECT_EQ(picker.picked->province, "浙江省");
    EXPECT_EQ(picker.picked->city, "宁波市");
    EXPECT_EQ(picker.picked->provinceId, "33");
    EXPECT_EQ(picker.picked->cityId, "3302");
    // After handing the pick back, the picker pops to its opener.
    EXPECT_EQ(app.visibleViewController(), picker.pushed.opener);
}

// Two provinces tapped before the first's cities came: the cities shown, and the province
// handed back, are those of the last tap, whichever list arrives last.
TEST(CityTableViewControllerTest, OnlyTheCitiesOfTheProvinceTappedLastCount) {
    withdrawtest::WithdrawScope scope;
    // 浙江省's cities arrive after 2 s and 广东省's after 500 ms, so the list of the earlier tap comes
    // last and must be ignored.
    scope.platform.http().respond(withdrawtest::kCities, [](const platform::HttpRequest& request) {
        const std::string province = request.field("provinceID").value_or("");
        return fundingtest::answer(withdrawtest::ok(withdrawtest::cityList(province)))
            .after(province == "33" ? 2s : 500ms);
    });
    Picker picker(scope);
    auto& app = picker.app();
    ASSERT_TRUE(app.tap("浙江省"));
    ASSERT_TRUE(app.tap("广东省"));
    // Three seconds let both answers arrive.
    app.advance(3s);
    EXPECT_TRUE(app.shows("广州市"));
    EXPECT_FALSE(app.shows("杭州市"));
    ASSERT_TRUE(app.tap("广州市"));
    ASSERT_TRUE(picker.picked);
    EXPECT_EQ(picker.picked->province, "广东省");
    EXPECT_EQ(picker.picked->provinceId, "44");
    EXPECT_EQ(picker.picked->cityId, "4401");
}

TEST(CityTableViewControllerTest, ARefusedCityListIsToldAndTheProvincesStay) {
    withdrawtest::WithdrawScope scope;
    scope.platform.http().respond(withdrawtest::kCities,
                                  fundingtest::answer(fundingtest::refusal("省份不存在")));
    Picker picker(scope);
    ASSERT_TRUE(picker.app().tap("浙江省"));
    // The refusal is toasted and the picker stays on the province level.
    EXPECT_EQ(hud(), "error:省份不存在");
    EXPECT_FALSE(picker.screen->isCity());
    EXPECT_TRUE(picker.app().shows("广东省"));
}

TEST(CityTableViewControllerTest, AnEmptyCityListLeavesOnlyTheWayBack) {
    withdrawtest::WithdrawScope scope;
    scope.platform.http().respond(withdrawtest::kCities,
                                  fundingtest::answer(withdrawtest::ok(withdrawtest::Value::array())));
    Picker picker(scope);
    ASSERT_TRUE(picker.app().tap("浙江省"));
    EXPECT_TRUE(picker.screen->isCity());
    // An empty list still switches to the city level, but with zero rows nothing can be picked.
    EXPECT_EQ(picker.screen->tableView()->numberOfRowsInSection(0), 0);
    EXPECT_FALSE(picker.picked);
}

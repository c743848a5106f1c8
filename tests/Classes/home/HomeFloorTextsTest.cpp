// What the home floors show of a server's texts of any length or cut inside an emoji: every
// floor, each text in its own room.
#include <gtest/gtest.h>

#include "Classes/home/HomeListCell.h"
#include "Classes/home/HomeListController.h"
#include "Classes/session/SessionKeys.h"
#include "HomeTestSupport.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ReadingCheck.h"

// Named, not anonymous: the test programs are built in unity, one file after another.
namespace homefloortexts {

using hometest::floorAnswer;
using hometest::floorRow;
using platform::testing::PlatformTestScope;
using platform::testing::ScreenDriver;
using Answer = platform::FakeHttpClient::Answer;

constexpr const char* kFloors = "appFloor/list.htm";
constexpr const char* kBanners = "cmsbanner/getSiteBanners.htm";
constexpr const char* kEllipsis = "…";

struct HomeFloors {
    PlatformTestScope scope;
    std::shared_ptr<HomeListController> home = std::make_shared<HomeListController>();
    std::shared_ptr<platform::NavigationController> navigation =
        std::make_shared<platform::NavigationController>(home);
    std::unique_ptr<ScreenDriver> app;

    explicit HomeFloors(const std::string& floors, platform::Size screen = {375, 667}) {
        hometest::installConfig();
        scope.defaults().setObject(platform::Value("default-token"), SessionKey::defauleToken);
        scope.http().respond(kBanners, Answer::ok(hometest::bannerAnswer({})));
        scope.http().respond(kFloors, Answer::ok(floors));
        app = std::make_unique<ScreenDriver>(scope, navigation, screen);
        app->runUntilIdle();
    }
    // The floor's cell, scrolled to the top of the page and laid out.
    std::shared_ptr<HomeListCell> floor(int64_t section) {
        const auto table = home->tableView();
        table->scrollToRowAtIndexPath({section, 0}, platform::TableViewScrollPosition::Top, false);
        app->window().layoutAndDisplayIfNeeded();
        return std::dynamic_pointer_cast<HomeListCell>(table->cellForRowAtIndexPath({section, 0}));
    }
};

// A product name of 17 characters and a tag of 60 end in "…" in the room up to the texts beside
// them; the rate, its caption, the term and the floor's title show whole and nothing overlaps.
TEST(HomeFloorTextsTest, ALongNameAndTagEndInAnEllipsisAndOverlapNothing) {
    const std::string name = "鲸选稳健·十二个月第二零二六一二期";
    std::string longTag;
    for (int i = 0; i < 6; ++i) longTag += "新手专享限购一次加息";  // 60 characters
    const std::string longTitle = "稳健理财·十二个月定期精选第二期楼层";
    std::vector<platform::Value> rows;
    for (int k = 0; k < 4; ++k) {
        platform::Value row =
            floorRow(k == 3 ? longTitle : "楼层" + std::to_string(k), k == 1 ? 1 : 0, k + 1);
        row["productName"] = name;
        row["description"] = longTag;
        if (k == 1) row["duration"] = -1;  // the demand product shows 活期 at the right
        rows.push_back(row);
    }
    const std::string answer = floorAnswer(rows);
    for (const platform::Size screen : {platform::Size{375, 667}, platform::Size{320, 568}}) {
        SCOPED_TRACE(std::to_string(int(screen.width)) + " points wide");
        HomeFloors f(answer, screen);
        ASSERT_EQ(f.home->tableView()->numberOfSections(), 4);
        for (int64_t section = 0; section < 4; ++section) {
            SCOPED_TRACE("floor " + std::to_string(section));
            const auto cell = f.floor(section);
            ASSERT_NE(cell, nullptr);
            const auto nameLines = cell->shopName->textLayout().lines;
            ASSERT_EQ(nameLines.size(), 1u);
            EXPECT_TRUE(nameLines.front().ends_with(kEllipsis)) << nameLines.front();
            EXPECT_TRUE(cell->imgLable->titleLabel()->textLayout().lines.front().ends_with(kEllipsis));
            // The only texts not read whole are the name, the tag and a title too long for the
            // line it shares with the tag: each cut to its own room, ending in "…".
            for (const auto& fault : platform::readingFaultsOnScreen(f.app->window())) {
                const bool cutServerText =
                    fault.text == name || fault.text == longTag || fault.text == longTitle;
                EXPECT_TRUE(cutServerText &&
                            fault.message.find("is cut to its label's width") != std::string::npos)
                    << fault.message;
            }
            for (const auto& whole : {cell->earningsLable, cell->earningsName, cell->term, cell->expiresLable,
                                      cell->monthLable, cell->huoqiLable, cell->percent}) {
                if (whole->isHidden()) continue;
                EXPECT_FALSE(whole->textLayout().truncated) << whole->text();
            }
        }
    }
}

// A server that cuts a product name inside an emoji sends half of its pair: that floor shows the
// name with U+FFFD in place of the cut character, and every floor shows, from the answer and
// from the cache it became.
TEST(HomeFloorTextsTest, ALoneSurrogateInOneNameLeavesEveryFloorShowing) {
    const std::vector<std::string> floors{"新手专享", "活期理财", "精选债权", "公募基金"};
    std::vector<platform::Value> rows;
    for (const std::string& floorName : floors) rows.push_back(floorRow(floorName, 0, 1));
    rows[2]["productName"] = "招财鲸CUT";
    std::string answer = floorAnswer(rows);
    answer.replace(answer.find("CUT"), 3, "\\ud83d");

    HomeFloors f(answer);
    EXPECT_EQ(hometest::floorNames(*f.app), floors);
    EXPECT_EQ(f.app->hud(), nullptr) << "no error toast";
    EXPECT_EQ(f.floor(2)->shopName->text(), "招财鲸\xEF\xBF\xBD");

    // A new page, before any answer, shows the same floors from the cache.
    f.scope.http().respond(kFloors, Answer::failure(platform::HttpError::Timeout));
    f.home = std::make_shared<HomeListController>();
    f.navigation->setViewControllers({f.home}, false);
    f.app->runUntilIdle();
    EXPECT_EQ(hometest::floorNames(*f.app), floors);
    EXPECT_EQ(f.floor(2)->shopName->text(), "招财鲸\xEF\xBF\xBD");
}

}  // namespace homefloortexts

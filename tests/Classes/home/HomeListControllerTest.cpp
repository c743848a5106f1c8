/*
 * Tests the home page controller against a fake HTTP client and a virtual clock. Each test builds
 * a fixture that installs config, registers the scenes, stores a default token and answers the
 * banner request with an empty list. The test then queues floor answers, opens the page in a
 * navigation stack driven by a ScreenDriver, and advances time. It checks what shows, what the
 * cache file at HomeListController::cacheFilePath holds and which requests went out. Answers
 * queued before open() serve the page's first requests, and replaceWithNewPage shows what a page
 * with nothing in memory reads from the cache.
 */
#include "Classes/home/HomeListController.h"

#include <gtest/gtest.h>

#include "Classes/claim/ClaimScenes.h"
#include "Classes/claim/ProductDetailController.h"
#include "Classes/common/AppNotifications.h"
#include "Classes/home/HomeScenes.h"
#include "Classes/login/RegisterProViewController.h"
#include "Classes/products/ProductListScenes.h"
#include "Classes/promo/HongBaoActivityViewController.h"
#include "Classes/promo/PromoScenes.h"
#include "Classes/promo/RuleWebViewController.h"
#include "Classes/promo/WapActiveViewController.h"
#include "Classes/promo/YaoqingWebViewController.h"
#include "Classes/promo/ZhuanpanWebViewController.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/wealth/JJBDetailViewController.h"
#include "HomeTestSupport.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/Sandbox.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ReadingCheck.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "support/UnchangeableFolder.h"

using namespace std::chrono_literals;
using hometest::bannerAnswer;
using hometest::floorAnswer;
using hometest::floorRow;
using platform::testing::PlatformTestScope;
using platform::testing::ScreenDriver;
using Answer = platform::FakeHttpClient::Answer;

namespace {

// The fake client answers each path on its own, so a test can delay or fail the floors without
// touching the banners, or the reverse.
constexpr const char* kFloors = "appFloor/list.htm";
constexpr const char* kHomeListBanners = "cmsbanner/getSiteBanners.htm";

// The scope is declared first, so it is built before the controller and destroyed after everything
// else the fixture holds.
struct HomeListFixture {
    PlatformTestScope scope;
    // The controller exists before open(), so a test can set fields such as payCoupon before the
    // page loads anything.
    std::shared_ptr<HomeListController> home = std::make_shared<HomeListController>();
    std::shared_ptr<platform::NavigationController> navigation;
    std::unique_ptr<ScreenDriver> app;

    // Every test starts with an empty banner answer so the banner request is never left
    // unanswered; a test that cares responds to the same path again, and the later answer is the
    // one used.
    HomeListFixture() {
        hometest::installConfig();
        registerHomeScenes();
        registerProductListScenes();
        registerClaimScenes();
        registerPromoScenes();
        scope.defaults().setObject(platform::Value("default-token"), SessionKey::defauleToken);
        scope.http().respond(kHomeListBanners, Answer::ok(bannerAnswer({})));
    }
    // Opening builds the navigation stack and the driver, which starts the page's loading, so the
    // first floor answer must already be queued.
    void open(platform::Size screen = {375, 667}) {
        navigation = std::make_shared<platform::NavigationController>(home);
        app = std::make_unique<ScreenDriver>(scope, navigation, screen);
    }
    // A failed ASSERT inside this helper returns from the helper only; the test is marked failed
    // but its body goes on.
    static void writeCache(const std::string& body) {
        ASSERT_TRUE(platform::writeFileAtomically(HomeListController::cacheFilePath(), body));
    }
    static std::string cache() {
        return platform::readFileBytes(HomeListController::cacheFilePath()).value_or("<none>");
    }
    std::vector<std::string> floorNames() { return hometest::floorNames(*app); }
    // A new home page in place of this one, with nothing in memory: what it shows comes from the
    // cache and the server.
    void replaceWithNewPage() {
        // The new controller replaces the stack without animation, and the run until idle lets its
        // cache read and its request finish before any check.
        home = std::make_shared<HomeListController>();
        navigation->setViewControllers({home}, false);
        app->runUntilIdle();
    }
    std::shared_ptr<platform::CycleScrollView> carousel() {
        return app->findFirst<platform::CycleScrollView>();
    }
    // The header band's entry button with its caption.
    std::shared_ptr<platform::Button> entry(const std::string& caption) {
        // Captions are labels inside the buttons, so the first matching text whose superview is a
        // button wins; null when there is none, which the callers assert against.
        for (const auto& view : app->findAllWithText(caption)) {
            if (auto button = std::dynamic_pointer_cast<platform::Button>(view->superview())) return button;
        }
        return nullptr;
    }
    // Pushes a screen over the home page and pops back: the home page appears again.
    void leaveAndComeBack() {
        navigation->pushViewController(std::make_shared<platform::ViewController>(), false);
        app->runUntilIdle();
        navigation->popViewController(false);
        app->runUntilIdle();
    }
};

}  // namespace

// The cached floor and the stored banner URL show on the first frame; one second later the two
// fresh floors replace them, one section each.
TEST(HomeListControllerTest, CachedFloorsShowAtOnceAndTheAnswerReplacesThem) {
    HomeListFixture f;
    const std::string cached = floorAnswer({floorRow("昨日楼层", 0, 1)});
    f.writeCache(cached);
    f.scope.defaults().setObject(platform::Value::array({"https://img.test/old.png"}),
                                 SessionKey::homeListBanner);
    const std::string fresh =
        floorAnswer({floorRow("新手专享", 0, 1, 1001, "新手"), floorRow("活期理财", 1, 1)});
    // Holding the answer for one second means the first frame can come only from the cache and the
    // stored defaults.
    f.scope.http().respond(kFloors, Answer::ok(fresh).after(1s));

    f.open();
    EXPECT_TRUE(f.app->shows("昨日楼层")) << "the cached floor shows before any answer";
    EXPECT_EQ(f.carousel()->imageURLStringsGroup(), std::vector<std::string>{"https://img.test/old.png"});

    f.app->advance(1s);
    EXPECT_FALSE(f.app->shows("昨日楼层"));
    EXPECT_TRUE(f.app->shows("新手专享"));
    EXPECT_TRUE(f.app->shows("活期理财"));
    EXPECT_TRUE(f.app->shows("新手")) << "the description tag";
    EXPECT_EQ(f.home->tableView()->numberOfSections(), 2);
    // The cache is compared byte for byte with the answer body, not re-serialized.
    EXPECT_EQ(f.cache(), fresh) << "the accepted answer is the new cache, byte for byte";
}

TEST(HomeListControllerTest, AnErrorAnswerLeavesTheFloorsAndTheCacheAsTheyWere) {
    // Four rejected bodies: a zero success with a message, a success of "4" as a string with an
    // object msg, an HTML page, and an empty body sent with status 500.
    const std::string errors[] = {
        R"({"success":0,"msg":"系统维护中"})",
        R"({"success":"4","msg":{"data":[]}})",
        "<html>502 Bad Gateway</html>",
        "",
    };
    for (const std::string& body : errors) {
        SCOPED_TRACE(body);
        // Each body gets its own fixture, so neither the HUD nor the cache carries over between
        // cases.
        HomeListFixture f;
        const std::string good = floorAnswer({floorRow("精选债权", 0, 2)});
        f.writeCache(good);
        // Only the empty body goes out with status 500; the others come with 200, so rejection
        // rests on the body alone.
        f.scope.http().respond(kFloors, Answer::ok(body, body.empty() ? 500 : 200));
        f.open();
        f.app->runUntilIdle();

        ASSERT_NE(f.app->hud(), nullptr);
        EXPECT_EQ(f.app->hud()->status, "数据加载失败");
        EXPECT_EQ(f.app->hud()->kind, platform::ProgressHUD::Kind::Error);
        EXPECT_EQ(f.app->hud()->mask, platform::HUDMaskType::Black);
        EXPECT_EQ(f.floorNames(), std::vector<std::string>{"精选债权"});
        EXPECT_EQ(f.cache(), good) << "an error answer never replaces the last good floors";

        // A page that remembers nothing still shows the good floors from the cache.
        f.scope.http().respond(kFloors, Answer::failure(platform::HttpError::Timeout));
        f.replaceWithNewPage();
        EXPECT_EQ(f.floorNames(), std::vector<std::string>{"精选债权"});
    }
}

// With no cache and a half-second delay, the first frame has zero sections and no cache file, and
// no banners are stored yet.
TEST(HomeListControllerTest, FirstStartHasNoFloorsUntilTheAnswerWhichCreatesTheCache) {
    HomeListFixture f;
    f.scope.http().respond(kFloors, Answer::ok(floorAnswer({floorRow("新手专享", 0, 1)})).after(500ms));
    f.open();
    EXPECT_EQ(f.home->tableView()->numberOfSections(), 0);
    // Nothing is stored under the banner key, so the carousel's first image is the placeholder.
    EXPECT_EQ(f.carousel()->imageViews().front()->image(), platform::Image::named("placeholderNew.jpg"));
    EXPECT_EQ(f.cache(), "<none>");
    f.app->advance(500ms);
    EXPECT_EQ(f.floorNames(), std::vector<std::string>{"新手专享"});
    EXPECT_NE(f.cache(), "<none>");
}

// A documents folder that cannot be written (a read-only mount): the floors show all the same,
// they are only not kept for the next start.
TEST(HomeListControllerTest, ACacheThatCannotBeWrittenLeavesTheFloorsShowing) {
    HomeListFixture f;
    // The home has a documents folder that cannot be changed; where the platform cannot make one,
    // the test is skipped rather than failed.
    const auto home = f.scope.home() / "read-only documents";
    if (!testsupport::makeHomeWithUnchangeableDocuments(home)) GTEST_SKIP() << "no unchangeable folder here";
    // The cache path follows the sandbox home, so cache() now reads from the unwritable folder and
    // finds nothing.
    platform::Sandbox::setHome(home);
    f.scope.http().respond(kFloors,
                           Answer::ok(floorAnswer({floorRow("新手专享", 0, 1), floorRow("活期理财", 1, 1)})));
    f.open();
    f.app->runUntilIdle();
    EXPECT_EQ(f.floorNames(), (std::vector<std::string>{"新手专享", "活期理财"}));
    // No HUD: a failed cache write shows no error to the user.
    EXPECT_EQ(f.app->hud(), nullptr);
    EXPECT_EQ(f.cache(), "<none>");
}

// A server's binary-float tail in one row's figure leaves a fresh install every floor, from the
// answer and from the cache it became.
TEST(HomeListControllerTest, AFloatTailInOneRowKeepsEveryFloor) {
    HomeListFixture f;
    platform::Value tail = floorRow("新手专享", 0, 1);
    // The progress figure carries a binary float tail; the assertion below proves the tail
    // survives into the dumped body, so the page really receives it.
    tail["progress"] = 40.00000000000001;
    const std::string answer = floorAnswer(
        {tail, floorRow("活期理财", 1, 1), floorRow("精选债权", 0, 2), floorRow("公募基金", 2, 3)});
    ASSERT_NE(answer.find("40.00000000000001"), std::string::npos);
    f.scope.http().respond(kFloors, Answer::ok(answer));
    f.open();
    f.app->runUntilIdle();
    const std::vector<std::string> floors{"新手专享", "活期理财", "精选债权", "公募基金"};
    EXPECT_EQ(f.floorNames(), floors);
    EXPECT_EQ(f.app->hud(), nullptr);

    // The replacement page must rebuild all four floors from the cache this answer became.
    f.scope.http().respond(kFloors, Answer::failure(platform::HttpError::Timeout));
    f.replaceWithNewPage();
    EXPECT_EQ(f.floorNames(), floors);
}

// An accepted empty list clears the floors even though the cache held one; only the header and
// footer bands remain.
TEST(HomeListControllerTest, AnAcceptedEmptyAnswerLeavesOnlyTheBands) {
    HomeListFixture f;
    f.writeCache(floorAnswer({floorRow("精选债权", 0, 2)}));
    f.scope.http().respond(kFloors, Answer::ok(floorAnswer({})));
    f.open();
    f.app->runUntilIdle();
    EXPECT_EQ(f.home->tableView()->numberOfSections(), 0);
    EXPECT_TRUE(f.app->shows("高收益")) << "the footer band";
    // The header band's entry buttons, each with its caption.
    for (const std::string caption : {"邀请有奖", "大转盘", "分享红包"}) {
        const auto button = f.entry(caption);
        ASSERT_NE(button, nullptr) << caption;
        const auto label = std::dynamic_pointer_cast<platform::Label>(button->subviews().back());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), caption);
        // The caption sits 10 points above the bottom of the 92-point button, centred on it, with
        // the image pushed up 25 points.
        EXPECT_EQ(label->frame().maxY(), 92 - 10);
        EXPECT_EQ(label->frame().midX(), button->bounds().midX());
        EXPECT_EQ(button->imageEdgeInsets(), (platform::EdgeInsets{-25, 0, 0, 0}));
    }
}

// The login token holds &, =, + and a space, which must reach the query as %26, %3D, %2B and %20;
// it is a POST with no form fields.
TEST(HomeListControllerTest, TheFloorRequestCarriesItsQueryEncodedAndNoForm) {
    HomeListFixture f;
    f.scope.defaults().setObject(platform::Value("a&b=c+d e"), SessionKey::loginToken);
    f.scope.http().respond(kFloors, Answer::ok(floorAnswer({})));
    f.open();
    f.app->runUntilIdle();

    const auto requests = f.scope.http().requestsTo(kFloors);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, platform::HttpMethod::Post);
    EXPECT_TRUE(requests[0].fields.empty());
    EXPECT_EQ(requests[0].url, std::string(hometest::kApiBase) +
                                   "/appFloor/list.htm?token=a%26b%3Dc%2Bd%20e&channel=ios&version=1.0");
}

TEST(HomeListControllerTest, FloorTapsOpenTheirProductWithTheRightOrigin) {
    // productType and floorType choose what a tap on the floor does; origin is the fromPageVCName
    // the detail screen should receive.
    struct Case {
        int productType, floorType;
        std::string opens;  // "detail", "jjb", "toast", "nothing"
        std::string origin;
    };
    // Type 0 opens the detail screen, with origin newClaimVC for floor 1, oldClaimVC for floor 2
    // and empty for floor 3; type 1 opens the JJB detail, type 2 shows the "暂未开放" toast, and type
    // 5 does nothing.
    const Case cases[] = {
        {0, 1, "detail", "newClaimVC"},
        {0, 2, "detail", "oldClaimVC"},
        {0, 3, "detail", ""},
        {1, 1, "jjb", ""},
        {2, 3, "toast", ""},
        {5, 1, "nothing", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.productType) + "/" + std::to_string(c.floorType));
        HomeListFixture f;
        // A coupon on the page lets the test check that the detail screen is handed it.
        f.home->payCoupon = PayCoupon{};
        f.scope.http().respond(
            kFloors, Answer::ok(floorAnswer({floorRow("楼层甲", c.productType, c.floorType, 1003)})));
        f.open();
        f.app->runUntilIdle();
        ASSERT_TRUE(f.app->tap("楼层甲"));
        // The extra second lets the push finish before the visible screen is read.
        f.app->advance(1s);

        const auto stack = f.navigation->viewControllers();
        if (c.opens == "detail") {
            const auto detail = f.app->visible<ProductDetailController>();
            ASSERT_NE(detail, nullptr);
            EXPECT_EQ(detail->Fid, "1003");
            EXPECT_EQ(detail->fromPageVCName, c.origin);
            EXPECT_FALSE(detail->claim.has_value());
            EXPECT_TRUE(detail->payCoupon.has_value()) << "the page's coupon is handed on";
        } else if (c.opens == "jjb") {
            EXPECT_NE(f.app->visible<JJBDetailViewController>(), nullptr);
        } else {
            EXPECT_EQ(stack.size(), 1u);
            const auto* hud = f.app->hud();
            if (c.opens == "toast") {
                ASSERT_NE(hud, nullptr);
                EXPECT_EQ(hud->status, "暂未开放");
                EXPECT_EQ(hud->mask, platform::HUDMaskType::Black);
            } else {
                EXPECT_EQ(hud, nullptr);
            }
        }
    }
}

// Three banners arrive; their image URLs fill the carousel and are stored under the banner key in
// the same order.
TEST(HomeListControllerTest, BannersAreStoredShownAndOpenTheirPage) {
    HomeListFixture f;
    f.scope.http().respond(kHomeListBanners,
                           Answer::ok(bannerAnswer({"新手福利", "幸运大转盘", "邀请有奖"})));
    f.scope.http().respond(kFloors, Answer::ok(floorAnswer({})));
    f.open();
    f.app->runUntilIdle();

    const std::vector<std::string> urls = {"https://img.test/新手福利.png", "https://img.test/幸运大转盘.png",
                                           "https://img.test/邀请有奖.png"};
    EXPECT_EQ(f.carousel()->imageURLStringsGroup(), urls);
    const auto stored = f.scope.defaults().objectForKey(SessionKey::homeListBanner);
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, platform::Value(urls));

    // After two seconds the carousel stands on index 1, so the tap must open the second banner's
    // page with that banner's name as title.
    f.app->advance(2s);  // the carousel moves on to the second banner
    ASSERT_EQ(f.carousel()->currentIndex(), 1);
    ASSERT_TRUE(f.app->tap(*f.carousel()));
    f.app->advance(1s);
    const auto page = f.app->visible<WapActiveViewController>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->urlStr, "https://m.test/activity/幸运大转盘.htm") << "opened as given, nothing added";
    EXPECT_EQ(page->titles, "幸运大转盘");
}

// An empty banner list neither clears the two stored images nor overwrites the stored value, and a
// tap on them pushes nothing.
TEST(HomeListControllerTest, AnEmptyBannerListKeepsTheOldImagesWhichThenOpenNothing) {
    HomeListFixture f;
    f.scope.defaults().setObject(platform::Value::array({"https://img.test/a.png", "https://img.test/b.png"}),
                                 SessionKey::homeListBanner);
    f.scope.http().respond(kHomeListBanners, Answer::ok(bannerAnswer({})));
    f.scope.http().respond(kFloors, Answer::ok(floorAnswer({})));
    f.open();
    f.app->runUntilIdle();

    EXPECT_EQ(f.carousel()->imageURLStringsGroup().size(), 2u);
    EXPECT_EQ(f.scope.defaults().objectForKey(SessionKey::homeListBanner)->size(), 2u);
    f.app->tap(*f.carousel());
    f.app->advance(1s);
    EXPECT_EQ(f.navigation->viewControllers().size(), 1u);
}

// Row and carousel heights by screen height: 736 gives 160 and 175, 667 gives 140 and 160, 568
// gives 140 and 135.
TEST(HomeListControllerTest, RowsAndCarouselFollowTheScreenHeightAndFloorsAreTenPointsApart) {
    const std::tuple<platform::Size, double, double> screens[] = {
        {{414, 736}, 160, 175}, {{375, 667}, 140, 160}, {{320, 568}, 140, 135}};
    for (const auto& [size, row, carousel] : screens) {
        SCOPED_TRACE(size.height);
        HomeListFixture f;
        f.scope.http().respond(
            kFloors,
            Answer::ok(floorAnswer({floorRow("甲", 0, 1), floorRow("乙", 0, 1), floorRow("丙", 0, 2)})));
        f.open(size);
        f.app->runUntilIdle();
        const auto table = f.home->tableView();
        EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}).height(), row);
        EXPECT_EQ(f.carousel()->frame(), (platform::Rect{0, 0, size.width, carousel}));
        // Only the first floor has no header; every later floor sits below a 10-point header.
        EXPECT_EQ(table->rectForHeaderInSection(0).height(), 0);
        EXPECT_EQ(table->rectForHeaderInSection(1).height(), 10);
        EXPECT_EQ(table->rectForHeaderInSection(2).height(), 10);
        // The header view adds 102 points to the carousel, for example 160 + 102 = 262 on the
        // 375x667 screen.
        EXPECT_EQ(table->tableHeaderView()->frame().height(), carousel + 102);
        // The entry buttons sit along the band's bottom, a third of the screen each.
        EXPECT_EQ(f.entry("邀请有奖")->frame(), (platform::Rect{0, carousel, size.width / 3, 92}));
        // Buttons are a third of the width with a one-point step: on a 375 width the third starts
        // at 2 * (125 + 1) = 252.
        EXPECT_EQ(f.entry("分享红包")->frame().minX(), 2 * (size.width / 3 + 1));
    }
}

namespace {

// Reading the screen at every second point of the scroll is long under the sanitizers: each
// test reads every kScrollSlices-th position, so that the sanitized build's shards share them.
constexpr int kScrollSlices = 4;
// The parameter is the slice index, from 0 to kScrollSlices - 1.
class HomeListScrollTest : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(HomeListScrollTest, ScrolledFloorsPassUnderABandAtTheClockNotUnderTheClockItself) {
    HomeListFixture f;
    // Floors enough for each of them to pass under the status bar.
    f.scope.http().respond(
        kFloors, Answer::ok(floorAnswer({floorRow("甲", 0, 1), floorRow("乙", 0, 1), floorRow("丙", 0, 2),
                                         floorRow("丁", 1, 0), floorRow("戊", 0, 1), floorRow("己", 0, 1)})));
    f.open();
    f.app->runUntilIdle();
    const auto table = f.home->tableView();
    // The middle of a 375-point screen, inside the 20-point status bar.
    const platform::Point underTheClock{187, 10};
    // At the top the banner runs under the status bar, as it is meant to.
    const auto atTop = f.app->window().hitTest(underTheClock);
    ASSERT_TRUE(atTop);
    EXPECT_TRUE(atTop->isDescendantOf(*f.carousel()));
    // Scrolled 400 points, the topmost view at the clock is a white band, a direct child of the
    // table, covering the window's top 20 points.
    f.app->scroll(*table, {0, 400});
    const auto band = f.app->window().hitTest(underTheClock);
    ASSERT_TRUE(band);
    EXPECT_EQ(band->superview(), table);
    EXPECT_EQ(band->backgroundColor(), platform::Color::white());
    EXPECT_EQ(band->convertRectToView(band->bounds(), nullptr), (platform::Rect{0, 0, 375, 20}));
    // Back at the top the band no longer takes the hit, so the carousel shows under the clock
    // again.
    f.app->scroll(*table, {0, -400});
    EXPECT_NE(f.app->window().hitTest(underTheClock), band);

    // Wherever the floors stand, what shows of their texts stays clear of the clock and battery:
    // at most the feet of the letters passing under the band show below it.
    for (double y = 2 * GetParam(); y <= table->maximumContentOffset().y; y += 2 * kScrollSlices) {
        table->setContentOffset({0, y}, false);
        f.app->window().layoutAndDisplayIfNeeded();
        const auto faults = platform::readingFaultsOnScreen(f.app->window());

        // The message after << is evaluated only when the assertion fails, so front() is never
        // called on an empty list.
        ASSERT_TRUE(faults.empty()) << "scrolled " << y << ": " << faults.front().message;
    }
}

// One instance per slice, so the sanitized build's shards can split them.
INSTANTIATE_TEST_SUITE_P(Slices, HomeListScrollTest, ::testing::Range(0, kScrollSlices));

TEST(HomeListControllerTest, PullToRefreshAsksForTheFloorsAgainAndClosesAtOnce) {
    HomeListFixture f;
    f.scope.http().respond(kFloors, Answer::ok(floorAnswer({floorRow("甲", 0, 1)})));
    f.open();
    f.app->runUntilIdle();
    // The banner count after opening is the baseline; the refresh must not add to it.
    const size_t banners = f.scope.http().requestsTo(kHomeListBanners).size();
    const auto header = platform::RefreshHeader::of(*f.home->tableView());
    ASSERT_NE(header, nullptr);

    // The refresh answer is held one second so the header can be seen closing before it arrives.
    f.scope.http().respond(kFloors, Answer::ok(floorAnswer({floorRow("乙", 0, 1)})).after(1s));
    header->beginRefreshing();
    EXPECT_FALSE(header->isRefreshing()) << "closed without waiting for the answer";
    EXPECT_EQ(f.scope.http().requestsTo(kFloors).size(), 2u);
    EXPECT_EQ(f.scope.http().requestsTo(kHomeListBanners).size(), banners) << "banners are not asked again";
    f.app->advance(1s);
    EXPECT_EQ(f.floorNames(), std::vector<std::string>{"乙"});
}

// Answers given with respondOnce are used in order: the page's first request gets the five-second
// answer, and the refresh gets the one-second answer.
TEST(HomeListControllerTest, AnAnswerOlderThanTheFloorsShowingIsDropped) {
    HomeListFixture f;
    f.scope.http().respondOnce(kFloors, Answer::ok(floorAnswer({floorRow("旧楼层", 0, 1)})).after(5s));
    f.open();
    f.scope.http().respondOnce(kFloors, Answer::ok(floorAnswer({floorRow("新楼层", 0, 1)})).after(1s));
    f.home->headerRereshing();
    f.app->advance(1s);
    EXPECT_EQ(f.floorNames(), std::vector<std::string>{"新楼层"});
    // The slow first answer arrives after the newer floors are showing; it must neither replace
    // them nor the cache.
    f.app->advance(5s);
    EXPECT_EQ(f.floorNames(), std::vector<std::string>{"新楼层"}) << "the slow first answer came last";
    EXPECT_NE(f.cache().find("新楼层"), std::string::npos);
}

// The home page hides the navigation bar, the pushed entry screens show it, and coming back hides
// it again.
TEST(HomeListControllerTest, EntryButtonsAndNotificationsOpenTheirScreens) {
    HomeListFixture f;
    f.scope.http().respond(kFloors, Answer::ok(floorAnswer({})));
    f.open();
    f.app->runUntilIdle();
    EXPECT_TRUE(f.navigation->isNavigationBarHidden());

    const auto backHome = [&] {
        f.navigation->popToRootViewController(false);
        f.app->runUntilIdle();
    };
    ASSERT_TRUE(f.app->tap(*f.entry("邀请有奖")));
    f.app->advance(1s);
    EXPECT_NE(f.app->visible<YaoqingWebViewController>(), nullptr);
    EXPECT_FALSE(f.navigation->isNavigationBarHidden()) << "shown again for the pushed screen";
    backHome();
    EXPECT_TRUE(f.navigation->isNavigationBarHidden());
    ASSERT_TRUE(f.app->tap(*f.entry("大转盘")));
    f.app->advance(1s);
    EXPECT_NE(f.app->visible<ZhuanpanWebViewController>(), nullptr);
    backHome();
    ASSERT_TRUE(f.app->tap(*f.entry("分享红包")));
    f.app->advance(1s);
    EXPECT_NE(f.app->visible<HongBaoActivityViewController>(), nullptr);
    backHome();

    // Clearing the recorded animations means only the two notification pushes are counted in the
    // check below.
    f.scope.animations().clear();
    platform::NotificationCenter::defaultCenter().post(AppNotification::goRegisterBtnClick);
    f.app->runUntilIdle();
    EXPECT_NE(f.app->visible<RegisterProViewController>(), nullptr);
    backHome();
    platform::NotificationCenter::defaultCenter().post(AppNotification::ruleBtnClick);
    f.app->runUntilIdle();
    EXPECT_NE(f.app->visible<RuleWebViewController>(), nullptr);
    EXPECT_TRUE(f.scope.animations().named("push").empty()) << "both pushed without animation";
}

/*
 * Tests RecommViewController, the featured-claim page, over a fake HTTP client. Each test builds a
 * RecommFixture, which registers the scenes, stores a default token and answers the banner
 * request. Then open() answers the featured request and starts a ScreenDriver that loads the page.
 * featured() supplies a complete claim that each test overrides field by field. The fixture's
 * finders locate the rate digits, tagged labels, ring, badge and buy button as a user would see
 * them, returning null, or "(not shown)" for text, when they are absent.
 */
#include "Classes/home/RecommViewController.h"

#include <gtest/gtest.h>

#include "Classes/claim/ClaimScenes.h"
#include "Classes/claim/ProductDetailController.h"
#include "Classes/common/AppNotifications.h"
#include "Classes/home/HomeScenes.h"
#include "Classes/products/ProductListScenes.h"
#include "Classes/promo/ActiveController.h"
#include "Classes/promo/PromoScenes.h"
#include "Classes/promo/WapActiveViewController.h"
#include "Classes/session/SessionKeys.h"
#include "HomeTestSupport.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/PropertyList.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/MarqueeLabel.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/PageControl.h"
#include "Platform/UIKit/RollingDigitLabel.h"
#include "Platform/UIKit/ScrollView.h"
#include "Platform/UIKit/Storyboard.h"

using namespace std::chrono_literals;
using platform::testing::PlatformTestScope;
using platform::testing::ScreenDriver;
using Answer = platform::FakeHttpClient::Answer;

namespace {

constexpr const char* kFeatured = "claim/index.htm";
constexpr const char* kRecommBanners = "cmsbanner/getSiteBanners.htm";

// A featured-claim answer: the claim's fields at the top level of an accepted envelope.
platform::Value featured(platform::Value fields) {
    platform::Value answer{{"success", 1},
                           {"msg", "ok"},
                           {"id", 1003},
                           {"title", "聚财鲸 6 个月"},
                           {"titleDisName", "聚财鲸"},
                           {"yieldRate", 12},
                           {"totalIncome", 123456.785},
                           {"issuePrice", 1500000},
                           {"residueValue", 375000},
                           {"expires", 6},
                           {"expireUnit", 0},
                           {"minBidAmount", 100},
                           {"guaranteeMethodCN", "本息保障"},
                           {"investorNum", 23},
                           {"isForNewer", 0}};
    // Assigning by key both overrides defaults and adds new keys, and a null value replaces the
    // default with null.
    for (const auto& [key, value] : fields.items()) answer[key] = value;
    return answer;
}

// Members are built in order: the page first, then the navigation controller holding it. app stays
// null until open() or a test creates it.
struct RecommFixture {
    PlatformTestScope scope;
    std::shared_ptr<RecommViewController> page = std::make_shared<RecommViewController>();
    std::shared_ptr<platform::NavigationController> navigation =
        std::make_shared<platform::NavigationController>(page);
    std::unique_ptr<ScreenDriver> app;
    // Scene names in the order they were instantiated; the claim detail test expects exactly one
    // entry.
    std::vector<std::string> detailScenes;

    RecommFixture() {
        navigation->navigationBar().setTranslucent(false);  // as the app's navigation stacks are
        hometest::installConfig();
        registerHomeScenes();
        registerProductListScenes();
        registerClaimScenes();
        registerPromoScenes();
        // Note which of the claim detail's two scenes opens.
        for (const char* scene : {"ProductDetailController", "NewerProductDetailController"}) {
            // Both scenes are re-registered to record their name and return a plain
            // ProductDetailController, so a test can tell which one the buy button chose.
            platform::Storyboard::registerScene("Main", scene, [this, scene] {
                detailScenes.push_back(scene);
                return std::make_shared<ProductDetailController>();
            });
        }
        scope.defaults().setObject(platform::Value("default-token"), SessionKey::defauleToken);
        scope.http().respond(kRecommBanners, Answer::ok(hometest::bannerAnswer({})));
    }
    // The featured answer is set before the driver is created, so the page's first request already
    // gets it. The default screen is 375 × 667.
    void open(const platform::Value& answer, platform::Size screen = {375, 667}) {
        scope.http().respond(kFeatured, Answer::ok(answer.dump()));
        app = std::make_unique<ScreenDriver>(scope, navigation, screen);
        app->runUntilIdle();
    }
    std::string text(const std::shared_ptr<platform::Label>& label) {
        // "(not shown)" tells a missing label apart from one that shows empty text.
        return label ? label->attributedText().string() : "(not shown)";
    }

    // The page's views as the user finds them.
    std::shared_ptr<platform::Label> tagged(int64_t tag) {
        return std::dynamic_pointer_cast<platform::Label>(app->findByTag(tag));
    }
    // Returns the first label whose text starts with prefix, or null.
    std::shared_ptr<platform::Label> labelStartingWith(const std::string& prefix) {
        for (const auto& label : app->findAll<platform::Label>()) {
            if (label->attributedText().string().starts_with(prefix)) return label;
        }
        return nullptr;
    }
    // The rate's whole and fraction digits, left to right.
    std::vector<std::shared_ptr<platform::RollingDigitLabel>> digits() {
        return app->findAll<platform::RollingDigitLabel>();
    }
    // index selects one of the page's kLineTags; a line counts as shown only while a view with
    // that tag is found.
    bool lineShows(size_t index) { return app->findByTag(RecommViewController::kLineTags[index]) != nullptr; }
    // Matches the ordinary title or the newcomer title, so it finds the button in either variant,
    // disabled or not.
    std::shared_ptr<platform::Button> buyButton() {
        for (const auto& button : app->findAll<platform::Button>()) {
            if (button->currentTitle() == "投 资" || button->currentTitle() == "体验 1999") return button;
        }
        return nullptr;
    }
    std::shared_ptr<platform::MarqueeLabel> name() { return app->findFirst<platform::MarqueeLabel>(); }
    std::shared_ptr<platform::Label> newerBadge() {
        return std::dynamic_pointer_cast<platform::Label>(app->find("新手"));
    }
    // -1 when no ring is found, so a missing ring fails every expected share between 0 and 1.
    double soldShare() {
        const auto ring = app->findFirst<AmountRing>();
        return ring ? ring->percentLayer()->percent() : -1;
    }
    std::shared_ptr<platform::ScrollView> banners() { return app->findFirst<platform::ScrollView>(); }
    std::shared_ptr<platform::PageControl> bannerPages() { return app->findFirst<platform::PageControl>(); }
};

}  // namespace

TEST(RecommViewControllerTest, TheRateRollsInAsWholeAndFractionDigits) {
    struct Case {
        platform::Value rate;
        std::string left, right;
        bool line1;
    };
    const Case cases[] = {
        {12, "12", "00", true},
        {8.5, "8", "5", false},
        {12.3, "12", "30", true},
        {12.35, "12", "35", true},
        {12.345, "12", "35", true},
        {"9.8", "9", "8", false},
        {platform::Value(), "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate.dump());
        RecommFixture f;
        f.open(featured({{"yieldRate", c.rate}}));
        const auto digits = f.digits();
        ASSERT_EQ(digits.size(), 2u);
        EXPECT_EQ(digits[0]->text(), c.left);
        EXPECT_EQ(digits[1]->text(), c.right);
        EXPECT_FALSE(f.lineShows(1)) << "the lines come after the digits have rolled";
        // 1100ms outlasts both digit animations (0.8s and 0.9s) before the lines are checked.
        f.app->advance(1100ms);
        EXPECT_EQ(f.lineShows(0), c.line1);
        EXPECT_TRUE(f.lineShows(1));
        EXPECT_TRUE(f.lineShows(3));
    }
}

TEST(RecommViewControllerTest, DigitsSitAndRollByTheScreen) {
    // Per screen: size, left and right digit origins, and character width. The left label is two
    // characters wide, so 60 points on the 375 screen and 40 on both 320 screens.
    const std::tuple<platform::Size, platform::Point, platform::Point, double> screens[] = {
        {{375, 667}, {113, 53}, {178, 53}, 30},
        {{320, 568}, {75, 35}, {126, 35}, 20},
        {{320, 480}, {78, 43}, {126, 43}, 20}};
    for (const auto& [size, left, right, width] : screens) {
        SCOPED_TRACE(size.height);
        RecommFixture f;
        f.open(featured({}), size);
        const auto digits = f.digits();
        ASSERT_EQ(digits.size(), 2u);
        const auto& leftLabel = digits[0];
        const auto& rightLabel = digits[1];
        EXPECT_EQ(leftLabel->frame().origin, left);
        EXPECT_EQ(rightLabel->frame().origin, right);
        EXPECT_EQ(leftLabel->characterWidth(), width);
        EXPECT_EQ(leftLabel->frame().width(), 2 * width);
        EXPECT_EQ(leftLabel->textColor(), platform::Color::rgb255(236, 106, 0));
        EXPECT_EQ(leftLabel->animationDuration(), 0.8);
        EXPECT_EQ(rightLabel->animationDuration(), 0.9);
    }
}

TEST(RecommViewControllerTest, ASellingClaimShowsItsFiguresAndBuysThroughTheDetailPage) {
    RecommFixture f;
    f.open(featured({}));
    // totalIncome 123456.785 appears rounded to two places as 123456.79.
    EXPECT_EQ(f.text(f.labelStartingWith("累计为客户赚取")), "累计为客户赚取123456.79元");
    // issuePrice 1500000 shows as 150; together with 99999 showing as 9 below, this fits dividing
    // by 10000 and truncating.
    EXPECT_EQ(f.text(f.tagged(RecommViewController::kIssuePriceTag)), "150");
    EXPECT_EQ(f.text(f.tagged(RecommViewController::kExpiresTag)), "6");
    EXPECT_EQ(f.text(f.tagged(RecommViewController::kExpireUnitTag)), "个月");
    ASSERT_NE(f.name(), nullptr);
    EXPECT_EQ(f.name()->text(), "聚财鲸");
    // The name goes into the MarqueeLabel; the tagged name label stays empty.
    EXPECT_EQ(f.text(f.tagged(RecommViewController::kNameLabelTag)), "");
    EXPECT_EQ(f.text(f.tagged(RecommViewController::kOfferTag)), "低门槛 100 元起投,本息保障");
    EXPECT_EQ(f.soldShare(), 0.75) << "a quarter left: 75% sold";
    const auto buyers = f.labelStartingWith("已购买");
    ASSERT_NE(buyers, nullptr);
    EXPECT_EQ(f.text(buyers), "已购买  23  人");
    // Position 5 is the first digit of 23: three characters, then two spaces.
    const auto number = buyers->attributedText().attributesAt(5);
    EXPECT_EQ(number.font, platform::Font::systemFont(30));
    EXPECT_EQ(number.foregroundColor, platform::Color::rgb255(0, 144, 219));

    EXPECT_EQ(f.newerBadge(), nullptr);
    ASSERT_NE(f.buyButton(), nullptr);
    EXPECT_EQ(f.buyButton()->currentTitle(), "投 资");
    const platform::Rect name = f.name()->frame();
    // Centring truncates to a whole point: minX = trunc((375 - width) × 0.5).
    EXPECT_EQ(name.minX(), std::trunc((375 - name.width()) * 0.5)) << "centred, on a whole point";
    ASSERT_TRUE(f.app->tap("投 资"));
    f.app->advance(1s);
    EXPECT_EQ(f.detailScenes, std::vector<std::string>{"ProductDetailController"});
    const auto detail = f.app->visible<ProductDetailController>();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->claim.has_value());
    // The detail receives the claim, with its numeric id 1003 as the text "1003", and an empty
    // Fid.
    EXPECT_EQ(detail->claim->cId, "1003");
    EXPECT_EQ(detail->claim->title, "聚财鲸 6 个月");
    EXPECT_EQ(detail->Fid, "");
}

// The share is 1 - residue / issue. For 1000 and 1 that is 0.999, which is expected as 0.99, cut
// to two places rather than rounded. An issue of 0, missing values, an issue of 10^17 and the text
// "1e30" all give 0.
TEST(RecommViewControllerTest, SoldOutAndUnsoldRings) {
    struct Case {
        platform::Value issue, residue;
        double share;
    };
    const Case cases[] = {{1500000, 0, 1.0},
                          {1500000, 1500000, 0},
                          {1000, 1, 0.99},
                          {99999, 99999, 0},
                          {0, 500, 0},
                          {platform::Value(), platform::Value(), 0},
                          // Beyond any real issue: nothing sold, and the app goes on.
                          {platform::Value(100000000000000000), 0, 0},
                          {platform::Value("1e30"), platform::Value(), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.issue.dump() + " / " + c.residue.dump());
        RecommFixture f;
        f.open(featured({{"issuePrice", c.issue}, {"residueValue", c.residue}}));
        EXPECT_DOUBLE_EQ(f.soldShare(), c.share);
    }
}

// The issue, term unit, buyers, income and guarantee at their edges. 99999 truncates to 9,
// expireUnit 1 gives the day unit instead of the month unit, and an empty guarantee drops the
// suffix after the minimum amount.
TEST(RecommViewControllerTest, IssueSizeTermAndBuyersEdges) {
    RecommFixture f;
    f.open(featured({{"issuePrice", 99999},
                     {"expireUnit", 1},
                     {"expires", 30},
                     {"investorNum", nullptr},
                     {"totalIncome", nullptr},
                     {"guaranteeMethodCN", ""}}));
    EXPECT_EQ(f.text(f.tagged(RecommViewController::kIssuePriceTag)), "9");
    EXPECT_EQ(f.text(f.tagged(RecommViewController::kExpiresTag)), "30");
    EXPECT_EQ(f.text(f.tagged(RecommViewController::kExpireUnitTag)), "日");
    // Figures the answer does not give are dashes, not zeros.
    EXPECT_EQ(f.text(f.labelStartingWith("已购买")), "已购买  —  人");
    EXPECT_EQ(f.text(f.labelStartingWith("累计为客户赚取")), "累计为客户赚取—元");
    EXPECT_EQ(f.text(f.tagged(RecommViewController::kOfferTag)), "低门槛 100 元起投");
}

// isForNewer 1 switches to the badge, the newcomer button title, the newcomer offer text and the
// newcomer detail scene.
TEST(RecommViewControllerTest, ANewcomerClaimShowsTheOfferAndBadgeAndOpensTheNewcomerDetail) {
    RecommFixture f;
    f.open(featured({{"isForNewer", 1}, {"titleDisName", "新手专享"}}));
    const auto badgeLabel = f.newerBadge();
    ASSERT_NE(badgeLabel, nullptr) << "a newcomer claim";
    ASSERT_NE(f.buyButton(), nullptr);
    EXPECT_EQ(f.buyButton()->currentTitle(), "体验 1999");
    const auto offerLabel = f.tagged(RecommViewController::kOfferTag);
    ASSERT_NE(offerLabel, nullptr);
    const platform::AttributedString offer = offerLabel->attributedText();
    // Characters 0 (the 1) and 6 to 9 (2000) are in the 20-point font, and character 10, the space
    // after 2000, is not.
    EXPECT_EQ(offer.string(), "1 元尽享 2000 元收益（ 限购一次 ）");
    EXPECT_EQ(offer.attributesAt(0).font, platform::Font::systemFont(20));
    EXPECT_EQ(offer.attributesAt(6).font, platform::Font::systemFont(20));
    EXPECT_EQ(offer.attributesAt(9).font, platform::Font::systemFont(20));
    EXPECT_NE(offer.attributesAt(10).font, platform::Font::systemFont(20));

    // Badge and name sit centred together, 4 points apart.
    const platform::Rect badge = badgeLabel->frame();
    const platform::Rect name = f.name()->frame();
    EXPECT_EQ(badgeLabel->backgroundColor(), platform::Color::rgb255(231, 68, 70, 0.95));
    EXPECT_EQ(name.width(), 72) << "four characters as the 18-point name label measures them";
    // Badge, name and gap are centred as one group: the badge starts at trunc((375 - 72 - badge
    // width) × 0.5), and the name starts 4 points after the badge ends.
    EXPECT_EQ(badge.minX(), std::trunc((375 - 72 - badge.width()) * 0.5));
    EXPECT_EQ(name.minX(), badge.maxX() + 4);

    ASSERT_TRUE(f.app->tap("体验 1999"));
    f.app->advance(1s);
    EXPECT_EQ(f.detailScenes, std::vector<std::string>{"NewerProductDetailController"});
    ASSERT_NE(f.app->visible<ProductDetailController>(), nullptr);
}

TEST(RecommViewControllerTest, TheBuyButtonWaitsForTheClaimAndErrorsChangeNothing) {
    RecommFixture f;
    f.scope.http().respond(kFeatured, Answer::ok(R"({"success":0,"msg":"暂无推荐产品"})"));
    // The driver is built directly instead of through open(), which would replace the failure
    // answer with a claim.
    f.app = std::make_unique<ScreenDriver>(f.scope, f.navigation);
    f.app->runUntilIdle();
    const auto buy = f.buyButton();
    ASSERT_NE(buy, nullptr);
    EXPECT_FALSE(buy->isEnabled());
    EXPECT_EQ(f.text(f.labelStartingWith("累计为客户赚取")), "(not shown)") << "no claim";
    EXPECT_TRUE(f.digits().empty());
    // The tap on the disabled button pushes nothing, so the stack still holds only the page.
    f.app->tap(*buy);
    EXPECT_EQ(f.navigation->viewControllers().size(), 1u);

    // The notification asks again; this time the claim comes.
    f.scope.http().respond(kFeatured, Answer::ok(featured({}).dump()));
    // refRecNotfiy makes the page request again; with the claim answer now set, the same button
    // becomes enabled.
    platform::NotificationCenter::defaultCenter().post(AppNotification::refRecNotfiy);
    f.app->runUntilIdle();
    EXPECT_TRUE(buy->isEnabled());
    EXPECT_EQ(f.scope.http().requestsTo(kFeatured).size(), 2u);
}

// Three banners fill a content width of three page widths. Each two seconds the page control moves
// one page, and after the third it returns to page 0 at offset 0.
TEST(RecommViewControllerTest, BannersAdvanceEveryTwoSecondsWrapAndOpenTheirPage) {
    RecommFixture f;
    f.scope.http().respond(kRecommBanners, Answer::ok(hometest::bannerAnswer({"甲", "乙", "丙"})));
    f.open(featured({}));
    const auto pages = f.bannerPages();
    const auto banners = f.banners();
    ASSERT_NE(pages, nullptr);
    ASSERT_NE(banners, nullptr);
    ASSERT_EQ(pages->numberOfPages(), 3);
    const double width = banners->bounds().width();
    EXPECT_EQ(banners->contentSize().width, 3 * width);

    f.app->advance(2s);
    EXPECT_EQ(pages->currentPage(), 1);
    f.app->advance(2s);
    EXPECT_EQ(pages->currentPage(), 2);
    f.app->advance(2s);
    EXPECT_EQ(pages->currentPage(), 0) << "from the third back to the first";
    EXPECT_EQ(banners->contentOffset().x, 0);

    // Two more seconds bring the second banner, so the tap opens that banner's page and title.
    f.app->advance(2s);
    ASSERT_TRUE(f.app->tap(*banners));
    f.app->advance(1s);
    const auto web = f.app->visible<WapActiveViewController>();
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->urlStr, "https://m.test/activity/乙.htm");
    EXPECT_EQ(web->titles, "乙");

    f.navigation->popViewController(false);
    f.app->runUntilIdle();
    ASSERT_TRUE(f.app->tap("活动中心"));
    f.app->advance(1s);
    const auto active = f.app->visible<ActiveController>();
    ASSERT_NE(active, nullptr);
    // The activity centre receives the whole banner answer, all three entries under msg.
    EXPECT_EQ(platform::ValueRef(active->activeDic)["msg"].size(), 3u) << "the last banner answer, whole";
}

// The weak pointer outlives the fixture's owners, so it shows whether anything else, such as the
// running banner timer, still holds the page.
TEST(RecommViewControllerTest, TheBannerTimerStopsWithThePage) {
    std::weak_ptr<RecommViewController> gone;
    {
        RecommFixture f;
        f.scope.http().respond(kRecommBanners, Answer::ok(hometest::bannerAnswer({"甲", "乙"})));
        f.open(featured({}));
        f.app->advance(2s);
        ASSERT_EQ(f.bannerPages()->currentPage(), 1) << "the banners' timer runs";
        gone = f.page;
        // app, navigation and page are released in turn, since each holds the page.
        f.app.reset();
        f.navigation.reset();
        f.page.reset();
        EXPECT_TRUE(gone.expired()) << "the running timer does not keep the page alive";
        // Ten seconds covers several two-second ticks after the page is gone.
        f.scope.advance(10s);  // nothing fires for the page that is gone
    }
}

// Each accepted answer is saved as a property list at areaFilePath(). An answer containing null
// updates the screen but cannot be saved, so the file keeps the earlier name.
TEST(RecommViewControllerTest, EachAnswerIsWrittenToTheAreaFileUnlessItHoldsNulls) {
    RecommFixture f;
    f.open(featured({}));
    const auto written = platform::readPropertyListFile(RecommViewController::areaFilePath());
    ASSERT_TRUE(written);
    EXPECT_EQ(platform::ValueRef(*written)["titleDisName"].text(), "聚财鲸");

    f.scope.http().respond(
        kFeatured, Answer::ok(featured({{"titleDisName", "新名字"}, {"guaranteeMethodCN", nullptr}}).dump()));
    platform::NotificationCenter::defaultCenter().post(AppNotification::refRecNotfiy);
    f.app->runUntilIdle();
    EXPECT_EQ(f.name()->text(), "新名字");
    EXPECT_EQ(platform::ValueRef(
                  *platform::readPropertyListFile(RecommViewController::areaFilePath()))["titleDisName"]
                  .text(),
              "聚财鲸")
        << "an answer with nulls cannot be a property list; the file stays as it was";
}

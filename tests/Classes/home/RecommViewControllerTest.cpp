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
#include "Platform/UIKit/NavigationController.h"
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
    for (const auto& [key, value] : fields.items()) answer[key] = value;
    return answer;
}

struct RecommFixture {
    PlatformTestScope scope;
    std::shared_ptr<RecommViewController> page = std::make_shared<RecommViewController>();
    std::shared_ptr<platform::NavigationController> navigation =
        std::make_shared<platform::NavigationController>(page);
    std::unique_ptr<ScreenDriver> app;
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
            platform::Storyboard::registerScene("Main", scene, [this, scene] {
                detailScenes.push_back(scene);
                return std::make_shared<ProductDetailController>();
            });
        }
        scope.defaults().setObject(platform::Value("default-token"), SessionKey::defauleToken);
        scope.http().respond(kRecommBanners, Answer::ok(hometest::bannerAnswer({})));
    }
    void open(const platform::Value& answer, platform::Size screen = {375, 667}) {
        scope.http().respond(kFeatured, Answer::ok(answer.dump()));
        app = std::make_unique<ScreenDriver>(scope, navigation, screen);
        app->runUntilIdle();
    }
    std::string text(const std::shared_ptr<platform::Label>& label) {
        return label->attributedText().string();
    }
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
        EXPECT_EQ(f.page->leftLabel->text(), c.left);
        EXPECT_EQ(f.page->rightLabel->text(), c.right);
        EXPECT_TRUE(f.page->line2->isHidden()) << "the lines come after the digits have rolled";
        f.app->advance(1100ms);
        EXPECT_EQ(f.page->line1->isHidden(), !c.line1);
        EXPECT_FALSE(f.page->line2->isHidden());
        EXPECT_FALSE(f.page->line4->isHidden());
    }
}

TEST(RecommViewControllerTest, DigitsSitAndRollByTheScreen) {
    const std::tuple<platform::Size, platform::Point, platform::Point, double> screens[] = {
        {{375, 667}, {113, 53}, {178, 53}, 30},
        {{320, 568}, {75, 35}, {126, 35}, 20},
        {{320, 480}, {78, 43}, {126, 43}, 20}};
    for (const auto& [size, left, right, width] : screens) {
        SCOPED_TRACE(size.height);
        RecommFixture f;
        f.open(featured({}), size);
        EXPECT_EQ(f.page->leftLabel->frame().origin, left);
        EXPECT_EQ(f.page->rightLabel->frame().origin, right);
        EXPECT_EQ(f.page->leftLabel->characterWidth(), width);
        EXPECT_EQ(f.page->leftLabel->frame().width(), 2 * width);
        EXPECT_EQ(f.page->leftLabel->textColor(), platform::Color::rgb255(236, 106, 0));
        EXPECT_EQ(f.page->leftLabel->animationDuration(), 0.8);
        EXPECT_EQ(f.page->rightLabel->animationDuration(), 0.9);
    }
}

TEST(RecommViewControllerTest, ASellingClaimShowsItsFiguresAndBuysThroughTheDetailPage) {
    RecommFixture f;
    f.open(featured({}));
    EXPECT_EQ(f.page->contLB->text(), "累计为客户赚取123456.79元");
    EXPECT_EQ(f.page->issuePriceLB->text(), "150");
    EXPECT_EQ(f.page->expires->text(), "6");
    EXPECT_EQ(f.page->expireUnitLB->text(), "个月");
    EXPECT_EQ(f.page->productNameView->text(), "聚财鲸");
    EXPECT_EQ(f.page->productNameLB->text(), "");
    EXPECT_EQ(f.text(f.page->safeLB), "低门槛 100 元起投,本息保障");
    EXPECT_EQ(f.page->firstGoalBar->percentLayer()->percent(), 0.75) << "a quarter left: 75% sold";
    EXPECT_EQ(f.text(f.page->buyContLB), "已购买  23  人");
    const auto number = f.page->buyContLB->attributedText().attributesAt(5);
    EXPECT_EQ(number.font, platform::Font::systemFont(30));
    EXPECT_EQ(number.foregroundColor, platform::Color::rgb255(0, 144, 219));

    EXPECT_TRUE(f.page->newerOnlyLB->isHidden());
    EXPECT_EQ(f.page->buyBtn->currentTitle(), "投 资");
    const platform::Rect name = f.page->productNameView->frame();
    EXPECT_EQ(name.minX(), std::trunc((375 - name.width()) * 0.5)) << "centred, on a whole point";
    ASSERT_TRUE(f.app->tap("投 资"));
    f.app->advance(1s);
    EXPECT_EQ(f.detailScenes, std::vector<std::string>{"ProductDetailController"});
    const auto detail = f.app->visible<ProductDetailController>();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->claim.has_value());
    EXPECT_EQ(detail->claim->cId, "1003");
    EXPECT_EQ(detail->claim->title, "聚财鲸 6 个月");
    EXPECT_EQ(detail->Fid, "");
}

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
        EXPECT_DOUBLE_EQ(f.page->firstGoalBar->percentLayer()->percent(), c.share);
    }
}

TEST(RecommViewControllerTest, IssueSizeTermAndBuyersEdges) {
    RecommFixture f;
    f.open(featured({{"issuePrice", 99999},
                     {"expireUnit", 1},
                     {"expires", 30},
                     {"investorNum", nullptr},
                     {"totalIncome", nullptr},
                     {"guaranteeMethodCN", ""}}));
    EXPECT_EQ(f.page->issuePriceLB->text(), "9");
    EXPECT_EQ(f.page->expires->text(), "30");
    EXPECT_EQ(f.page->expireUnitLB->text(), "日");
    // Figures the answer does not give are dashes, not zeros.
    EXPECT_EQ(f.text(f.page->buyContLB), "已购买  —  人");
    EXPECT_EQ(f.page->contLB->text(), "累计为客户赚取—元");
    EXPECT_EQ(f.text(f.page->safeLB), "低门槛 100 元起投");
}

TEST(RecommViewControllerTest, ANewcomerClaimShowsTheOfferAndBadgeAndOpensTheNewcomerDetail) {
    RecommFixture f;
    f.open(featured({{"isForNewer", 1}, {"titleDisName", "新手专享"}}));
    EXPECT_TRUE(f.page->isForNewer);
    EXPECT_EQ(f.page->buyBtn->currentTitle(), "体验 1999");
    const platform::AttributedString offer = f.page->safeLB->attributedText();
    EXPECT_EQ(offer.string(), "1 元尽享 2000 元收益（ 限购一次 ）");
    EXPECT_EQ(offer.attributesAt(0).font, platform::Font::systemFont(20));
    EXPECT_EQ(offer.attributesAt(6).font, platform::Font::systemFont(20));
    EXPECT_EQ(offer.attributesAt(9).font, platform::Font::systemFont(20));
    EXPECT_NE(offer.attributesAt(10).font, platform::Font::systemFont(20));

    // Badge and name sit centred together, 4 points apart.
    const platform::Rect badge = f.page->newerOnlyLB->frame();
    const platform::Rect name = f.page->productNameView->frame();
    EXPECT_FALSE(f.page->newerOnlyLB->isHidden());
    EXPECT_EQ(f.page->newerOnlyLB->backgroundColor(), platform::Color::rgb255(231, 68, 70, 0.95));
    EXPECT_EQ(name.width(), 72) << "four characters as the 18-point name label measures them";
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
    f.app = std::make_unique<ScreenDriver>(f.scope, f.navigation);
    f.app->runUntilIdle();
    EXPECT_FALSE(f.page->buyBtn->isEnabled());
    EXPECT_FALSE(f.page->claim.has_value());
    EXPECT_EQ(f.page->leftLabel, nullptr);
    f.app->tap(*f.page->buyBtn);
    EXPECT_EQ(f.navigation->viewControllers().size(), 1u);

    // The notification asks again; this time the claim comes.
    f.scope.http().respond(kFeatured, Answer::ok(featured({}).dump()));
    platform::NotificationCenter::defaultCenter().post(AppNotification::refRecNotfiy);
    f.app->runUntilIdle();
    EXPECT_TRUE(f.page->buyBtn->isEnabled());
    EXPECT_EQ(f.scope.http().requestsTo(kFeatured).size(), 2u);
}

TEST(RecommViewControllerTest, BannersAdvanceEveryTwoSecondsWrapAndOpenTheirPage) {
    RecommFixture f;
    f.scope.http().respond(kRecommBanners, Answer::ok(hometest::bannerAnswer({"甲", "乙", "丙"})));
    f.open(featured({}));
    ASSERT_EQ(f.page->bannerPage->numberOfPages(), 3);
    const double width = f.page->bannerScroller->bounds().width();
    EXPECT_EQ(f.page->bannerScroller->contentSize().width, 3 * width);

    f.app->advance(2s);
    EXPECT_EQ(f.page->bannerPage->currentPage(), 1);
    f.app->advance(2s);
    EXPECT_EQ(f.page->bannerPage->currentPage(), 2);
    f.app->advance(2s);
    EXPECT_EQ(f.page->bannerPage->currentPage(), 0) << "from the third back to the first";
    EXPECT_EQ(f.page->bannerScroller->contentOffset().x, 0);

    f.app->advance(2s);
    ASSERT_TRUE(f.app->tap(*f.page->bannerScroller));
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
    EXPECT_EQ(platform::ValueRef(active->activeDic)["msg"].size(), 3u) << "the last banner answer, whole";
}

TEST(RecommViewControllerTest, TheBannerTimerStopsWithThePage) {
    std::weak_ptr<RecommViewController> gone;
    {
        RecommFixture f;
        f.scope.http().respond(kRecommBanners, Answer::ok(hometest::bannerAnswer({"甲", "乙"})));
        f.open(featured({}));
        ASSERT_TRUE(f.page->timer.isValid());
        gone = f.page;
        f.app.reset();
        f.navigation.reset();
        f.page.reset();
        EXPECT_TRUE(gone.expired()) << "the running timer does not keep the page alive";
        f.scope.advance(10s);  // nothing fires for the page that is gone
    }
}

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
    EXPECT_EQ(f.page->productNameView->text(), "新名字");
    EXPECT_EQ(platform::ValueRef(
                  *platform::readPropertyListFile(RecommViewController::areaFilePath()))["titleDisName"]
                  .text(),
              "聚财鲸")
        << "an answer with nulls cannot be a property list; the file stays as it was";
}

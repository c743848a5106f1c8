/*
 * Drives the claim information pager and its three pages on the fake HTTP client: which page gets
 * made, and loaded once, when its tab or a swipe first reaches it, and how the background and risk
 * pages lay out full, sparse and refused answers. Each test scripts answers for the paths on a
 * DetailFixture, then builds the pager with a claim number on its own navigation stack and chooses
 * a tab. Helpers find views by the tags the pages expose, by position beside a caption, or in the
 * attachments section after scrolling to it. Times are sent as milliseconds counted in days from
 * the scope's start time, so the expected date texts follow from those day offsets.
 */
#include <gtest/gtest.h>

#include "Classes/claim/ClaimImageBrowser.h"
#include "Classes/claim/ClaimIntrdouceController.h"
#include "Classes/claim/InvestorViewController.h"
#include "Classes/claim/ViewBackGroundController.h"
#include "Classes/claim/ViewRiskController.h"
#include "DetailTestSupport.h"
#include "support/PagedTabReading.h"

using namespace std::chrono_literals;

namespace {

constexpr const char* kBackground = "claim/viewClaimBackground.htm";
constexpr const char* kRisk = "claim/viewRisk.htm";
constexpr const char* kInfoBidLogs = "claim/bidLogs.htm";
// 24 × 3600 × 1000 = 86,400,000 ms in a day.
constexpr int64_t kDayMs = 24LL * 3600 * 1000;

// Milliseconds of the test's start (2026-12-01 10:00 China Standard Time) moved by days.
int64_t daysFromNow(int64_t days) {
    // The start time in milliseconds since the epoch plus `days` whole days; for example, -5 is
    // five days before the start, and the background page shows that day as its start date.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               platform::testing::PlatformTestScope::startTime().time_since_epoch())
               .count() +
           days * kDayMs;
}

std::string infoAnswer(platform::Value fields) {
    // Adds `success` 1 to the given fields and serialises them; `{}` gives an answer with nothing
    // but success.
    fields["success"] = 1;
    return fields.dump();
}

platform::Value attachments(int count) {
    // Urls are numbered from 0, so the second picture's url ends in "a1.png".
    platform::Value list = platform::Value::array();
    for (int i = 0; i < count; ++i)
        list.push_back({{"url", "https://img.test/a" + std::to_string(i) + ".png"}});
    return list;
}

// The pager on its own stack, showing the page of the tab.
template <class Page>
std::shared_ptr<Page> openPage(detailtest::DetailFixture& f, const char* tab) {
    // Replaces `f.app` with a new driver around a new pager. Returns the first child of kind Page
    // after the tab tap, or nullptr when the tab made no such page.
    auto pager = platform::Storyboard::named("Main")->instantiate<ClaimIntrdouceController>(
        "ClaimIntrdouceController");
    pager->claimSn = "JJ20261201003";
    f.app = std::make_unique<platform::testing::ScreenDriver>(
        f.scope, std::make_shared<MainNavigationController>(pager));
    f.app->runUntilIdle();
    f.app->tap(tab);
    f.app->runUntilIdle();
    for (const auto& child : pager->childViewControllers()) {
        if (auto page = std::dynamic_pointer_cast<Page>(child)) return page;
    }
    return nullptr;
}

double rowHeight(platform::TableViewController& page, int64_t section) {
    // Asks the page's delegate for row 0's height in `section`; -1 stands in when it gives none,
    // so an absent height fails the equality checks instead of matching.
    return page.heightForRowAtIndexPath(*page.tableView(), platform::IndexPath{section, 0}).value_or(-1);
}

// A view the page marks with its tag, where the page shows.
template <class T = platform::View>
std::shared_ptr<T> tagged(detailtest::DetailFixture& f, platform::ViewController& page, int64_t tag) {
    // Records a failure but still returns null, so a test can go on checking other views; `textOf`
    // turns that null into "(not shown)".
    auto view = f.app->findByTagIn<T>(*page.view(), tag);
    if (!view) ADD_FAILURE() << "nothing tagged " << tag << " shows";
    return view;
}

template <class T>
std::string textOf(const std::shared_ptr<T>& view) {
    return view ? view->text() : "(not shown)";
}

// The pictures in the page's attachments section, in order, once the user has scrolled down to
// them.
std::vector<std::shared_ptr<platform::ImageView>> attachmentPictures(detailtest::DetailFixture& f,
                                                                     ClaimInfoPageController& page) {
    // Cells of the last section exist only once it is scrolled into view; if the holder is
    // missing, an empty list comes back and the failure is already recorded.
    page.tableView()->scrollToRowAtIndexPath(platform::IndexPath{ClaimInfoPageController::kSections - 1, 0},
                                             platform::TableViewScrollPosition::Bottom, false);
    f.app->runUntilIdle();
    const auto holder = tagged(f, page, ClaimInfoPageController::kAttachmentsTag);
    return holder ? f.app->findAllIn<platform::ImageView>(*holder)
                  : std::vector<std::shared_ptr<platform::ImageView>>{};
}

// The value the personal data shows beside its caption ("姓名", "性别", ...).
std::shared_ptr<platform::Label> valueBeside(detailtest::DetailFixture& f, platform::ViewController& page,
                                             const std::string& caption) {
    // Only the first label with the caption's text is used. The value is the label in the same
    // superview on the same row that lies nearest to its right; null when no label sits there,
    // which differs from a blank value label, whose text is "".
    const auto labels = f.app->findAllIn<platform::Label>(*page.view());
    for (const auto& label : labels) {
        if (label->text() != caption) continue;
        std::shared_ptr<platform::Label> nearest;
        for (const auto& value : labels) {
            if (value->superview() != label->superview() || value->frame().y() != label->frame().y() ||
                value->frame().x() <= label->frame().x())
                continue;
            if (!nearest || value->frame().x() < nearest->frame().x()) nearest = value;
        }
        return nearest;
    }
    ADD_FAILURE() << "no caption " << caption << " shows";
    return nullptr;
}

}  // namespace

// Only page 0 exists at first, and its background request carries the claim number. Choosing the
// third tab makes page 2 but not page 1, scrolls the pager to 2 × 375 and moves the marker to 2 ×
// 125, one marker width per tab.
TEST(ClaimInformationPagesTest, PagerMakesEachPageOnceWhenItsTabIsFirstChosen) {
    detailtest::DetailFixture f;
    f.scope.http().respond(kBackground, detailtest::Answer::ok(infoAnswer({})));
    f.scope.http().respond(kRisk, detailtest::Answer::ok(infoAnswer({})));
    f.scope.http().respond(kInfoBidLogs,
                           detailtest::Answer::ok(infoAnswer({{"data", platform::Value::array()}})));
    auto pager = platform::Storyboard::named("Main")->instantiate<ClaimIntrdouceController>(
        "ClaimIntrdouceController");
    pager->claimSn = "JJ20261201003";
    f.app = std::make_unique<platform::testing::ScreenDriver>(
        f.scope, std::make_shared<MainNavigationController>(pager));
    f.app->runUntilIdle();
    auto& screen = *pager->view();
    const auto tab = [&](const char* title) { return testsupport::pagedTab(*f.app, screen, title); };
    const auto investor = [&] { return std::dynamic_pointer_cast<InvestorViewController>(pager->pageAt(2)); };

    EXPECT_TRUE(f.app->shows("项目介绍"));
    ASSERT_NE(pager->pageAt(0), nullptr);
    EXPECT_EQ(pager->pageAt(1), nullptr);
    EXPECT_EQ(investor(), nullptr);
    EXPECT_TRUE(tab("项目背景")->isSelected());
    const auto background = f.scope.http().requestsTo(kBackground);
    ASSERT_EQ(background.size(), 1u);
    EXPECT_EQ(background[0].field("claimSn"), "JJ20261201003");

    ASSERT_TRUE(f.app->tap("投资记录"));
    f.app->runUntilIdle();
    ASSERT_NE(investor(), nullptr);
    EXPECT_EQ(investor()->claimSn, "JJ20261201003");
    EXPECT_EQ(pager->pageAt(1), nullptr);
    EXPECT_TRUE(tab("投资记录")->isSelected());
    EXPECT_FALSE(tab("项目背景")->isSelected());
    EXPECT_EQ(testsupport::pagedPager(*f.app, screen)->contentOffset().x, 2 * 375);
    EXPECT_EQ(testsupport::pagedMarker(*f.app, screen)->frame().x(), 2 * 125);

    // Swiped back one page: the risk page is made then.
    f.app->drag({60, 300}, {330, 300}, 8);
    f.app->runUntilIdle();
    ASSERT_NE(pager->pageAt(1), nullptr);
    EXPECT_TRUE(tab("风控审核")->isSelected());
    EXPECT_EQ(pager->pageAt(1)->view()->frame(), (platform::Rect{375, 0, 375, 667 - 114}));

    // Going through the tabs again sends no new request, and the pager still has three children,
    // so each page is made and loaded once.
    for (const char* tab : {"项目背景", "风控审核", "投资记录", "项目背景"}) f.app->tap(tab);
    f.app->runUntilIdle();
    EXPECT_EQ(f.scope.http().requestsTo(kBackground).size(), 1u);
    EXPECT_EQ(f.scope.http().requestsTo(kRisk).size(), 1u);
    EXPECT_EQ(f.scope.http().requestsTo(kInfoBidLogs).size(), 1u);
    EXPECT_EQ(pager->childViewControllers().size(), 3u);
}

// Dates five and two days before the start and 88 days after it fill the three date labels. With
// bidding over and repayment still to come, the timeline picks "zhouqi_3".
TEST(ClaimInformationPagesTest, BackgroundWithAFullAnswer) {
    detailtest::DetailFixture f;
    f.scope.http().respond(kBackground,
                           detailtest::Answer::ok(infoAnswer({{"issueTime", daysFromNow(-5)},
                                                              {"actualBidEndTime", daysFromNow(-2)},
                                                              {"maturityTime", daysFromNow(88)},
                                                              {"purpose", "补充门店备货的流动资金"},
                                                              {"others", "担保机构对本息提供连带责任保证"},
                                                              {"attachments", attachments(2)}})));
    auto page = openPage<ViewBackGroundController>(f, "项目背景");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(textOf(tagged<platform::Label>(f, *page, ViewBackGroundController::kStartDateTag)),
              "2026-11-26");
    EXPECT_EQ(textOf(tagged<platform::Label>(f, *page, ViewBackGroundController::kEndDateTag)), "2026-11-29");
    EXPECT_EQ(textOf(tagged<platform::Label>(f, *page, ViewBackGroundController::kRepaymentDateTag)),
              "2027-02-27");
    const auto timeline = tagged<platform::ImageView>(f, *page, ViewBackGroundController::kTimelineTag);
    ASSERT_NE(timeline, nullptr) << "the timeline shows";
    EXPECT_EQ(timeline->image().name(), "zhouqi_3") << "bidding has ended, repayment is to come";
    EXPECT_EQ(textOf(tagged<platform::TextView>(f, *page, ViewBackGroundController::kPurposeTag)),
              "补充门店备货的流动资金");
    EXPECT_EQ(textOf(tagged<platform::TextView>(f, *page, ViewBackGroundController::kSafeguardTag)),
              "担保机构对本息提供连带责任保证");
    EXPECT_EQ(rowHeight(*page, 0), 162);
    // The purpose text makes section 1 taller than its base of 82, within the bound checked next.
    EXPECT_GT(rowHeight(*page, 1), 82);
    EXPECT_LE(rowHeight(*page, 1), 82 + 1000);
    EXPECT_EQ(rowHeight(*page, 3), 482);
    EXPECT_EQ(rowHeight(*page, 4), 184);
    // Two attachments give two pictures in order; the second has a 40-point inset on each side of
    // the 375-wide page.
    const auto pictures = attachmentPictures(f, *page);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[1]->imageUrl(), "https://img.test/a1.png");
    EXPECT_EQ(pictures[1]->frame(), (platform::Rect{40, 250, 375 - 80, 200}));

    page->tableView()->scrollToRowAtIndexPath(platform::IndexPath{3, 0},
                                              platform::TableViewScrollPosition::Bottom, false);
    f.app->runUntilIdle();
    // Tapping the second picture opens the browser at index 1 with both pictures; tapping the
    // browser closes it.
    ASSERT_TRUE(f.app->tap(*pictures[1]));
    const auto browser = f.app->findFirst<ClaimImageBrowser>();
    ASSERT_NE(browser, nullptr) << "a tapped attachment shows full screen";
    EXPECT_EQ(browser->currentIndex(), 1u);
    EXPECT_EQ(browser->pictures().size(), 2u);
    f.app->tap(*browser);
    EXPECT_EQ(f.app->findFirst<ClaimImageBrowser>(), nullptr);
}

TEST(ClaimInformationPagesTest, BackgroundTimelineAndSparseAnswers) {
    struct Case {
        platform::Value fields;
        const char* picture;
    };
    // All three dates past gives "zhouqi_4"; issued but bidding still open gives "zhouqi_2"; an
    // issue date to come gives "zhouqi_1", and so does an answer with no dates at all.
    const Case cases[] = {
        {{{"issueTime", daysFromNow(-30)},
          {"actualBidEndTime", daysFromNow(-27)},
          {"maturityTime", daysFromNow(-1)}},
         "zhouqi_4"},
        {{{"issueTime", daysFromNow(-1)},
          {"actualBidEndTime", daysFromNow(2)},
          {"maturityTime", daysFromNow(60)}},
         "zhouqi_2"},
        {{{"issueTime", daysFromNow(1)}}, "zhouqi_1"},
        {platform::Value::object(), "zhouqi_1"},  // no dates: no stage reached, rather than "repaid"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields.dump());
        detailtest::DetailFixture f;
        f.scope.http().respond(kBackground, detailtest::Answer::ok(infoAnswer(c.fields)));
        auto page = openPage<ViewBackGroundController>(f, "项目背景");
        ASSERT_NE(page, nullptr);
        const auto timeline = tagged<platform::ImageView>(f, *page, ViewBackGroundController::kTimelineTag);
        ASSERT_NE(timeline, nullptr);
        EXPECT_EQ(timeline->image().name(), c.picture);
        // With no fields, the date and purpose texts are blank, section 3 keeps its base height of
        // 82 and no pictures show.
        if (c.fields.empty()) {
            EXPECT_EQ(textOf(tagged<platform::Label>(f, *page, ViewBackGroundController::kStartDateTag)), "")
                << "no 1970 date for a date not given";
            EXPECT_EQ(textOf(tagged<platform::Label>(f, *page, ViewBackGroundController::kRepaymentDateTag)),
                      "");
            EXPECT_EQ(textOf(tagged<platform::TextView>(f, *page, ViewBackGroundController::kPurposeTag)),
                      "");
            EXPECT_EQ(rowHeight(*page, 3), 82);
            EXPECT_TRUE(attachmentPictures(f, *page).empty());
        }
    }

    detailtest::DetailFixture f;
    // A refusal (`success` 0) draws no timeline, keeps sections 0 to 3 at 82 and shows no toast.
    f.scope.http().respond(kBackground, detailtest::Answer::ok(R"({"success":0,"msg":"该产品不存在"})"));
    auto page = openPage<ViewBackGroundController>(f, "项目背景");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(f.app->findByTagIn(*page->view(), ViewBackGroundController::kTimelineTag), nullptr)
        << "no timeline without an answer";
    for (int64_t section = 0; section < 4; ++section) EXPECT_EQ(rowHeight(*page, section), 82);
    EXPECT_EQ(f.app->hud(), nullptr);
}

TEST(ClaimInformationPagesTest, RiskWithAFullAnswer) {
    detailtest::DetailFixture f;
    platform::Value items = platform::Value::array();
    // Four review items whose times are 10, 9, 8 and 7 days before the start.
    for (int i = 0; i < 4; ++i)
        items.push_back({{"reviewItem", "审核" + std::to_string(i)}, {"reviewTime", daysFromNow(i - 10)}});
    f.scope.http().respond(kRisk, detailtest::Answer::ok(infoAnswer({{"userType", 0},
                                                                     {"siteUserPersonal",
                                                                      {{"name", "周**"},
                                                                       {"sex", true},
                                                                       {"age", 38},
                                                                       {"education", 4},
                                                                       {"companyName", "某零售有限公司"},
                                                                       {"job", "企业负责人"},
                                                                       {"ifOwnHouse", true},
                                                                       {"ifMarried", false},
                                                                       {"monthlyIncome", 4},
                                                                       {"residentAddr", "浙江省杭州市"},
                                                                       {"ifOwnCar", false}}},
                                                                     {"description", "借款人经营稳定"},
                                                                     {"riskItems", items},
                                                                     {"attachments", attachments(3)}})));
    auto page = openPage<ViewRiskController>(f, "风控审核");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(textOf(valueBeside(f, *page, "姓名")), "周**");
    // `sex` true shows "男", education 4 shows "大学", and monthlyIncome 4 shows "15000-25000", as
    // these checks expect.
    EXPECT_EQ(textOf(valueBeside(f, *page, "性别")), "男");
    EXPECT_EQ(textOf(valueBeside(f, *page, "年龄")), "38");
    EXPECT_EQ(textOf(valueBeside(f, *page, "学历")), "大学");
    EXPECT_EQ(textOf(valueBeside(f, *page, "公司")), "某零售有限公司");
    EXPECT_EQ(textOf(valueBeside(f, *page, "职位")), "企业负责人");
    // The "工作类型" caption shows the `job` value too.
    EXPECT_EQ(textOf(valueBeside(f, *page, "工作类型")), "企业负责人");
    EXPECT_EQ(textOf(valueBeside(f, *page, "房产")), "有");
    EXPECT_EQ(textOf(valueBeside(f, *page, "婚姻")), "未婚");
    EXPECT_EQ(textOf(valueBeside(f, *page, "月收入")), "15000-25000");
    EXPECT_EQ(textOf(valueBeside(f, *page, "居住地")), "浙江省杭州市");
    EXPECT_EQ(textOf(valueBeside(f, *page, "车产")), "无");
    EXPECT_EQ(textOf(tagged<platform::TextView>(f, *page, ViewRiskController::kDescriptionTag)),
              "借款人经营稳定");
    EXPECT_EQ(rowHeight(*page, 0), 194);
    // 50 per review item plus 62: 4 × 50 + 62 = 262.
    EXPECT_EQ(rowHeight(*page, 2), 4 * 50 + 62);
    EXPECT_EQ(rowHeight(*page, 3), 662);
    const auto steps = tagged(f, *page, ViewRiskController::kReviewStepsTag);
    ASSERT_NE(steps, nullptr);
    ASSERT_EQ(steps->subviews().size(), 4u);
    EXPECT_EQ(steps->subviews()[2]->frame(), (platform::Rect{30, 142, 375 - 30, 50}));
    EXPECT_TRUE(f.app->shows("审核0"));
    // The first review item, ten days before the start, shows its time as a date.
    EXPECT_TRUE(f.app->shows("2026-11-21"));
    EXPECT_EQ(attachmentPictures(f, *page).size(), 3u);
    // With `userType` 0, the page sits unshifted at x 375, the second pager page.
    EXPECT_EQ(page->view()->frame(), (platform::Rect{375, 0, 375, 667 - 114}));
}

TEST(ClaimInformationPagesTest, RiskWithASparseAnswerShowsBlanksNotGuesses) {
    detailtest::DetailFixture f;
    platform::Value items = platform::Value::array();
    items.push_back({{"reviewItem", "身份信息核验"}});
    f.scope.http().respond(kRisk, detailtest::Answer::ok(infoAnswer({{"userType", 1},
                                                                     {"siteUserPersonal",
                                                                      {{"name", "李**"},
                                                                       {"sex", nullptr},
                                                                       {"education", 9},
                                                                       {"monthlyIncome", 7},
                                                                       {"ifMarried", true}}},
                                                                     {"riskItems", items}})));
    auto page = openPage<ViewRiskController>(f, "风控审核");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(textOf(valueBeside(f, *page, "姓名")), "李**");
    EXPECT_EQ(textOf(valueBeside(f, *page, "婚姻")), "已婚");
    // A null sex, out-of-range codes (education 9, income 7) and absent fields all leave their
    // value labels blank rather than showing a default.
    for (const char* caption : {"性别", "年龄", "学历", "公司", "职位", "房产", "月收入", "居住地", "车产"}) {
        EXPECT_EQ(textOf(valueBeside(f, *page, caption)), "") << caption << ": a value not given stays blank";
    }
    // One review item gives 50 + 62 = 112; section 3 falls to 62 with no description or
    // attachments, and the item without a time shows no epoch date.
    EXPECT_EQ(rowHeight(*page, 2), 50 + 62);
    EXPECT_EQ(rowHeight(*page, 3), 62);
    EXPECT_TRUE(f.app->shows("身份信息核验"));
    EXPECT_FALSE(f.app->shows("1970-01-01"));
    // A company borrower: the personal data moves out of sight under a cover.
    EXPECT_EQ(page->view()->frame(), (platform::Rect{375, -204, 375, 667 + 90}));
}

// 产品详情 of a fund plan's introduction, on the fake HTTP client.
#include "Classes/fund/introduceDetailViewController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Classes/fund/XieYiViewController.h"
#include "IntroductionTestSupport.h"
#include "Platform/UIKit/LabelFitting.h"
#include "Platform/UIKit/ReadingCheck.h"
#include "Platform/UIKit/ScrollView.h"
#include "Platform/UIKit/TextFit.h"
#include "support/PagedTabReading.h"

using platform::Value;
using namespace std::chrono_literals;

namespace {

// Every test answers this path on the fake client before opening, because the page sends its
// request as it opens; the first test checks that exactly one request is recorded once Opened
// returns.
constexpr const char* kIntroducePath = introduceDetailViewController::kPath;

// A complete period: the minimum and the four dates are texts that are shown as they come, and
// period is a number that fills both the term's "+7天" and the scope's "7天".
const Value kPeriod{{"minBidAmount", "1,000"}, {"mjStart", "2026.12.08"}, {"mjEnd", "2026.12.10"},
                    {"fbStart", "2026.12.11"}, {"fbEnd", "2026.12.17"},   {"period", 7}};

// Wraps a period in the envelope the page takes as a success; the refused case sends success 0
// with a text msg instead.
Value goodIntroduction(const Value& msg) {
    return Value{{"success", 1}, {"msg", msg}};
}

// Scrolls the section's row into view and returns its single label's text. Any other count comes
// back as a marker such as "<0 labels>", so an equality check fails and shows the count rather
// than indexing an empty vector.
std::string sectionText(introtest::Opened& opened, int64_t section) {
    const auto labels = introtest::rowLabels(opened.app, *opened.introduction()->tableView(), section);
    return labels.size() == 1 ? labels[0]->text() : "<" + std::to_string(labels.size()) + " labels>";
}

}  // namespace

// Each case stores the period under the defaults keys, with or without a session token under one
// of two keys. In every case the page asks once, with the same four fields, so no token reaches
// this path.
TEST(IntroduceDetailViewControllerTest, AsksOnceForTheStoredPeriodWithExactlyFourPublicFields) {
    const struct {
        const char* session;  // the token stored, if any
        Value productId, periodNo;
        const char* sentProduct;
        const char* sentPeriod;
    } cases[] = {
        {nullptr, "101", "002", "101", "002"},
        {"loginToken", "101", "002", "101", "002"},
        {"defauleToken", 102, 3, "102", "3"},  // stored as numbers: sent as their decimal texts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.session ? c.session : "no session");
        shelltest::ShellScope scope;
        // The token text is the same for both keys; only the key it is stored under differs
        // between the cases.
        if (c.session) scope.platform.defaults().setObject(Value("a-session-token"), c.session);
        introtest::storePeriod(scope, c.productId, c.periodNo);
        scope.platform.http().respond(kIntroducePath, fundtest::answer(goodIntroduction(kPeriod)));
        introtest::Opened opened(scope);

        const auto sent = scope.platform.http().requestsTo(kIntroducePath);
        ASSERT_EQ(sent.size(), 1u);
        std::set<std::string> names;
        // The name set pins which fields went out, and the size check below pins that nothing else
        // did.
        for (const auto& [name, value] : sent[0].fields) names.insert(name);
        EXPECT_EQ(names, (std::set<std::string>{"productId", "periodNo", "channel", "version"}));
        EXPECT_EQ(sent[0].fields.size(), 4u);
        EXPECT_EQ(sent[0].field("productId"), c.sentProduct);
        EXPECT_EQ(sent[0].field("periodNo"), c.sentPeriod);
        EXPECT_EQ(sent[0].field("channel"), "ios");
        EXPECT_EQ(sent[0].field("version"), "1.0");
        // With a good answer, 项目介绍 is on screen as soon as Opened returns.
        EXPECT_TRUE(opened.app.shows("项目介绍"));
    }
}

// Five states of the answer, from complete to absent, each read in sections 3, 2 and 4. Every
// value that is missing shows as an em dash in its place.
TEST(IntroduceDetailViewControllerTest, TheTermScopeAndMinimumShowTheAnswerAsItComesAndADashWithoutIt) {
    const std::string fullTerm =
        "募集期+7天封闭期\n募集期：2026.12.08-2026.12.10\n封闭期：2026.12.11-2026.12.17\n"
        "若募集期资金未募满，将自动生成第二个募集期。在第二个募集期内投资者可选择赎回资金，若不进行任何操作则"
        "默认为继续"
        "等待资金募满。";
    // The dates and the day count are dashes; the hyphen between two dates remains, which gives
    // "—-—".
    const std::string unsetTerm =
        "募集期+—天封闭期\n募集期：—-—\n封闭期：—-—\n"
        "若募集期资金未募满，将自动生成第二个募集期。在第二个募集期内投资者可选择赎回资金，若不进行任何操作则"
        "默认为继续"
        "等待资金募满。";
    // A dropped connection must read the same as a refusal or an answer not yet come.
    const auto failure = platform::FakeHttpClient::Answer::failure(platform::HttpError::Connection);
    // A missing key, a null and a blank text each count as absent. Here mjEnd and fbStart become
    // dashes while mjStart and fbEnd stay, and the blank period gives "—" in both the term and the
    // scope.
    Value sparse = kPeriod;
    sparse.erase("mjEnd");
    sparse["fbStart"] = nullptr;
    sparse["period"] = " ";
    const struct {
        const char* name;
        std::optional<platform::FakeHttpClient::Answer> answer;  // none: not come yet
        std::string term, scopeDays, minimum;
    } cases[] = {
        {"full answer", fundtest::answer(goodIntroduction(kPeriod)), fullTerm, "7",
         "1,000元起购，投资无上限。"},
        {"not come yet", std::nullopt, unsetTerm, "—", "—元起购，投资无上限。"},
        {"refused", fundtest::answer(Value{{"success", 0}, {"msg", "计划不存在"}}), unsetTerm, "—",
         "—元起购，投资无上限。"},
        {"dropped", failure, unsetTerm, "—", "—元起购，投资无上限。"},
        {"sparse answer", fundtest::answer(goodIntroduction(sparse)),
         "募集期+—天封闭期\n募集期：2026.12.08-—\n封闭期：—-2026.12."
         "17\n若募集期资金未募满，将自动生成第二个募集期。在第"
         "二个募集期内投资者可选择赎回资金，若不进行任何操作则默认为继续等待资金募满。",
         "—", "1,000元起购，投资无上限。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shelltest::ShellScope scope;
        introtest::storePeriod(scope, "101", "002");
        // With no answer given for the case, the good one is held back 10 s, so the checks run
        // while it is still on its way.
        scope.platform.http().respond(
            kIntroducePath, c.answer ? *c.answer : fundtest::answer(goodIntroduction(kPeriod)).after(10s));
        introtest::Opened opened(scope);

        // Sections 3, 2 and 4 hold the term, the investment scope and the minimum. The scope is
        // matched as a substring because only its day count varies.
        EXPECT_EQ(sectionText(opened, 3), c.term);
        const std::string scopeText = sectionText(opened, 2);
        EXPECT_NE(scopeText.find("封闭期资金投资于汐岸基金" + c.scopeDays + "天专项资产管理计划"),
                  std::string::npos)
            << scopeText;
        EXPECT_EQ(sectionText(opened, 4), c.minimum);
        // No state ends with a HUD or toast, not even the refusal or the dropped connection: the
        // page shows dashes instead.
        EXPECT_EQ(opened.app.hud(), nullptr);
        EXPECT_TRUE(opened.app.textHUDs().empty());
        // No text on screen, in any state, may contain "(null)".
        for (const std::string& text : opened.app.visibleTexts())
            EXPECT_EQ(text.find("(null)"), std::string::npos) << text;
    }
}

// Each text's label stands at (20, 10), W - 40 wide, with its given height where its text fits
// and as tall as its text where it needs more; its row holds it 10 points in from its top and
// bottom. On the narrow screen 回款方式 takes two lines and 计息规则 more than its 230 points.
TEST(IntroduceDetailViewControllerTest, NineSectionsEachAsTallAsItsTextAtLeastTheGivenHeights) {
    // These are the designed label heights of sections 0 to 7, and a label only grows past them.
    // For example, section 6 at width 320 is 234 high, so its row is 234 + 20 = 254.
    const double given[] = {180, 100, 40, 100, 20, 20, 230, 20};
    const struct {
        platform::Size screen;
        std::map<int64_t, double> grown;  // section: label height; the others keep theirs
    } cases[] = {
        {{320, 568}, {{5, 32}, {6, 234}}},
        {{414, 736}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.width);
        shelltest::ShellScope scope;
        introtest::storePeriod(scope, "101", "002");
        scope.platform.http().respond(kIntroducePath, fundtest::answer(goodIntroduction(kPeriod)));
        introtest::Opened opened(scope, c.screen);
        auto& page = *opened.introduction();
        auto& table = *page.tableView();
        // Nine sections: eight text sections, and in section 8 the agreement link, whose row is a
        // fixed 40.
        ASSERT_EQ(table.numberOfSections(), 9);
        for (int64_t section = 0; section < 8; ++section) {
            SCOPED_TRACE(section);
            const auto grown = c.grown.find(section);
            const double height = grown == c.grown.end() ? given[section] : grown->second;
            const auto shown = introtest::rowLabels(opened.app, table, section);
            ASSERT_EQ(shown.size(), 1u);
            // Each label sits at (20, 10) and is W - 40 wide, for example 280 on the 320 screen.
            EXPECT_EQ(shown[0]->frame(), (platform::Rect{20, 10, c.screen.width - 40, height}));
            // The fitted text needs no more than the label's height, so every line stands inside
            // the label.
            EXPECT_LE(platform::fitText(*shown[0]).layout.size.height, height);
            // A row is its label's height plus the 10-point margins above and below, for example
            // 180 + 20 = 200 for section 0.
            EXPECT_EQ(page.heightForRowAtIndexPath(table, {section, 0}), height + 20);
            EXPECT_EQ(page.heightForHeaderInSection(table, section), 50);
        }
        EXPECT_EQ(page.heightForRowAtIndexPath(table, {8, 0}), 40);
        // Scrolled to the bottom so the last row is made and its link texts can be read.
        table.scrollToRowAtIndexPath({8, 0}, platform::TableViewScrollPosition::Bottom, false);
        opened.app.runUntilIdle();
        EXPECT_TRUE(opened.app.shows("协议"));
        EXPECT_TRUE(opened.app.shows(introduceDetailViewController::kAgreementTitle));
    }
}

// Read through, at its top and scrolled to its end, the page shows every text whole; scrolled
// to 计息规则, every line of it stands in its row, from "募集期：" to the last "收益到账。", clear
// of the section titles above and below.
TEST(IntroduceDetailViewControllerTest, EverySectionShowsWholeAtTheTopAndAtTheEnd) {
    for (const platform::Size screen : {platform::Size{320, 568}, platform::Size{375, 667}}) {
        SCOPED_TRACE(screen.width);
        shelltest::ShellScope scope;
        introtest::storePeriod(scope, "101", "002");
        scope.platform.http().respond(kIntroducePath, fundtest::answer(goodIntroduction(kPeriod)));
        introtest::Opened opened(scope, screen);
        auto& table = *opened.introduction()->tableView();
        // Lays the window out first, so each call judges the current scroll position. It returns
        // only the messages, so a failure prints them.
        const auto faults = [&] {
            opened.app.window().layoutAndDisplayIfNeeded();
            std::vector<std::string> messages;
            for (const auto& fault : platform::readingFaultsOnScreen(opened.app.window()))
                messages.push_back(fault.message);
            return messages;
        };
        EXPECT_THAT(faults(), ::testing::IsEmpty());
        // At the maximum offset, the last sections must read whole as well.
        table.setContentOffset(table.maximumContentOffset());
        EXPECT_THAT(faults(), ::testing::IsEmpty());

        // The offset is set both before and after reading the labels. rowLabels scrolls the row
        // itself to the top, so the second set brings back section 6's start, with its header,
        // before the reading check.
        table.setContentOffset({0, table.rectForSection(6).minY()});
        opened.app.runUntilIdle();
        const auto rule = introtest::rowLabels(opened.app, table, 6);
        ASSERT_EQ(rule.size(), 1u);
        table.setContentOffset({0, table.rectForSection(6).minY()});
        opened.app.runUntilIdle();
        EXPECT_THAT(opened.app.readingFaults(rule[0]->text()), ::testing::IsEmpty());
        // The fitted lines give the first and last line of 计息规则, so the checks cover the text from
        // its opening to its end.
        const auto lines = platform::fitText(*rule[0]).layout.lines;
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines.front(), "募集期：");
        EXPECT_TRUE(lines.back().ends_with("收益到账。")) << lines.back();
        const auto row = table.cellForRowAtIndexPath({6, 0});
        ASSERT_NE(row, nullptr);
        // Both rectangles are in window coordinates. A letter box inside the row cannot spill into
        // a neighbouring header, and one inside the table's bounds is not clipped off screen.
        const platform::Rect rowShows = row->convertRectToView(row->bounds(), nullptr);
        const platform::Rect tableShows = table.convertRectToView(table.bounds(), nullptr);
        for (const platform::Rect& letters : platform::shownLetterBoxes(*rule[0])) {
            EXPECT_TRUE(rowShows.contains(letters)) << letters.y() << " in " << rowShows.y();
            EXPECT_TRUE(tableShows.contains(letters)) << letters.y() << " in " << tableShows.y();
        }
    }
}

// Opens the agreement from section 8's link, then pops back. The same page instance, the selected
// tab and the single request remain, so coming back neither rebuilds the introduction nor asks
// again.
TEST(IntroduceDetailViewControllerTest, TheAgreementOpensFromTheLinkAndBackShowsTheIntroductionUnchanged) {
    shelltest::ShellScope scope;
    introtest::storePeriod(scope, "101", "002");
    scope.platform.http().respond(kIntroducePath, fundtest::answer(goodIntroduction(kPeriod)));
    introtest::Opened opened(scope);
    const auto page = opened.introduction();
    auto& table = *page->tableView();
    table.scrollToRowAtIndexPath({8, 0}, platform::TableViewScrollPosition::Bottom, false);
    opened.app.runUntilIdle();
    ASSERT_TRUE(opened.app.tap(introduceDetailViewController::kAgreementTitle));
    opened.app.runUntilIdle();

    const auto agreement = opened.app.visible<XieYiViewController>();
    ASSERT_NE(agreement, nullptr);
    EXPECT_EQ(agreement->title(), "公募基金理财服务协议");
    EXPECT_NE(agreement->textLabel()->text().find("第十条"), std::string::npos);

    opened.stack->popViewController(false);
    opened.app.runUntilIdle();
    EXPECT_EQ(opened.app.visibleViewController(), opened.container);
    EXPECT_EQ(opened.introduction(), page);
    EXPECT_TRUE(testsupport::pagedTab(opened.app, *opened.container->view(), "产品详情")->isSelected());
    // The records page is still not made: the visit to the agreement and back never selects its
    // tab.
    EXPECT_EQ(opened.records(), nullptr);
    EXPECT_EQ(scope.platform.http().requestsTo(kIntroducePath).size(), 1u);
    // The minimum still shows the answer's value, not the dash a fresh page would show before its
    // answer.
    EXPECT_EQ(sectionText(opened, 4), "1,000元起购，投资无上限。");
}

// The agreement alone, on three screens. The label is at (20, 10) and 3040 high inside 3060 points
// of content, which leaves 10 points below it as above.
TEST(IntroduceDetailViewControllerTest, TheAgreementTextIs3040HighInA3060ContentAreaWhereThatHoldsIt) {
    for (const platform::Size screen :
         {platform::Size{320, 480}, platform::Size{375, 667}, platform::Size{414, 736}}) {
        SCOPED_TRACE(screen.width);
        shelltest::ShellScope scope;
        const auto agreement = std::make_shared<XieYiViewController>();
        introtest::Opened opened(scope, screen, agreement);
        // As high as the view under the navigation bar: the text's end scrolls into sight.
        EXPECT_EQ(agreement->scrollView()->frame(), agreement->view()->bounds());
        // The scroll view's bottom stays on screen even at height 480, so its last lines can be
        // scrolled into sight.
        EXPECT_LE(
            agreement->scrollView()->convertRectToView(agreement->scrollView()->bounds(), nullptr).maxY(),
            screen.height);
        EXPECT_EQ(agreement->scrollView()->contentSize(), (platform::Size{screen.width, 3060}));
        EXPECT_EQ(agreement->textLabel()->frame(), (platform::Rect{20, 10, screen.width - 40, 3040}));
        // Zero means no line limit, so the long text wraps within its 3040 points.
        EXPECT_EQ(agreement->textLabel()->numberOfLines(), 0);
    }
}

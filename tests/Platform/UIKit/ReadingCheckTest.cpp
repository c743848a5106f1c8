// The whole-screen reading check on small view trees, in the fixed text metrics: a wide
// character is one em wide, a line 1.2 em high, its letters the font's size in the middle.
#include "Platform/UIKit/ReadingCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/MarqueeLabel.h"
#include "Platform/UIKit/ScrollView.h"
#include "Platform/UIKit/TableContentForReading.h"
#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/WebView.h"
#include "Platform/UIKit/Window.h"

namespace {

using platform::Rect;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A table's rows as a screen makes them: a cell dequeued, else a new one, with one label of
// `labelWidth` points; section titles every `perSection` rows. It counts what the table tells it.
class TextRows : public platform::TableViewDataSource, public platform::TableViewDelegate {
public:
    TextRows(std::vector<std::string> texts, size_t perSection)
        : texts_(std::move(texts)), perSection_(perSection) {}

    int64_t numberOfSectionsInTableView(platform::TableView&) override {
        return int64_t((texts_.size() + perSection_ - 1) / perSection_);
    }
    int64_t numberOfRowsInSection(platform::TableView&, int64_t section) override {
        return int64_t(std::min(perSection_, texts_.size() - size_t(section) * perSection_));
    }
    std::optional<std::string> titleForHeaderInSection(platform::TableView&, int64_t section) override {
        if (perSection_ == texts_.size()) return std::nullopt;
        return "第" + std::to_string(section + 1) + "组";
    }
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& table,
                                                                   const platform::IndexPath& path) override {
        auto cell = table.dequeueReusableCellWithIdentifier("row");
        if (!cell) {
            cell = std::make_shared<platform::TableViewCell>(platform::TableViewCellStyle::Default, "row");
            auto label = std::make_shared<platform::Label>(Rect{15, 12, 300, 20});
            label->setFont(platform::Font::systemFont(15));
            label->setTag(kLabelTag);
            cell->contentView()->addSubview(label);
        }
        auto label = std::dynamic_pointer_cast<platform::Label>(cell->viewWithTag(kLabelTag));
        label->setText(texts_[size_t(path.section) * perSection_ + size_t(path.row)]);
        handedOut.push_back(cell);
        handedOutAt.push_back(cell.get());
        return cell;
    }
    void willDisplayCell(platform::TableView&, platform::TableViewCell&,
                         const platform::IndexPath&) override {
        ++displayed;
    }
    void scrollViewDidScroll(platform::ScrollView&) override { ++scrolled; }

    std::vector<std::weak_ptr<platform::TableViewCell>> handedOut;
    // Where each cell handed out lived, kept after it is gone.
    std::vector<const platform::TableViewCell*> handedOutAt;
    int displayed = 0;
    int scrolled = 0;

private:
    static constexpr int64_t kLabelTag = 7;
    std::vector<std::string> texts_;
    size_t perSection_;
};

class ReadingCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_shared<platform::Window>(Rect{0, 0, 375, 667});
        screen = std::make_shared<platform::View>(window->bounds());
        screen->setBackgroundColor(platform::Color::white());
        window->addSubview(screen);
        window->makeKeyAndVisible();
    }

    std::shared_ptr<platform::Label> label(platform::View& parent, Rect frame, const std::string& text,
                                           double size = 17) {
        auto made = std::make_shared<platform::Label>(frame);
        made->setFont(platform::Font::systemFont(size));
        made->setText(text);
        parent.addSubview(made);
        return made;
    }
    std::shared_ptr<platform::Label> label(Rect frame, const std::string& text, double size = 17) {
        return label(*screen, frame, text, size);
    }

    std::vector<std::string> faults() {
        window->layoutAndDisplayIfNeeded();
        std::vector<std::string> messages;
        for (const auto& fault : platform::readingFaultsOnScreen(*window)) messages.push_back(fault.message);
        return messages;
    }

    // A table of `texts`, one a row, under a navigation bar's height.
    std::shared_ptr<platform::TableView> table(const std::shared_ptr<TextRows>& rows) {
        auto made = std::make_shared<platform::TableView>(Rect{0, 64, 375, 603});
        made->setDataSource(rows);
        made->setDelegate(rows);
        screen->addSubview(made);
        window->layoutAndDisplayIfNeeded();
        return made;
    }

    platform::testing::PlatformTestScope scope;
    std::shared_ptr<platform::Window> window;
    std::shared_ptr<platform::View> screen;
};

TEST_F(ReadingCheckTest, TextsSetCloseWhoseLettersDoNotMeetHaveNoFault) {
    label({20, 100, 200, 30}, "账户余额");
    label({20, 130, 200, 30}, "52,380.50");
    // A figure and its unit: their advances meet by 1.5 points, their letters do not.
    label({20, 200, 66, 40}, "4.85", 33);
    label({84.5, 206, 12, 18}, "%", 12);
    // A figure set in the room that spaces leave in a sentence.
    label({20, 300, 335, 20}, "您有          元的现金红包！", 15);
    label({70, 300, 60, 20}, "12.50", 15);
    // Side by side, their letters meeting by less than antialiasing's width.
    label({20, 400, 56, 20}, "募集中", 14);
    label({61.5, 400, 56, 20}, "已满标", 14);
    EXPECT_THAT(faults(), IsEmpty());
}

TEST_F(ReadingCheckTest, CharactersThatDoNotShowAreFoundCutToTheLabelClippedOrOffTheScreen) {
    // Six wide characters of 17 points in 50 points.
    label({20, 100, 50, 30}, "现金红包奖励");
    // A line 14 points high (17 pt letters) in a box 10 points high that clips.
    auto box = std::make_shared<platform::View>(Rect{20, 200, 200, 10});
    box->setClipsToBounds(true);
    screen->addSubview(box);
    label(*box, {0, 0, 200, 20}, "预期收益");
    // 119 points of letters from x 300.
    label({300, 300, 150, 30}, "手机号码已绑定");
    // A title squeezed out by its button's image.
    label({360, 400, 0, 22}, "全投");

    const auto found = faults();
    ASSERT_EQ(found.size(), 4u) << ::testing::PrintToString(found);
    EXPECT_THAT(found[0], HasSubstr("\"现金红包奖励\" is cut"));
    EXPECT_EQ(found[1], "\"预期收益\" is clipped at its bottom by a view that clips it");
    EXPECT_EQ(found[2], "\"手机号码已绑定\" runs off the screen at its right");
    EXPECT_EQ(found[3], "\"全投\" is not drawn: its label is 0 × 22 points");
}

TEST_F(ReadingCheckTest, WhatAScrollViewOrAMarqueeMovesOutOfViewIsNotCutWhatARowClipsIs) {
    auto list = std::make_shared<platform::ScrollView>(Rect{0, 100, 300, 200});
    list->setContentSize({300, 1000});
    screen->addSubview(list);
    label(*list, {20, 190, 200, 20}, "半行在外");        // stands out of the list's bottom
    label(*list, {20, 500, 200, 20}, "滚动后可见");      // below it
    label(*list, {200, 40, 200, 20}, "右侧被裁的一行");  // out of its side: it scrolls only down
    auto row = std::make_shared<platform::View>(Rect{0, 60, 300, 30});
    row->setClipsToBounds(true);
    list->addSubview(row);
    label(*row, {20, 20, 200, 20}, "行高不够");  // out of its row's bottom
    // A marquee's text passes by.
    auto marquee = std::make_shared<platform::MarqueeLabel>(Rect{20, 400, 100, 20});
    marquee->setText("鲸鲸宝·稳健理财 6 个月第 12 期");
    screen->addSubview(marquee);

    EXPECT_THAT(faults(), ElementsAre("\"右侧被裁的一行\" is clipped at its right by a view that clips it",
                                      "\"行高不够\" is clipped at its bottom by a view that clips it"));
}

TEST_F(ReadingCheckTest, TwoTextsWhoseLettersCrossAreFoundUnlessAnOpaqueViewHidesTheOneBehind) {
    // Letters from y 203 to 217 and from 213 to 227.
    label({20, 200, 200, 20}, "起息日期", 14);
    auto front = label({20, 210, 200, 20}, "到期日期", 14);
    EXPECT_THAT(faults(), ElementsAre("\"到期日期\" lies over \"起息日期\""));

    // A sheet over the text behind: the front text is drawn on it.
    auto sheet = std::make_shared<platform::View>(Rect{0, 205, 375, 100});
    sheet->setBackgroundColor(platform::Color::white());
    screen->insertSubviewBelow(sheet, *front);
    EXPECT_THAT(faults(), IsEmpty());
    // A see-through one hides nothing.
    sheet->setBackgroundColor(platform::Color::black().withAlpha(0.4));
    EXPECT_THAT(faults(), ElementsAre("\"到期日期\" lies over \"起息日期\""));
}

TEST_F(ReadingCheckTest, ASingleLineTallerThanItsLabelIsNoFaultUntilItsLettersMeetAnotherText) {
    // 13-point letters in labels 10 points high: each stands 1.5 points out of its label.
    label({20, 300, 200, 10}, "2026-03-01", 13);
    EXPECT_THAT(faults(), IsEmpty());
    label({20, 290, 200, 10}, "赎回份额 1,000.00", 13);
    EXPECT_THAT(faults(), ElementsAre("\"赎回份额 1,000.00\" lies over \"2026-03-01\""));
}

// A label that clips cuts its own letters where they stand out of it; one that does not draws
// them past its edges, as it does a close button's cross too wide for it.
TEST_F(ReadingCheckTest, ALabelThatClipsCutsItsOwnLettersOneThatDoesNotShowsThemWhole) {
    // 13-point letters in labels 10 points high.
    label({20, 300, 200, 10}, "2026-03-01", 13);
    label({20, 350, 200, 10}, "2026-03-15", 13)->setClipsToBounds(true);
    // Crosses of 24 points of ink from the left edges of labels 20 points wide.
    label({300, 100, 20, 80}, "×", 60);
    label({300, 200, 20, 80}, "×", 60)->setClipsToBounds(true);
    EXPECT_THAT(faults(),
                ElementsAre("\"2026-03-15\" is clipped at its top and bottom by a view that clips it",
                            "\"×\" is cut to its label's width (20 points)",
                            "\"×\" is clipped at its right by a view that clips it"));
}

TEST_F(ReadingCheckTest, ATextUnderTheStatusBarsClockOrBatteryIsFound) {
    const struct {
        Rect frame;
        const char* text;
        const char* fault;  // null: none
    } cases[] = {
        {{120, 0, 135, 20}, "我的资产", "\"我的资产\" is drawn under the status bar's clock"},
        {{300, 2, 75, 16}, "消息", "\"消息\" is drawn under the status bar's battery"},
        {{10, 0, 80, 20}, "返回", nullptr},         // beside them
        {{120, 20, 135, 44}, "我的资产", nullptr},  // in the navigation bar
    };
    for (const auto& each : cases) {
        auto text = label(each.frame, each.text);
        text->setTextAlignment(platform::TextAlignment::Center);
        if (each.fault) {
            EXPECT_THAT(faults(), ElementsAre(each.fault)) << each.text;
        } else {
            EXPECT_THAT(faults(), IsEmpty()) << each.text;
        }
        text->removeFromSuperview();
    }
}

TEST_F(ReadingCheckTest, ABandOverTheStatusBarHidesTheTopsOfTheLettersScrolledUnderIt) {
    // Letters from y 7.5 to 24.5, under the clock; the band in front ends at 20.
    auto text = label({120, 6, 135, 20}, "年化收益率");
    text->setTextAlignment(platform::TextAlignment::Center);
    const std::string underTheClock = "\"年化收益率\" is drawn under the status bar's clock";
    auto band = std::make_shared<platform::View>();
    band->setBackgroundColor(platform::Color::white());
    screen->addSubview(band);
    const struct {
        Rect band;
        bool found;
    } cases[] = {
        {{0, 0, 375, 20}, false},  // across the screen: only the letters' feet show, below it
        {{0, 0, 375, 30}, false},  // over all of them
        {{0, 0, 180, 20}, true},   // over some of their width: the rest are under the clock
        {{0, 10, 375, 20}, true},  // over their lower half: their tops show under the clock
    };
    for (const auto& each : cases) {
        band->setFrame(each.band);
        if (each.found) {
            EXPECT_THAT(faults(), ElementsAre(underTheClock))
                << each.band.width() << " x " << each.band.height();
        } else {
            EXPECT_THAT(faults(), IsEmpty()) << each.band.width() << " x " << each.band.height();
        }
    }
    // A band behind the text hides nothing of it.
    band->setFrame({0, 0, 375, 20});
    screen->sendSubviewToBack(*band);
    EXPECT_THAT(faults(), ElementsAre(underTheClock));
}

TEST_F(ReadingCheckTest, AWebPagesTextClippedByTheViewAroundItIsFoundItsPageBelowIsOutOfView) {
    // The page is laid out 375 points wide, in a frame that shows 300 of them.
    auto frame = std::make_shared<platform::View>(Rect{0, 64, 300, 400});
    frame->setClipsToBounds(true);
    screen->addSubview(frame);
    auto web = std::make_shared<platform::WebView>(Rect{0, 0, 375, 400});
    frame->addSubview(web);
    std::string page = "<p>本页面由第三方支付机构提供，付款成功后请返回商户页面查看订单。</p>";
    for (int i = 1; i <= 30; ++i) page += "<p>第" + std::to_string(i) + "条</p>";
    web->loadHTMLString(page, "https://pay.example/");
    scope.runLoop().runUntilIdle();

    const auto found = faults();
    ASSERT_FALSE(found.empty());
    for (const auto& fault : found) EXPECT_THAT(fault, HasSubstr("is clipped at its right")) << fault;
    EXPECT_THAT(found.front(), HasSubstr("\"本页面由第三方支付机构提供"));
    for (const auto& fault : found) EXPECT_THAT(fault, ::testing::Not(HasSubstr("条\""))) << fault;
}

// A row out of view reads as it will once scrolled to: one the table built and put back when it
// scrolled past, and one it never built. Reading them leaves the table as it was: its offset, its
// cells, what its delegate heard, and no cell made for the reading left anywhere.
TEST_F(ReadingCheckTest, ATextCutInATableRowOutOfViewIsFoundWhetherTheRowWasBuiltOrNot) {
    std::vector<std::string> texts;
    for (int i = 0; i < 60; ++i) texts.push_back("2026-03-" + std::to_string(10 + i % 20) + " 转入");
    const std::string passed = "已经滚过的一行写着一个很长很长很长很长的名字";  // 22 characters of 15 points
    const std::string ahead = "还没有建起的一行也写着一个很长很长很长的名字";
    texts[2] = passed;
    texts[50] = ahead;
    const auto rows = std::make_shared<TextRows>(texts, texts.size());
    const auto list = table(rows);
    list->setContentOffset({0, 880});
    window->layoutAndDisplayIfNeeded();
    // Shorter, the table puts the cells of the rows below back in its pool.
    list->setFrame({0, 64, 375, 300});
    window->layoutAndDisplayIfNeeded();
    const std::vector<std::shared_ptr<platform::View>> subviews = list->subviews();
    // The cells alive now, in view or pooled, stay alive while nothing takes them, so no cell
    // made for the reading can be given one of their addresses.
    std::set<const platform::TableViewCell*> before;
    for (const auto& cell : rows->handedOut)
        if (const auto alive = cell.lock()) before.insert(alive.get());
    const size_t handedOut = rows->handedOut.size();
    const int displayed = rows->displayed, scrolled = rows->scrolled;

    EXPECT_THAT(faults(), ElementsAre("\"" + passed + "\" is cut to its label's width (300 points)",
                                      "\"" + ahead + "\" is cut to its label's width (300 points)"));
    EXPECT_EQ(list->contentOffset(), (platform::Point{0, 880}));
    EXPECT_EQ(list->subviews(), subviews);
    EXPECT_EQ(rows->displayed, displayed);
    EXPECT_EQ(rows->scrolled, scrolled);
    // The rows out of view were made afresh, not taken from the pool, and are gone.
    ASSERT_EQ(rows->handedOut.size(), handedOut + 60 - list->visibleCells().size());
    for (size_t i = handedOut; i < rows->handedOut.size(); ++i) {
        EXPECT_TRUE(rows->handedOut[i].expired()) << i;
        EXPECT_FALSE(before.count(rows->handedOutAt[i])) << i;
    }
    const auto pooled = list->dequeueReusableCellWithIdentifier("row");
    ASSERT_TRUE(pooled);
    EXPECT_TRUE(before.count(pooled.get()));
}

// A list made for the whole screen and laid out below a bar reaches 64 points below the screen:
// scrolled to its end, its last rows still stand there and are never read; so is what a scroll
// view whose content fits it holds there. Ending at the screen's bottom, or in a scroll view
// that moves it up, the same list is read whole.
TEST_F(ReadingCheckTest, WhatAScrollViewHoldsBelowTheScreenNeverComesIntoView) {
    std::vector<std::string> texts;
    for (int i = 1; i <= 20; ++i) texts.push_back("第" + std::to_string(i) + "笔 转入");
    auto list = std::make_shared<platform::TableView>(Rect{0, 64, 375, 667});
    const auto rows = std::make_shared<TextRows>(texts, texts.size());
    list->setDataSource(rows);
    list->setDelegate(rows);
    screen->addSubview(list);
    // Rows of 44 points: the last two stand, scrolled to the end, in the last 64 points.
    const std::string hidden = " never comes into view: its scroll view reaches 64 points below the screen";
    EXPECT_THAT(faults(), ElementsAre("\"第19笔 转入\"" + hidden, "\"第20笔 转入\"" + hidden));
    list->setContentOffset(list->maximumContentOffset());
    EXPECT_THAT(faults(), ElementsAre("\"第19笔 转入\"" + hidden, "\"第20笔 转入\"" + hidden));
    list->setFrame({0, 64, 375, 603});
    EXPECT_THAT(faults(), IsEmpty());

    // Content that fits its scroll view, with a line in the part below the screen.
    auto page = std::make_shared<platform::ScrollView>(Rect{0, 64, 375, 667});
    page->setContentSize({375, 667});
    label(*page, {20, 10, 200, 20}, "页首");
    label(*page, {20, 620, 200, 20}, "页尾的说明");
    list->removeFromSuperview();
    screen->addSubview(page);
    EXPECT_THAT(faults(), ElementsAre("\"页尾的说明\"" + hidden));

    // Held in a longer page that scrolls, the list comes up with it.
    page->setContentSize({375, 1400});
    page->setFrame({0, 64, 375, 603});
    list->setFrame({0, 0, 375, 1300});
    page->addSubview(list);
    EXPECT_THAT(faults(), IsEmpty());
}

// Rows taller than the table's estimate, out of view and never built, are read where the
// layout the table scrolls through puts them: one after another, none over the next.
TEST_F(ReadingCheckTest, RowsReadAtTheirEstimatedPlacesDoNotOverlap) {
    class TallRows : public TextRows {
    public:
        using TextRows::TextRows;
        std::optional<double> heightForRowAtIndexPath(platform::TableView&,
                                                      const platform::IndexPath&) override {
            return 60;
        }
    };
    const auto rows = std::make_shared<TallRows>(std::vector<std::string>(40, "2026-03-10 转入"), 40);
    auto list = std::make_shared<platform::TableView>(Rect{0, 64, 375, 603});
    list->setEstimatedRowHeight(44);
    list->setDataSource(rows);
    list->setDelegate(rows);
    screen->addSubview(list);
    window->layoutAndDisplayIfNeeded();

    const platform::TableContentForReading reading(*list);
    std::vector<Rect> made;
    for (const auto& part : reading.parts())
        if (!part.shownNow) made.push_back(part.view->frame());
    ASSERT_EQ(made.size(), 40 - list->visibleCells().size());
    for (size_t i = 1; i < made.size(); ++i) EXPECT_LE(made[i - 1].maxY(), made[i].minY()) << i;
}

// Five hundred rows in sections whose titles are held at the top as their rows pass under them,
// read scrolled to the middle of a section: nothing is found.
TEST_F(ReadingCheckTest, ALongTableWhoseTextsAllFitHasNoFault) {
    std::vector<std::string> texts;
    for (int i = 0; i < 500; ++i)
        texts.push_back("第" + std::to_string(i + 1) + "笔 2026-03-01 转入 1,000.00");
    const auto list = table(std::make_shared<TextRows>(texts, 50));
    list->setContentOffset({0, 1000});
    window->layoutAndDisplayIfNeeded();
    EXPECT_THAT(faults(), IsEmpty());
}

// Lines that stand out of their label are drawn there: in a scroll view's content they are at
// fault only where a view of the same content in front hides them; a bar over the list, which
// they scroll out from under, does not.
TEST_F(ReadingCheckTest, LinesStandingOutOfTheirLabelInAScrollViewAreFoundWhereAViewOfItsContentHidesThem) {
    auto list = std::make_shared<platform::ScrollView>(Rect{0, 64, 375, 603});
    list->setContentSize({375, 2000});
    screen->addSubview(list);
    auto bar = std::make_shared<platform::View>(Rect{0, 0, 375, 64});
    bar->setBackgroundColor(platform::Color::white());
    screen->addSubview(bar);
    // Three lines of 15 points (54 high) in a label 30 high: 12 points out at its top and bottom.
    const std::string rule = "募集期：\nT日12:00前买入的资金T+1日进行份额确认\n收益T+2日到账。";
    const auto text = label(*list, {20, 900, 335, 30}, rule, 15);
    text->setNumberOfLines(0);
    EXPECT_THAT(faults(), IsEmpty());

    auto header = std::make_shared<platform::View>(Rect{0, 850, 375, 50});
    header->setBackgroundColor(platform::Color::groupTableViewBackground());
    list->addSubview(header);
    EXPECT_THAT(faults(), ElementsAre("\"" + rule + "\" is hidden at its top by a view in front of it"));
    // Scrolled under the bar, it reads the same.
    list->setContentOffset({0, 920});
    EXPECT_THAT(faults(), ElementsAre("\"" + rule + "\" is hidden at its top by a view in front of it"));
    header->removeFromSuperview();
    EXPECT_THAT(faults(), IsEmpty());
}

// Pages side by side (tabs, a banner) are each read when they show; a list in the page that
// shows is read through, to its content's end, where a text standing past it is clipped.
TEST_F(ReadingCheckTest, APagersOtherPagesAreReadWhenTheyShowAListInThePageShownIsReadThrough) {
    auto pager = std::make_shared<platform::ScrollView>(Rect{0, 114, 375, 553});
    pager->setContentSize({750, 553});
    pager->setPagingEnabled(true);
    screen->addSubview(pager);
    auto list = std::make_shared<platform::ScrollView>(Rect{0, 0, 375, 553});
    list->setContentSize({375, 1200});
    pager->addSubview(list);
    label(*list, {20, 900, 100, 20}, "第一页列表里被截断的名字");
    label(*list, {20, 1190, 200, 20}, "内容末尾以外");
    label(*pager, {395, 300, 100, 20}, "第二页上被截断的名字");

    const std::string firstPage[] = {"\"第一页列表里被截断的名字\" is cut to its label's width (100 points)",
                                     "\"内容末尾以外\" is clipped at its bottom by a view that clips it"};
    EXPECT_THAT(faults(), ElementsAre(firstPage[0], firstPage[1]));
    pager->setContentOffset({375, 0});
    EXPECT_THAT(faults(), ElementsAre("\"第二页上被截断的名字\" is cut to its label's width (100 points)"));
}

}  // namespace

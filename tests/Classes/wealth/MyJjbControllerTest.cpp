// The wealth tool's assets page on the fake HTTP client: the summary and the seven-day chart of
// "user/jjbAsset.htm", its failures, and an appearance whose answer comes late.
#include "Classes/wealth/MyJjbController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "Classes/wealth/MyJjbRecordController.h"
#include "Platform/UIKit/GraphicsContext.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/LineChart.h"
#include "Platform/UIKit/ScrollView.h"
#include "Platform/UIKit/TextField.h"
#include "WealthTestSupport.h"

using namespace std::chrono_literals;
using platform::Value;
using wealthtest::hud;

namespace {

// Path of the assets request, shared by every test in this file.
constexpr const char* kMyJjbPath = MyJjbController::kPath;

// Builds a good answer whose incomeList dates run "d1", "d2" and so on, so chart labels can be
// matched by position; yesterday's income defaults to "0.66".
Value asset(const std::vector<std::string>& values, const std::string& yesterday = "0.66") {
    Value list = Value::array();
    for (size_t i = 0; i < values.size(); ++i)
        list.push_back(Value{{"dateTimeF", "d" + std::to_string(i + 1)}, {"incomeF", values[i]}});
    return wealthtest::good(Value{{"yesterdayIncomeF", yesterday},
                                  {"jjbAmountF", "6,012.34"},
                                  {"interestAccumulativeF", "12.34"},
                                  {"incomeList", list}});
}

// Sorts the chart's recorded drawing by kind, so tests can count points and lines and look up
// texts.
struct Drawn {
    size_t points = 0;
    std::vector<std::string> texts;
    std::vector<platform::DrawCommand> magentaLines;  // the income line
    size_t otherLines = 0;                            // the section lines
    bool has(const std::string& text) const {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

// A point is a fill whose path is a single ellipse; strokes split into the magenta income line and
// everything else, which the tests treat as section lines.
Drawn drawn(platform::LineChart& chart) {
    Drawn out;
    const auto& context = chart.drawing();
    for (const auto& c : context.commandsOfKind(platform::DrawCommand::Kind::Fill)) {
        if (c.path.elements().size() == 1 &&
            c.path.elements()[0].kind == platform::PathElement::Kind::Ellipse)
            ++out.points;
    }
    for (const auto& c : context.commandsOfKind(platform::DrawCommand::Kind::Text))
        out.texts.push_back(c.text);
    for (const auto& c : context.commandsOfKind(platform::DrawCommand::Kind::Stroke)) {
        if (c.color == platform::Color::magenta()) {
            out.magentaLines.push_back(c);
        } else {
            ++out.otherLines;
        }
    }
    return out;
}

struct AssetsPage {
    explicit AssetsPage(shelltest::ShellScope& scope) : pushed(scope, std::make_shared<MyJjbController>()) {}

    std::vector<std::shared_ptr<platform::LineChart>> charts() {
        return pushed.app.findAll<platform::LineChart>();
    }
    // A tap on the summary's upper part, where the records open.
    void tapSummary() {
        const auto caption = pushed.app.find("昨日收益（元）");
        ASSERT_NE(caption, nullptr);
        // The frame is converted to window coordinates, with nullptr as the target, so tapAt gets
        // a screen point.
        const auto frame = caption->convertRectToView(caption->bounds(), nullptr);
        pushed.app.tapAt(frame.center());
        pushed.app.runUntilIdle();
    }

    wealthtest::Pushed pushed;
};

}  // namespace

TEST(MyJjbControllerTest, TheSummaryAndTheFirstSevenPointsOfTheAnswerShow) {
    shelltest::ShellScope scope;
    wealthtest::logIn(scope);
    // Nine values, but the chart should use only d1 to d7.
    scope.platform.http().respond(
        kMyJjbPath,
        wealthtest::answer(asset({"0.52", "0.66", "1.37", "12.80", "0.66", "0.70", "0.71", "99.00", "0.1"})));
    AssetsPage page(scope);
    auto& app = page.pushed.app;
    EXPECT_TRUE(app.shows("鲸鲸宝资产"));
    const auto sent = scope.platform.http().requestsTo(kMyJjbPath).at(0);
    // Only the sign's length is checked, not its content.
    EXPECT_EQ(sent.field("sign")->size(), 32u);
    EXPECT_EQ(sent.field("version"), "1.0");
    for (const char* text : {"昨日收益（元）", "0.66", "总金额（元）", "6,012.34", "累计收益（元）", "12.34"})
        EXPECT_TRUE(app.shows(text)) << text;
    EXPECT_TRUE(app.shows("转入"));
    EXPECT_TRUE(app.shows("转出"));

    const auto charts = page.charts();
    ASSERT_EQ(charts.size(), 1u);
    EXPECT_EQ(charts[0]->unitText(), "近七日累计收益（元）");
    EXPECT_TRUE(charts[0]->showsSectionLines());
    const Drawn chart = drawn(*charts[0]);
    EXPECT_EQ(chart.points, 7u);
    EXPECT_TRUE(chart.has("d7"));
    EXPECT_FALSE(chart.has("d8")) << "only the first seven";
    // The largest of the first seven is 12.80, so the axis top rounds up to 13.00; 99.00 is the
    // eighth value and plays no part.
    EXPECT_TRUE(chart.has("13.00")) << "12.80 lies under the top of the axis, not above it";
    EXPECT_FALSE(chart.has("99.00"));
    // Six sections: seven levels from 0 to the bound, each with its line across.
    for (const char* level : {"0.00", "2.17", "4.33", "6.50", "8.67", "10.83"})
        EXPECT_TRUE(chart.has(level)) << level;
    // One line for each of the seven levels, from 0.00 to 13.00.
    EXPECT_EQ(chart.otherLines, 7u);
    ASSERT_EQ(chart.magentaLines.size(), 1u);
    // The income line is drawn as a single stroke one unit wide.
    EXPECT_EQ(chart.magentaLines[0].lineWidth, 1);
}

TEST(MyJjbControllerTest, ScrolledToItsEndTheWholeChartShowsAboveTheTransferButtons) {
    shelltest::ShellScope scope;
    wealthtest::logIn(scope);
    scope.platform.http().respond(kMyJjbPath, wealthtest::answer(asset({"0.52", "0.66", "1.37", "12.80"})));
    AssetsPage page(scope);
    auto& app = page.pushed.app;
    const auto charts = page.charts();
    ASSERT_EQ(charts.size(), 1u);
    const auto buttons = app.find("转入");
    ASSERT_TRUE(buttons);
    // The buttons' top edge in window coordinates, measured before scrolling.
    const double buttonsTop = buttons->convertRectToView(buttons->bounds(), nullptr).minY();

    const auto scroller = app.findFirst<platform::ScrollView>();
    ASSERT_TRUE(scroller);
    // 2000 points is far past the content, so the view rests at its end.
    app.scroll(*scroller, {0, 2000});
    const platform::Rect chart = charts[0]->convertRectToView(charts[0]->bounds(), nullptr);
    EXPECT_LE(chart.maxY(), buttonsTop);
    // Nothing of the scroll view lies under the buttons or past the screen's foot.
    const platform::Rect shown = scroller->convertRectToView(scroller->bounds(), nullptr);
    EXPECT_LE(shown.maxY(), buttonsTop);
}

// The top rounds the largest value up to the next whole number, with 1.00 as the least: 3.10 gives
// 4.00, all values under one give 1.00, and an empty list still gives 1.00 with no points.
TEST(MyJjbControllerTest, ShortListsAndSmallValuesDrawWhatThereIs) {
    const struct {
        std::vector<std::string> values;
        size_t points;
        const char* top;
    } cases[] = {
        {{}, 0, "1.00"},
        {{"0.52", "3.10", "2.00"}, 3, "4.00"},
        {{"0.10", "0.52", "0.99", "0.20", "0.30", "0.40", "0.50"}, 7, "1.00"},
        {{"abc", "2.5"}, 2, "3.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        shelltest::ShellScope scope;
        wealthtest::logIn(scope);
        scope.platform.http().respond(kMyJjbPath, wealthtest::answer(asset(c.values)));
        AssetsPage page(scope);
        const auto charts = page.charts();
        ASSERT_EQ(charts.size(), 1u);
        const Drawn chart = drawn(*charts[0]);
        EXPECT_EQ(chart.points, c.points);
        EXPECT_TRUE(chart.has(c.top));
    }
}

TEST(MyJjbControllerTest, AFailedAnswerLeavesTheSummaryBlankWithoutAChart) {
    const struct {
        platform::FakeHttpClient::Answer answer;
        const char* toast;
    } cases[] = {
        {wealthtest::answer(wealthtest::refusal("账户异常")), "error:账户异常/mask"},
        {platform::FakeHttpClient::Answer::failure(platform::HttpError::Timeout), wealthtest::kBusy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toast);
        shelltest::ShellScope scope;
        wealthtest::logIn(scope);
        scope.platform.http().respond(kMyJjbPath, c.answer);
        AssetsPage page(scope);
        EXPECT_EQ(hud(), c.toast);
        EXPECT_TRUE(page.charts().empty());
        // The summary amount never appears, and there is no chart.
        EXPECT_FALSE(page.pushed.app.shows("6,012.34"));
        EXPECT_TRUE(page.pushed.app.shows("转入")) << "the transfer buttons still work";
    }
}

TEST(MyJjbControllerTest, OnlyTheNewestAppearancesAnswerFillsThePage) {
    shelltest::ShellScope scope;
    wealthtest::logIn(scope);
    auto& http = scope.platform.http();
    // Queued answers go to the three appearances in order; the second is held back five seconds,
    // so it arrives after the third.
    http.respondOnce(kMyJjbPath, wealthtest::answer(asset({"1.00"}, "1.11")));
    http.respondOnce(kMyJjbPath, wealthtest::answer(asset({"1.00", "2.00"}, "2.22")).after(5s));
    http.respondOnce(kMyJjbPath, wealthtest::answer(asset({"1.00", "2.00", "3.00"}, "3.33")));
    // Any object answer for the record list lets the records page open.
    http.respond(JJBRecordListController::kPath, wealthtest::answer(wealthtest::good(Value::object())));
    AssetsPage page(scope);
    auto& app = page.pushed.app;
    ASSERT_TRUE(app.shows("1.11"));

    // To the records and back, twice: the second appearance's answer comes only after the third.
    for (int visit = 0; visit < 2; ++visit) {
        page.tapSummary();
        ASSERT_NE(app.visible<MyJjbRecordController>(), nullptr);
        EXPECT_FALSE(app.shows("转入")) << "the buttons stay with their page";
        page.pushed.stack->popViewController(false);
        app.runUntilIdle();
    }
    app.advance(6s);
    // One request for each appearance: the first load and the two returns.
    EXPECT_EQ(http.requestsTo(kMyJjbPath).size(), 3u);
    // The late second answer, arriving at about five seconds, is dropped because a newer
    // appearance has already answered.
    EXPECT_TRUE(app.shows("3.33"));
    EXPECT_FALSE(app.shows("2.22"));
    EXPECT_FALSE(app.shows("1.11"));
    const auto charts = page.charts();
    ASSERT_EQ(charts.size(), 1u);
    // Three points, from the third answer's list.
    EXPECT_EQ(drawn(*charts[0]).points, 3u);
    // Three appearances still leave a single pair of transfer buttons.
    EXPECT_EQ(app.findAllWithText("转入").size(), 1u) << "one pair of buttons";
}

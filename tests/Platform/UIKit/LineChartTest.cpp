/*
 * Checks what a line chart draws from its data source. The test `Source` serves as both data
 * source and delegate and feeds one line of decimal texts. `chartFor` wires it to a chart with a
 * unit text and section lines, then reloads. `draw` sorts the chart's recorded commands into
 * circles, the magenta data line, the other strokes and the texts. The tests check how many points
 * show and in what order, how the axis bound is rounded, that points stay inside the frame, and
 * the labelled section levels.
 */
#include "Platform/UIKit/LineChart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Testing/PlatformTestScope.h"

using platform::testing::PlatformTestScope;

namespace {

// A page-like source: one magenta line of decimal texts, six sections, 3-point circles.
class Source : public platform::LineChartDataSource, public platform::LineChartDelegate {
public:
    std::vector<std::string> values;
    std::vector<std::string> labels;
    // Left empty, `lineChartUpperBound` defers to the data source base class's own default.
    std::optional<platform::Decimal> bound;  // else the chart's default

    // Each call parses the value texts again into a single line, so changing `values` between
    // charts changes what the next chart draws.
    std::vector<std::vector<platform::Decimal>> lineChartValues(platform::LineChart&) override {
        std::vector<platform::Decimal> line;
        for (const auto& v : values) line.push_back(*platform::Decimal::parse(v));
        return {line};
    }
    std::vector<std::string> lineChartLabels(platform::LineChart&) override { return labels; }
    // One colour only: `draw` relies on magenta to tell the data line from every other stroke.
    std::vector<platform::Color> lineChartColors(platform::LineChart&) override {
        return {platform::Color::magenta()};
    }
    platform::Decimal lineChartUpperBound(platform::LineChart& chart,
                                          const std::vector<std::vector<platform::Decimal>>& shown) override {
        return bound ? *bound : LineChartDataSource::lineChartUpperBound(chart, shown);
    }
    // Six sections give seven levels from zero to the bound; with a bound of 13 they are 0, 2.17,
    // 4.33 up to 13.00.
    int lineChartSectionCount(platform::LineChart&) override { return 6; }
    double lineChartPointRadius(platform::LineChart&) override { return 3; }
    double lineChartLineWidth(platform::LineChart&) override { return 1; }
    double lineChartGroupSpacing(platform::LineChart&) override { return 5; }
    double lineChartGroupWidth(platform::LineChart&) override { return 40; }
};

struct Drawn {
    std::vector<platform::Rect> points;  // the circles' rectangles
    std::vector<platform::DrawCommand> lines;
    std::vector<platform::DrawCommand> sectionLines;
    std::vector<std::string> texts;
};

// Only a fill whose path is exactly one ellipse counts as a point; other fills are dropped.
// Commands keep the order the chart issued them in, which the ordering checks below depend on.
Drawn draw(platform::LineChart& chart) {
    Drawn drawn;
    const auto& drawing = chart.drawing();
    for (const auto& c : drawing.commandsOfKind(platform::DrawCommand::Kind::Fill)) {
        if (c.path.elements().size() == 1 &&
            c.path.elements()[0].kind == platform::PathElement::Kind::Ellipse) {
            drawn.points.push_back(c.path.elements()[0].rect);
        }
    }
    for (const auto& c : drawing.commandsOfKind(platform::DrawCommand::Kind::Stroke)) {
        (c.color == platform::Color::magenta() ? drawn.lines : drawn.sectionLines).push_back(c);
    }
    for (const auto& c : drawing.commandsOfKind(platform::DrawCommand::Kind::Text))
        drawn.texts.push_back(c.text);
    return drawn;
}

// Reloads only after the source, unit text and section lines are set, so the drawing can be read
// at once.
std::shared_ptr<platform::LineChart> chartFor(const std::shared_ptr<Source>& source,
                                              platform::Rect frame = {0, 0, 320, 400}) {
    auto chart = std::make_shared<platform::LineChart>(frame);
    chart->setDataSource(source);
    chart->setDelegate(source);
    chart->setUnitText("近七日累计收益（元）");
    chart->setShowsSectionLines(true);
    chart->reloadData();
    return chart;
}

// `numbered("d", 3)` gives d1, d2, d3; with an empty prefix it gives "1", "2", "3", used as
// ascending values.
std::vector<std::string> numbered(const std::string& prefix, int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back(prefix + std::to_string(i + 1));
    return out;
}

bool contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace

TEST(LineChartTest, DrawsAtMostSevenPointsAndLabelsInTheirOrder) {
    PlatformTestScope scope;
    // 0 and 1 leave no line to draw, 7 is exactly the limit, and 9 checks that the eighth and
    // ninth are dropped.
    for (int count : {0, 1, 3, 7, 9}) {
        SCOPED_TRACE(count);
        auto source = std::make_shared<Source>();
        source->values = numbered("", count);  // 1, 2, 3, ...
        source->labels = numbered("d", count);
        auto chart = chartFor(source);
        const Drawn drawn = draw(*chart);

        // For 9 values this is 7; for 3 it is 3.
        const auto shown = static_cast<std::size_t>(std::min(count, 7));
        ASSERT_EQ(drawn.points.size(), shown);
        for (std::size_t i = 0; i < shown; ++i)
            EXPECT_TRUE(contains(drawn.texts, "d" + std::to_string(i + 1)));
        EXPECT_FALSE(contains(drawn.texts, "d8"));
        for (std::size_t i = 1; i < shown; ++i) {
            EXPECT_GT(drawn.points[i].origin.x, drawn.points[i - 1].origin.x) << "left to right";
            EXPECT_LT(drawn.points[i].origin.y, drawn.points[i - 1].origin.y) << "larger values higher";
        }
        // A line needs two points: one move plus `shown - 1` segments makes `shown` path elements.
        if (shown >= 2) {
            ASSERT_EQ(drawn.lines.size(), 1u);
            EXPECT_EQ(drawn.lines[0].path.elements().size(), shown)
                << "one move and a segment per later point";
            EXPECT_EQ(drawn.lines[0].lineWidth, 1);
        } else {
            EXPECT_TRUE(drawn.lines.empty());
        }
    }
}

TEST(LineChartTest, BoundIsTheLargestValueRoundedUpToAWholeNumberAndAtLeastOne) {
    PlatformTestScope scope;
    struct Case {
        std::vector<std::string> values;
        std::string bound;
    };
    // 12.80 rounds up to 13, an exact 12.00 stays 12, 12.01 goes to 13, and values below one,
    // zero, no values or only negatives all give 1.
    const std::vector<Case> cases = {
        {{"0.52", "1.37", "12.80", "3.00"}, "13"},
        {{"12.00", "5"}, "12"},
        {{"12.01"}, "13"},
        {{"0.10", "0.52", "0.99"}, "1"},
        {{"0.00"}, "1"},
        {{}, "1"},
        {{"-3.5", "-0.2"}, "1"},
        {{"999999.99"}, "1000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bound);
        auto source = std::make_shared<Source>();
        source->values = c.values;
        std::vector<platform::Decimal> line;
        for (const auto& v : c.values) line.push_back(*platform::Decimal::parse(v));
        EXPECT_EQ(platform::LineChart::wholeNumberBound({line}), *platform::Decimal::parse(c.bound));

        // The top of the axis is labelled with the bound.
        const Drawn drawn = draw(*chartFor(source));
        // The bound shows with two decimals, so 13 is looked for as "13.00".
        EXPECT_TRUE(contains(drawn.texts, platform::Decimal::parse(c.bound)->formatted(2)));
        EXPECT_TRUE(contains(drawn.texts, "0.00"));
    }
}

TEST(LineChartTest, PointsStayInsideTheChartEvenWhenNarrowOrAboveABoundGiven) {
    PlatformTestScope scope;
    auto source = std::make_shared<Source>();
    source->values = {"0.52", "1.37", "12.80", "2.00", "0.00", "3.10", "1.00", "20.00"};
    source->labels = numbered("d", 8);

    // The second frame is narrower and much shorter, to show points are squeezed in rather than
    // drawn outside.
    for (platform::Rect frame : {platform::Rect{0, 0, 320, 400}, platform::Rect{0, 0, 200, 150}}) {
        SCOPED_TRACE(frame.size.width);
        auto chart = chartFor(source, frame);
        const Drawn drawn = draw(*chart);
        // Eight values are given and only the first seven are drawn, so 20.00 never appears.
        ASSERT_EQ(drawn.points.size(), 7u);
        for (const platform::Rect& p : drawn.points) {
            EXPECT_GE(p.origin.x, 0);
            EXPECT_GE(p.origin.y, 0);
            EXPECT_LE(p.origin.x + p.size.width, frame.size.width);
            EXPECT_LE(p.origin.y + p.size.height, frame.size.height);
            EXPECT_DOUBLE_EQ(p.size.width, 6) << "radius 3";
        }
        // 12.80 under a bound of 13 sits just below the top, higher than every other point, and
        // the zero sits lowest.
        const double top = drawn.points[2].origin.y;
        for (std::size_t i = 0; i < 7; ++i) {
            if (i != 2) {
                EXPECT_LT(top, drawn.points[i].origin.y);
            }
            if (i != 4) {
                EXPECT_GT(drawn.points[4].origin.y, drawn.points[i].origin.y);
            }
        }
        // A point's centre lies one radius (3) below the top of its circle's rectangle.
        EXPECT_DOUBLE_EQ(chart->pointCenter(0, 2).y, top + 3);
    }

    // A bound the source gives that is below a value draws that point at the top, and a bound
    // of zero is taken as 1 rather than divided by.
    source->bound = platform::Decimal(12);
    auto capped = draw(*chartFor(source));
    source->bound = platform::Decimal(13);
    auto fitting = draw(*chartFor(source));
    EXPECT_LT(capped.points[2].origin.y, fitting.points[2].origin.y);
    // A zero bound with a single 0.50 value still draws its point, and the axis top reads "1.00".
    source->bound = platform::Decimal(0);
    source->values = {"0.50"};
    auto zero = draw(*chartFor(source));
    ASSERT_EQ(zero.points.size(), 1u);
    EXPECT_TRUE(contains(zero.texts, "1.00"));
}

TEST(LineChartTest, DrawsSectionValuesTheirLinesWhenAskedAndTheUnitText) {
    PlatformTestScope scope;
    auto source = std::make_shared<Source>();
    source->values = {"0.52", "12.80"};
    source->labels = {"06-01", "06-02"};
    auto chart = chartFor(source);
    Drawn drawn = draw(*chart);

    EXPECT_TRUE(contains(drawn.texts, "近七日累计收益（元）"));
    // With 12.80 the bound is 13; a sixth of it, 2.1667, shows as "2.17".
    for (const char* level : {"0.00", "2.17", "4.33", "6.50", "8.67", "10.83", "13.00"}) {
        EXPECT_TRUE(contains(drawn.texts, level)) << level;
    }
    ASSERT_EQ(drawn.sectionLines.size(), 7u) << "six sections: a line at each of seven levels";
    // Starts far below any real y so the first line passes; each later level must have a smaller y
    // because y grows downward.
    double previousY = 1e9;
    for (const auto& line : drawn.sectionLines) {
        const auto& e = line.path.elements();
        ASSERT_EQ(e.size(), 2u);
        EXPECT_EQ(e[0].point.y, e[1].point.y) << "across the chart";
        EXPECT_LT(e[0].point.y, previousY) << "from the bottom up";
        previousY = e[0].point.y;
    }
    ASSERT_EQ(drawn.lines.size(), 1u);
    EXPECT_EQ(drawn.lines[0].color, platform::Color::magenta());

    // A redraw without another `reloadData` must already leave out the section lines.
    chart->setShowsSectionLines(false);
    EXPECT_TRUE(draw(*chart).sectionLines.empty());
}

#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Foundation/Decimal.h"
#include "Platform/UIKit/View.h"

namespace platform {

class LineChart;

// What a line chart plots. Values are exact decimals, so that amounts keep their value up to the
// chart: only the chart turns them into positions.
class LineChartDataSource {
public:
    virtual ~LineChartDataSource() = default;

    // One list of values per line, left to right.
    virtual std::vector<std::vector<Decimal>> lineChartValues(LineChart& chart) = 0;
    // The labels under the points of the horizontal axis, left to right.
    virtual std::vector<std::string> lineChartLabels(LineChart& chart) = 0;
    // Colour of line i; lines without one are drawn in the system tint.
    virtual std::vector<Color> lineChartColors(LineChart& chart) {
        (void)chart;
        return {};
    }
    // The top of the vertical axis for the values the chart shows. By default the largest value
    // rounded up to a whole number, at least 1, so that every point lies inside the chart.
    virtual Decimal lineChartUpperBound(LineChart& chart, const std::vector<std::vector<Decimal>>& shown);
};

// How a line chart looks; every member has a default.
class LineChartDelegate {
public:
    virtual ~LineChartDelegate() = default;

    // Number of sections the vertical axis is divided into.
    virtual int lineChartSectionCount(LineChart& chart) {
        (void)chart;
        return 5;
    }
    virtual double lineChartPointRadius(LineChart& chart) {
        (void)chart;
        return 3;
    }
    virtual double lineChartLineWidth(LineChart& chart) {
        (void)chart;
        return 1;
    }
    // Horizontal room between two point groups, and the width of a group (a point with its
    // label). Both shrink together when the groups would not fit the chart's width.
    virtual double lineChartGroupSpacing(LineChart& chart) {
        (void)chart;
        return 5;
    }
    virtual double lineChartGroupWidth(LineChart& chart) {
        (void)chart;
        return 40;
    }
};

// A small line chart: a unit text at the top left, the vertical axis's section values on the
// left (with optional lines across the chart at each section), one point group per value
// (a circle and, below the chart, its label) and the lines joining each line's points.
//
//   chart->setDataSource(page);  chart->setDelegate(page);
//   chart->setUnitText("...");   chart->setShowsSectionLines(true);
//   chart->reloadData();          // reads the data source and delegate once and redraws
//
// At most kMaxPoints points per line and labels are drawn; values past them are ignored. A
// point outside 0 ... the upper bound is drawn at the edge of the chart, and a bound or
// section count of zero or less is taken as 1, so that nothing is divided by zero.
class LineChart : public View {
public:
    static constexpr std::size_t kMaxPoints = 7;

    LineChart() = default;
    explicit LineChart(const Rect& frame) : View(frame) {}

    void setDataSource(std::weak_ptr<LineChartDataSource> dataSource) { dataSource_ = std::move(dataSource); }
    void setDelegate(std::weak_ptr<LineChartDelegate> delegate) { delegate_ = std::move(delegate); }
    const std::string& unitText() const { return unitText_; }
    void setUnitText(std::string text);
    bool showsSectionLines() const { return showsSectionLines_; }
    void setShowsSectionLines(bool shows);

    // Reads what to draw from the data source and delegate and marks the chart for drawing.
    // Until then the chart draws only its unit text.
    void reloadData();

    // The largest of the values rounded up to a whole number, at least 1: 12.80 gives 13,
    // 12 gives 12, values all below 1 (or none) give 1.
    static Decimal wholeNumberBound(const std::vector<std::vector<Decimal>>& lines);

    // The centre of point `index` of line `line` as drawn, in the chart's coordinates; for
    // callers that place something beside a point.
    Point pointCenter(std::size_t line, std::size_t index) const;

    void drawRect(GraphicsContext& context, const Rect& rect) override;

private:
    struct Content {
        std::vector<std::vector<Decimal>> lines;  // at most kMaxPoints each
        std::vector<std::string> labels;          // at most kMaxPoints
        std::vector<Color> colors;
        Decimal bound{1};
        int sections = 1;
        double pointRadius = 3;
        double lineWidth = 1;
        double groupSpacing = 5;
        double groupWidth = 40;
    };
    struct Layout {
        Rect plot;  // the area the points lie in
        double step = 0;
        double groupWidth = 0;
        double firstGroupX = 0;
    };

    Layout layout() const;
    std::size_t groupCount() const;
    double levelY(const Layout& layout, const Decimal& value) const;

    std::weak_ptr<LineChartDataSource> dataSource_;
    std::weak_ptr<LineChartDelegate> delegate_;
    std::string unitText_;
    bool showsSectionLines_ = false;
    Content content_;
};

}  // namespace platform

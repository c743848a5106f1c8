/*
 * Turns the data source's decimals into a drawn chart. reloadData copies values, labels, colours
 * and the bound from the data source, and sizes from the delegate, into one Content snapshot,
 * clamping them so nothing divides by zero. layout derives the plot area and group positions from
 * the bounds and that snapshot on every call. levelY maps a value to a height by its share of the
 * bound, and pointCenter combines the two. drawRect paints the unit text, section values and
 * lines, the group labels, and then each line with its points, so the data shown changes only on
 * reloadData.
 */
#include "Platform/UIKit/LineChart.h"

#include <algorithm>
#include <charconv>

namespace platform {

namespace {

// Sizes of the chart's furniture, around the area the points lie in.
constexpr double kUnitTextHeight = 20;  // the unit text's row at the top
constexpr double kTopGap = 10;          // between the unit text and the top of the axis
constexpr double kAxisLabelWidth = 40;  // the section values on the left
constexpr double kAxisLabelHeight = 14;
constexpr double kRightInset = 10;
constexpr double kPointLabelHeight = 20;  // the labels under the points
constexpr double kPointLabelGap = 4;
constexpr int kFractionPlaces = 6;  // a position's share of the axis, finer than a pixel

Font axisFont() {
    return Font::systemFont(10);
}
Font unitFont() {
    return Font::systemFont(12);
}
Color textColor() {
    return Color::darkGray();
}
Color sectionLineColor() {
    return Color::withWhite(0.85);
}

// Goes through the decimal's text; a text from_chars cannot read leaves 0.
double toDouble(const Decimal& value) {
    const std::string text = value.toString();
    double result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

// Whichever way rounded(0) goes, a result below the value is raised by one. For 12.30 rounded to
// 12, 12 < 12.30 gives 13; for 12.80 rounded to 13 it stays 13.
Decimal ceiling(const Decimal& value) {
    Decimal whole = value.rounded(0);
    if (whole < value) whole += Decimal(1);
    return whole;
}

}  // namespace

Decimal LineChartDataSource::lineChartUpperBound(LineChart& chart,
                                                 const std::vector<std::vector<Decimal>>& shown) {
    (void)chart;
    return LineChart::wholeNumberBound(shown);
}

// Starting at 1 makes no values, or all below 1, give 1; {12.80, 3} gives max(1, 13, 3) = 13.
Decimal LineChart::wholeNumberBound(const std::vector<std::vector<Decimal>>& lines) {
    Decimal bound(1);
    for (const auto& line : lines) {
        for (const auto& value : line) bound = std::max(bound, ceiling(value));
    }
    return bound;
}

void LineChart::setUnitText(std::string text) {
    unitText_ = std::move(text);
    setNeedsDisplay();
}

void LineChart::setShowsSectionLines(bool shows) {
    showsSectionLines_ = shows;
    setNeedsDisplay();
}

// Starts from a fresh Content, so an expired data source leaves no lines or labels, and an expired
// delegate leaves the Content defaults (one section, not the delegate's five).
void LineChart::reloadData() {
    Content content;
    if (auto source = dataSource_.lock()) {
        content.lines = source->lineChartValues(*this);
        for (auto& line : content.lines) line.resize(std::min(line.size(), kMaxPoints));
        content.labels = source->lineChartLabels(*this);
        content.labels.resize(std::min(content.labels.size(), kMaxPoints));
        content.colors = source->lineChartColors(*this);
        // Asked after the cut to kMaxPoints, so values that are not drawn cannot raise the axis.
        content.bound = source->lineChartUpperBound(*this, content.lines);
    }
    if (auto delegate = delegate_.lock()) {
        content.sections = delegate->lineChartSectionCount(*this);
        content.pointRadius = std::max(0.0, delegate->lineChartPointRadius(*this));
        content.lineWidth = std::max(0.0, delegate->lineChartLineWidth(*this));
        content.groupSpacing = std::max(0.0, delegate->lineChartGroupSpacing(*this));
        content.groupWidth = std::max(0.0, delegate->lineChartGroupWidth(*this));
    }
    // Applied after both sources are read, so levelY and the section values always divide by a
    // bound above zero and at least one section.
    if (content.bound <= Decimal(0)) content.bound = Decimal(1);
    content.sections = std::max(1, content.sections);
    content_ = std::move(content);
    setNeedsDisplay();
}

// The longest of the labels and of any line, so there is a group for every drawn point and label.
std::size_t LineChart::groupCount() const {
    std::size_t count = content_.labels.size();
    for (const auto& line : content_.lines) count = std::max(count, line.size());
    return count;
}

LineChart::Layout LineChart::layout() const {
    const Rect& b = bounds();
    Layout result;
    // The point radius is kept clear above and below, so circles at 0 and at the bound stay inside
    // the plot's furniture.
    const double top = b.origin.y + kUnitTextHeight + kTopGap + content_.pointRadius;
    const double bottom =
        b.origin.y + b.size.height - kPointLabelHeight - kPointLabelGap - content_.pointRadius;
    const double left = b.origin.x + kAxisLabelWidth;
    const double right = b.origin.x + b.size.width - kRightInset;
    result.plot = Rect{left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};

    // Groups of the asked width and spacing, scaled down together when they would overflow.
    const auto groups = static_cast<double>(std::max<std::size_t>(1, groupCount()));
    double spacing = content_.groupSpacing;
    double width = content_.groupWidth;
    // Spacing comes before the first group and after each one. With 7 groups, width 40 and spacing
    // 5, 5 + 7 × 45 = 320; on a 160-wide plot the scale is 0.5, which gives spacing 2.5 and width
    // 20, and 2.5 + 7 × 22.5 = 160.
    const double needed = spacing + groups * (width + spacing);
    if (needed > result.plot.size.width && needed > 0) {
        const double scale = result.plot.size.width / needed;
        spacing *= scale;
        width *= scale;
    }
    result.step = width + spacing;
    result.groupWidth = width;
    result.firstGroupX = left + spacing;
    return result;
}

double LineChart::levelY(const Layout& layout, const Decimal& value) const {
    double share = 0;
    if (auto fraction = value.dividedBy(content_.bound, kFractionPlaces)) share = toDouble(*fraction);
    share = std::clamp(share, 0.0, 1.0);
    return layout.plot.origin.y + layout.plot.size.height * (1 - share);
}

// Computes the layout anew on each call; an index outside the data is placed at a default
// Decimal's height.
Point LineChart::pointCenter(std::size_t line, std::size_t index) const {
    const Layout l = layout();
    const double x = l.firstGroupX + static_cast<double>(index) * l.step + l.groupWidth / 2;
    Decimal value;
    if (line < content_.lines.size() && index < content_.lines[line].size())
        value = content_.lines[line][index];
    return {x, levelY(l, value)};
}

void LineChart::drawRect(GraphicsContext& context, const Rect& rect) {
    if (!unitText_.empty()) {
        context.drawText(unitText_, Rect{rect.origin.x, rect.origin.y, rect.size.width, kUnitTextHeight},
                         unitFont(), textColor());
    }
    const Layout l = layout();
    const double plotRight = l.plot.origin.x + l.plot.size.width;

    // The vertical axis: a value at each section, and a line across when asked.
    const Decimal sections(content_.sections);
    // Runs sections + 1 times, from 0 up to the bound: with bound 13 and 5 sections, the levels
    // are 0, 2.60, 5.20, 7.80, 10.40 and 13.
    for (int i = 0; i <= content_.sections; ++i) {
        const Decimal level = (content_.bound * Decimal(i)).dividedBy(sections, 2).value_or(Decimal());
        const double y = levelY(l, level);
        context.drawText(level.formatted(2),
                         Rect{rect.origin.x, y - kAxisLabelHeight / 2, kAxisLabelWidth - 4, kAxisLabelHeight},
                         axisFont(), textColor(), TextAlignment::Right);
        if (showsSectionLines_) {
            context.saveState();
            context.setStrokeColor(sectionLineColor());
            context.setLineWidth(0.5);
            context.moveTo({l.plot.origin.x, y});
            context.addLineTo({plotRight, y});
            context.strokePath();
            context.restoreState();
        }
    }

    // The labels under the groups.
    const double labelY = l.plot.origin.y + l.plot.size.height + content_.pointRadius + kPointLabelGap;
    for (std::size_t i = 0; i < content_.labels.size(); ++i) {
        // Each label spans its group's width and is centred there, so it falls under the point at
        // the group's middle.
        const double x = l.firstGroupX + static_cast<double>(i) * l.step;
        context.drawText(content_.labels[i], Rect{x, labelY, l.groupWidth, kPointLabelHeight}, axisFont(),
                         textColor(), TextAlignment::Center);
    }

    // Each line, then its points on top.
    for (std::size_t line = 0; line < content_.lines.size(); ++line) {
        const auto& values = content_.lines[line];
        if (values.empty()) continue;
        // Lines past the end of the colour list use the system tint.
        const Color color = line < content_.colors.size() ? content_.colors[line] : Color::systemTint();
        context.saveState();
        context.setStrokeColor(color);
        context.setFillColor(color);
        context.setLineWidth(content_.lineWidth);
        context.setLineJoin(LineJoin::Round);
        // A single point has no path, only its circle; the path is drawn first so the circles
        // cover its joins.
        if (values.size() > 1) {
            context.moveTo(pointCenter(line, 0));
            for (std::size_t i = 1; i < values.size(); ++i) context.addLineTo(pointCenter(line, i));
            context.strokePath();
        }
        const double r = content_.pointRadius;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const Point c = pointCenter(line, i);
            context.fillEllipse(Rect{c.x - r, c.y - r, 2 * r, 2 * r});
        }
        context.restoreState();
    }
}

}  // namespace platform

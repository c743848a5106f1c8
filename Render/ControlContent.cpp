/*
 * Paints the built-in look of standard controls, and the scroll indicators, with QPainter.
 * paintControlContent tries the view against each control type in a fixed order with dynamic_cast.
 * It paints the first match with that type's helper and returns true, or returns false when
 * nothing matches. paintViewOverlay draws indicators only for scroll views. The switch, segmented,
 * page, activity and button helpers wrap their drawing in save and restore. The activity indicator
 * alone reads the monotonic clock and sets the context's animating flag.
 */
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

#include "Platform/Foundation/Clock.h"
#include "Platform/UIKit/ActivityIndicator.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/PageControl.h"
#include "Platform/UIKit/ProgressView.h"
#include "Platform/UIKit/ScrollView.h"
#include "Platform/UIKit/SegmentedControl.h"
#include "Platform/UIKit/Switch.h"
#include "Render/QtConversions.h"
#include "Render/TextPainter.h"
#include "Render/ViewContent.h"

namespace render {

namespace {

using platform::Color;

const Color kSwitchOnTint = Color::rgb255(76, 217, 100);
const Color kSwitchTrack = Color::withWhite(0.9);

void paintSwitch(platform::Switch& control, const QRectF& bounds, QPainter& painter) {
    // Insetting by half a point pulls the track's edge inside the bounds, so a centred stroke
    // spills less beyond them.
    const QRectF track = bounds.adjusted(0.5, 0.5, -0.5, -0.5);
    // A radius of half the height turns both ends into full semicircles.
    const double radius = track.height() / 2;
    painter.save();
    if (control.isOn()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(qtColor(control.onTintColor().value_or(kSwitchOnTint)));
    } else {
        painter.setPen(QPen(qtColor(kSwitchTrack), 1.5));
        painter.setBrush(Qt::white);
    }
    painter.drawRoundedRect(track, radius, radius);
    // The knob is 3 points shorter than the track, leaving a 1.5-point margin on each side. For
    // example, a 31-point track gives a 28-point knob.
    const double knob = track.height() - 3;
    // When on, the knob sits against the right end; when off, against the left. In both cases it
    // is 1.5 points in from the end.
    const double x = control.isOn() ? track.right() - 1.5 - knob : track.left() + 1.5;
    const QRectF knobRect(x, track.center().y() - knob / 2, knob, knob);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    // A translucent black copy, 1.5 points lower, is painted first to act as the knob's shadow.
    painter.drawEllipse(knobRect.translated(0, 1.5));
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(0, 0, 0, 25), 0.5));
    painter.drawEllipse(knobRect);
    // A disabled switch is washed out by a translucent white layer laid over the whole track after
    // everything else.
    if (!control.isEnabled()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 110));
        painter.drawRoundedRect(track, radius, radius);
    }
    painter.restore();
}

void paintSegmentedControl(platform::SegmentedControl& control, const QRectF& bounds, QPainter& painter) {
    const size_t count = control.numberOfSegments();
    const QColor tint = qtColor(control.tintColor());
    const QRectF frame = bounds.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.save();
    painter.setPen(QPen(tint, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, 4, 4);
    // With no segments only the frame is drawn. Returning here also keeps the width division below
    // from dividing by zero.
    if (count == 0) {
        painter.restore();
        return;
    }
    // Segments share the full width equally. For example, 300 points over 3 segments gives
    // 100-point segments starting at x 0, 100 and 200.
    const double width = bounds.width() / double(count);
    QPainterPath outline;
    outline.addRoundedRect(frame, 4, 4);
    for (size_t i = 0; i < count; ++i) {
        const QRectF segment(bounds.x() + width * double(i), bounds.y(), width, bounds.height());
        const bool selected = int(i) == control.selectedSegmentIndex();
        if (selected) {
            painter.save();
            // Clipping to the rounded outline keeps a selected end segment's fill inside the
            // frame's rounded corners.
            painter.setClipPath(outline, Qt::IntersectClip);
            painter.fillRect(segment, tint);
            painter.restore();
        }
        // A divider is drawn at each segment's left edge except the first, so n segments get n - 1
        // dividers.
        if (i > 0) {
            painter.setPen(QPen(tint, 1));
            painter.drawLine(QPointF(segment.x(), bounds.top()), QPointF(segment.x(), bounds.bottom()));
        }
        const platform::TextAttributes attributes = control.titleTextAttributes(
            selected ? platform::ControlState::Selected : platform::ControlState::Normal);
        // Without a title colour, the selected title is white on the tint fill, and the others are
        // drawn in the tint.
        const Color color =
            attributes.foregroundColor.value_or(selected ? Color::white() : control.tintColor());
        paintPlainText(painter, control.titleForSegment(i),
                       attributes.font.value_or(platform::Font::systemFont(13)), color,
                       platform::TextAlignment::Center, segment.adjusted(3, 0, -3, 0));
    }
    painter.restore();
}

void paintPageControl(platform::PageControl& control, const QRectF& bounds, QPainter& painter) {
    const int pages = control.numberOfPages();
    // Nothing is drawn when there are no pages. Nothing is drawn for a single page either, if the
    // control hides for a single page.
    if (pages <= 0 || (pages == 1 && control.hidesForSinglePage())) return;
    const double pitch = 16, dot = 7;
    // Dots are 7 points wide at a 16-point pitch, so the row spans the pitch times the gaps, plus
    // one dot. For example, 3 pages span 39 points, and the row is centred in the bounds.
    const double width = pitch * (pages - 1) + dot;
    double x = bounds.center().x() - width / 2;
    const double y = bounds.center().y() - dot / 2;
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < pages; ++i, x += pitch) {
        const bool current = i == control.currentPage();
        const Color color = current ? control.currentPageIndicatorTintColor().value_or(Color::white())
                                    : control.pageIndicatorTintColor().value_or(Color::withWhite(1, 0.3));
        painter.setBrush(qtColor(color));
        painter.drawEllipse(QRectF(x, y, dot, dot));
    }
    painter.restore();
}

void paintActivityIndicator(platform::ActivityIndicator& indicator, const QRectF& bounds,
                            PaintContext& context) {
    // A stopped indicator that does not hide when stopped still draws its spokes, frozen with
    // spoke 0 brightest.
    if (!indicator.isAnimating() && indicator.hidesWhenStopped()) return;
    const bool large = indicator.style() == platform::ActivityIndicatorStyle::WhiteLarge;
    const Color base = indicator.color().value_or(
        indicator.style() == platform::ActivityIndicatorStyle::Gray ? Color::gray() : Color::white());
    // Spokes run from half the radius out to the radius minus half the pen width, so the round
    // caps stay inside the bounds.
    const double radius = std::min(bounds.width(), bounds.height()) / 2;
    const double inner = radius * 0.5;
    const int spokes = 12;
    // The brightest spoke turns once a second while the indicator runs.
    int lead = 0;
    if (indicator.isAnimating()) {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(platform::Clock::current().monotonicNow())
                .count();
        // Each spoke leads for 1000 / 12 = 83 ms in integer division. For example, at 1000 ms,
        // 1000 / 83 = 12, and 12 mod 12 puts the lead back on spoke 0.
        lead = int((ms / (1000 / spokes)) % spokes);
        // This flag becomes the frame renderer's lastFrameAnimating, which makes a window host
        // paint again soon.
        context.animating = true;
    }
    QPainter& painter = context.painter;
    painter.save();
    QPen pen(Qt::black, large ? 3.5 : 2);
    pen.setCapStyle(Qt::RoundCap);
    for (int i = 0; i < spokes; ++i) {
        // Age counts how many steps a spoke trails the lead. Its alpha falls linearly from 1 at
        // age 0 to 0.25 at age 11.
        const int age = (lead - i + spokes) % spokes;
        pen.setColor(qtColor(base, 1.0 - 0.75 * age / double(spokes - 1)));
        painter.setPen(pen);
        // Spoke 0 points straight up, because of the quarter-turn offset. The others follow 30
        // degrees apart, clockwise in y-down coordinates.
        const double a = i * 2 * std::numbers::pi / spokes - std::numbers::pi / 2;
        const QPointF c = bounds.center();
        painter.drawLine(c + QPointF(std::cos(a), std::sin(a)) * inner,
                         c + QPointF(std::cos(a), std::sin(a)) * (radius - pen.widthF() / 2));
    }
    painter.restore();
}

void paintProgressView(platform::ProgressView& view, const QRectF& bounds, QPainter& painter) {
    const Color track = view.trackTintColor().value_or(Color::rgb255(183, 183, 183));
    const Color bar = view.progressTintColor().value_or(view.tintColor());
    painter.fillRect(bounds, qtColor(track));
    // The bar's width is the progress times the bounds width. For example, 0.25 of 200 points
    // fills 50 points from the left.
    painter.fillRect(QRectF(bounds.x(), bounds.y(), bounds.width() * view.progress(), bounds.height()),
                     qtColor(bar));
}

// The system's round info and add buttons have no image of their own.
void paintSystemButtonGlyph(platform::Button& button, const QRectF& bounds, QPainter& painter) {
    const auto type = button.buttonType();
    // Custom and system buttons get no glyph here, and neither does any button that already shows
    // an image.
    if (type == platform::ButtonType::Custom || type == platform::ButtonType::System) return;
    if (!button.currentImage().isNull()) return;
    // The circle is at most 22 points across, and never larger than the bounds' shorter side.
    const double d = std::min({bounds.width(), bounds.height(), 22.0});
    const QRectF circle(bounds.center().x() - d / 2, bounds.center().y() - d / 2, d, d);
    const QColor tint = qtColor(button.tintColor());
    painter.save();
    QPen pen(tint, 1.5);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The ellipse is inset by half the 1.5-point pen width, so the stroke stays inside the circle.
    painter.drawEllipse(circle.adjusted(0.75, 0.75, -0.75, -0.75));
    const QPointF c = circle.center();
    if (type == platform::ButtonType::ContactAdd) {
        painter.drawLine(c + QPointF(-d * 0.25, 0), c + QPointF(d * 0.25, 0));
        painter.drawLine(c + QPointF(0, -d * 0.25), c + QPointF(0, d * 0.25));
    } else {
        // Any type other than contact-add gets a stem below the centre, with a small filled dot
        // above it.
        painter.drawLine(c + QPointF(0, -d * 0.02), c + QPointF(0, d * 0.25));
        painter.setPen(Qt::NoPen);
        painter.setBrush(tint);
        painter.drawEllipse(c + QPointF(0, -d * 0.22), d * 0.07, d * 0.07);
    }
    painter.restore();
}

// The thin bars that show where the visible part lies in the content, while it moves.
void paintScrollIndicators(platform::ScrollView& scroll, const QRectF& bounds, QPainter& painter) {
    // Indicators appear only while the view is tracked, dragged or still decelerating.
    if (!scroll.isTracking() && !scroll.isDragging() && !scroll.isDecelerating()) return;
    const platform::Size content = scroll.contentSize();
    const QColor ink(0, 0, 0, 90);
    constexpr double kThickness = 2.5, kInset = 2.5, kMinimum = 20;
    if (scroll.showsVerticalScrollIndicator() && content.height > bounds.height() && bounds.height() > 0) {
        const double track = bounds.height() - 2 * kInset;
        // The bar's length is the track scaled by the visible share of the content, with a minimum
        // of 20 points. For example, a 500-point view over 2000 points of content has a 495-point
        // track and gives a bar of about 124 points.
        const double length = std::max(kMinimum, track * bounds.height() / content.height);
        // The bounds' y is read as the scroll offset and divided by the scrollable range. The
        // result is clamped to 0..1, so offsets past either end keep the bar inside its track.
        const double share = std::clamp(bounds.y() / (content.height - bounds.height()), 0.0, 1.0);
        // The bar sits 2.5 points in from the right edge, and moves down by the unused track
        // length times that share.
        const QRectF bar(bounds.right() - kInset - kThickness, bounds.y() + kInset + (track - length) * share,
                         kThickness, length);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawRoundedRect(bar, kThickness / 2, kThickness / 2);
    }
    // The horizontal bar mirrors the vertical one along the bottom edge, using the x offset and
    // the content width.
    if (scroll.showsHorizontalScrollIndicator() && content.width > bounds.width() && bounds.width() > 0) {
        const double track = bounds.width() - 2 * kInset;
        const double length = std::max(kMinimum, track * bounds.width() / content.width);
        const double share = std::clamp(bounds.x() / (content.width - bounds.width()), 0.0, 1.0);
        const QRectF bar(bounds.x() + kInset + (track - length) * share,
                         bounds.bottom() - kInset - kThickness, length, kThickness);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawRoundedRect(bar, kThickness / 2, kThickness / 2);
    }
}

}  // namespace

void paintViewOverlay(platform::View& view, const QRectF& bounds, PaintContext& context) {
    // Only scroll views get an overlay; any other view draws nothing here.
    if (auto* scroll = dynamic_cast<platform::ScrollView*>(&view))
        paintScrollIndicators(*scroll, bounds, context.painter);
}

// When a view matches more than one of these types, the first cast that succeeds wins. Any other
// view falls through to the false return with nothing painted.
bool paintControlContent(platform::View& view, const QRectF& bounds, PaintContext& context) {
    QPainter& painter = context.painter;
    if (auto* control = dynamic_cast<platform::Switch*>(&view)) {
        paintSwitch(*control, bounds, painter);
    } else if (auto* segmented = dynamic_cast<platform::SegmentedControl*>(&view)) {
        paintSegmentedControl(*segmented, bounds, painter);
    } else if (auto* pages = dynamic_cast<platform::PageControl*>(&view)) {
        paintPageControl(*pages, bounds, painter);
    } else if (auto* indicator = dynamic_cast<platform::ActivityIndicator*>(&view)) {
        paintActivityIndicator(*indicator, bounds, context);
    } else if (auto* progress = dynamic_cast<platform::ProgressView*>(&view)) {
        paintProgressView(*progress, bounds, painter);
    } else if (auto* button = dynamic_cast<platform::Button*>(&view)) {
        paintSystemButtonGlyph(*button, bounds, painter);
    } else {
        return false;
    }
    return true;
}

}  // namespace render

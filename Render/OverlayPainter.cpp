/*
 * Paints what lies over a screen: a centred progress HUD, a status bar with clock and battery, and
 * a coloured banner at the top. Each entry point brackets its drawing with
 * painter.save()/restore(). Text is measured by the platform TextMeasurer at a fixed width. The
 * same layout is then given to paintText, so the drawn lines match the sizes used to build the
 * boxes. While a spinner is shown, the HUD sets context.animating.
 */
#include "Render/OverlayPainter.h"

#include <QPainter>
#include <algorithm>
#include <chrono>

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Dates.h"
#include "Platform/UIKit/StatusBar.h"
#include "Platform/UIKit/TextMeasurer.h"
#include "Render/QtConversions.h"
#include "Render/TextPainter.h"

namespace render {

namespace {

using platform::Color;
using platform::Font;
using platform::kStatusBarHeight;

// The HUD box is at least 100 points on each side, and its text wraps at 200 points.
constexpr double kHudMinSide = 100;
constexpr double kHudMaxTextWidth = 200;
constexpr double kHudPadding = 16;
constexpr double kHudIconSide = 36;
constexpr double kBannerPadding = 12;

Color bannerColor(platform::Banner::Style style) {
    switch (style) {
        case platform::Banner::Style::Success:
            return Color::rgb255(76, 175, 80);
        case platform::Banner::Style::Error:
            return Color::rgb255(217, 83, 79);
        case platform::Banner::Style::Warning:
            return Color::rgb255(240, 173, 78);
        case platform::Banner::Style::Message:
            return Color::rgb255(48, 125, 201);
        case platform::Banner::Style::Comfort:
            return Color::rgb255(84, 110, 122);
    }
    // Reached only for a style value outside the listed ones.
    return Color::darkGray();
}

platform::TextLayout wrapped(const std::string& text, const Font& font, double width) {
    platform::TextLayoutOptions options;
    options.maxWidth = width;
    // A line count of 0 puts no limit on lines, so the text wraps onto as many lines as the width
    // needs.
    options.numberOfLines = 0;
    return platform::TextMeasurer::current().layout(text, font, options);
}

void paintHudIcon(QPainter& painter, platform::ProgressHUD::Kind kind, const QRectF& box,
                  PaintContext& context) {
    QPen pen(Qt::white, 3);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QPointF c = box.center();
    const double r = box.width() / 2;
    switch (kind) {
        case platform::ProgressHUD::Kind::Spinner: {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                platform::Clock::current().monotonicNow())
                                .count();
            // The spinner turns once per second from the monotonic clock: at 250 ms past a second,
            // start is 90°. Qt takes angles in 1/16°, and negative angles run clockwise, so a
            // three-quarter arc is drawn clockwise from −start.
            const int start = int((ms % 1000) * 360 / 1000);
            context.animating = true;
            painter.drawArc(box.adjusted(2, 2, -2, -2), -start * 16, -270 * 16);
            break;
        }
        case platform::ProgressHUD::Kind::Success:
            // The tick's points scale with the icon's radius, so they follow kHudIconSide.
            painter.drawPolyline(QPolygonF({c + QPointF(-r * 0.6, 0), c + QPointF(-r * 0.15, r * 0.45),
                                            c + QPointF(r * 0.65, -r * 0.45)}));
            break;
        case platform::ProgressHUD::Kind::Error:
            painter.drawLine(c + QPointF(-r * 0.5, -r * 0.5), c + QPointF(r * 0.5, r * 0.5));
            painter.drawLine(c + QPointF(r * 0.5, -r * 0.5), c + QPointF(-r * 0.5, r * 0.5));
            break;
        case platform::ProgressHUD::Kind::Info:
            painter.drawEllipse(box.adjusted(2, 2, -2, -2));
            painter.drawLine(c + QPointF(0, -r * 0.05), c + QPointF(0, r * 0.45));
            // The 3-point round-capped pen makes this point a dot.
            painter.drawPoint(c + QPointF(0, -r * 0.4));
            break;
    }
}

}  // namespace

void paintProgressHUD(const platform::ProgressHUD::Item& item, const QRectF& screen, PaintContext& context) {
    QPainter& painter = context.painter;
    painter.save();
    // A black mask dims the whole screen to half before the box is drawn.
    if (item.mask == platform::HUDMaskType::Black) painter.fillRect(screen, QColor(0, 0, 0, 128));

    const Font font = Font::systemFont(16);
    const platform::TextLayout text = wrapped(item.status, font, kHudMaxTextWidth);
    // An empty status counts as no text, whatever height the layout reports.
    const double textHeight = item.status.empty() ? 0 : text.size.height;
    // Example: text 150 wide gives a box 182 wide. With no text, 2×16 + 36 = 68, raised to the
    // minimum of 100.
    const double width = std::max(kHudMinSide, text.size.width + 2 * kHudPadding);
    const double height =
        std::max(kHudMinSide, kHudPadding * 2 + kHudIconSide + (textHeight > 0 ? 10 + textHeight : 0));
    const QRectF box(screen.center().x() - width / 2, screen.center().y() - height / 2, width, height);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 204));
    painter.drawRoundedRect(box, 14, 14);

    // The icon, a 10-point gap and the text are centred as one block in the box; with no text in a
    // 100-point box, the icon spans 32 to 68 from its top.
    const double contentHeight = kHudIconSide + (textHeight > 0 ? 10 + textHeight : 0);
    const double top = box.center().y() - contentHeight / 2;
    paintHudIcon(painter, item.kind,
                 QRectF(box.center().x() - kHudIconSide / 2, top, kHudIconSide, kHudIconSide), context);
    if (textHeight > 0) {
        const platform::AttributedString attributed(item.status);
        TextBlock block;
        block.text = &attributed;
        block.layout = &text;
        block.font = font;
        block.color = Color::white();
        block.alignment = platform::TextAlignment::Center;
        block.placement = VerticalPlacement::Top;
        paintText(painter, block,
                  QRectF(box.x() + kHudPadding, top + kHudIconSide + 10, box.width() - 2 * kHudPadding,
                         textHeight));
    }
    painter.restore();
}

void paintStatusBar(bool lightContent, const QRectF& screen, PaintContext& context) {
    QPainter& painter = context.painter;
    const Color ink = lightContent ? Color::white() : Color::black();
    const QRectF bar(screen.x(), screen.y(), screen.width(), kStatusBarHeight);
    painter.save();
    // The clock is centred across the full width of a bar kStatusBarHeight tall.
    paintPlainText(painter, platform::dates::format(platform::dates::now(), "HH:mm"),
                   platform::statusBarClockFont(), ink, platform::TextAlignment::Center, bar);
    // The battery body comes in bar coordinates and is moved onto the screen's top-left.
    const QRectF battery = qtRect(platform::statusBarBatteryBody(bar.width())).translated(bar.topLeft());
    painter.setPen(QPen(qtColor(ink), 1));
    painter.setBrush(Qt::NoBrush);
    // The outline is inset by half a point so the 1-point stroke lies inside the body. The fill
    // below is inset by 2 points on three sides and 6 on the right.
    painter.drawRoundedRect(battery.adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
    painter.fillRect(battery.adjusted(2, 2, -6, -2), qtColor(ink));
    // The nub sits 1 point right of the body, 4 points high and centred on it.
    painter.fillRect(
        QRectF(battery.right() + 1, battery.center().y() - 2, platform::kStatusBarBatteryCap - 1, 4),
        qtColor(ink));
    painter.restore();
}

void paintBanner(const platform::Banner::Item& item, const QRectF& screen, PaintContext& context) {
    QPainter& painter = context.painter;
    const Font titleFont = Font::boldSystemFont(15);
    const Font subtitleFont = Font::systemFont(13);
    const double textWidth = screen.width() - 2 * kBannerPadding;
    const platform::TextLayout title = wrapped(item.title, titleFont, textWidth);
    const platform::TextLayout subtitle = wrapped(item.subtitle, subtitleFont, textWidth);
    const double titleHeight = item.title.empty() ? 0 : title.size.height;
    const double subtitleHeight = item.subtitle.empty() ? 0 : subtitle.size.height;
    // Text starts below the status bar area. Example: a title 18 high and a subtitle 16 high give
    // kStatusBarHeight + 24 + 18 + 16 + 4; the 4-point gap is added only when both are present.
    const double height = kStatusBarHeight + kBannerPadding * 2 + titleHeight + subtitleHeight +
                          (titleHeight > 0 && subtitleHeight > 0 ? 4 : 0);
    painter.save();
    painter.fillRect(QRectF(screen.x(), screen.y(), screen.width(), height),
                     qtColor(bannerColor(item.style), 0.95));
    double y = screen.y() + kStatusBarHeight + kBannerPadding;
    auto paintLines = [&](const std::string& text, const platform::TextLayout& layout, const Font& font,
                          double h) {
        if (h <= 0) return;
        const platform::AttributedString attributed(text);
        TextBlock block;
        block.text = &attributed;
        block.layout = &layout;
        block.font = font;
        block.color = Color::white();
        block.placement = VerticalPlacement::Top;
        paintText(painter, block, QRectF(screen.x() + kBannerPadding, y, textWidth, h));
        // Blocks are stacked by advancing y. An empty title returns before advancing, so the
        // subtitle then takes the title's place.
        y += h + 4;
    };
    paintLines(item.title, title, titleFont, titleHeight);
    paintLines(item.subtitle, subtitle, subtitleFont, subtitleHeight);
    painter.restore();
}

}  // namespace render

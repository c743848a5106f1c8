/*
 * Turns a recorded list of draw commands into QPainter calls. replayCommands walks the context's
 * commands in order and, for each kind, either sets pen and brush and draws a converted path,
 * hands text to replayText, or paints an image through the shared ImagePainter. The cap and join
 * helpers map platform enums onto Qt's, falling back to flat caps and miter joins for any other
 * value. Save and restore commands draw nothing, so each command sets the pen and brush it needs
 * instead of inheriting them.
 */
#include "Render/CommandReplay.h"

#include <QPainter>

#include "Platform/UIKit/TextMeasurer.h"
#include "Render/ImagePainter.h"
#include "Render/PathConversion.h"
#include "Render/QtConversions.h"
#include "Render/TextPainter.h"

namespace render {

namespace {

using platform::DrawCommand;

Qt::PenCapStyle qtCap(platform::LineCap cap) {
    switch (cap) {
        case platform::LineCap::Round:
            return Qt::RoundCap;
        case platform::LineCap::Square:
            return Qt::SquareCap;
        default:
            return Qt::FlatCap;
    }
}

Qt::PenJoinStyle qtJoin(platform::LineJoin join) {
    switch (join) {
        case platform::LineJoin::Round:
            return Qt::RoundJoin;
        case platform::LineJoin::Bevel:
            return Qt::BevelJoin;
        default:
            return Qt::MiterJoin;
    }
}

void replayText(QPainter& painter, const DrawCommand& command) {
    // The command's alpha multiplies the colour's own alpha. For example, a colour at 0.8 alpha
    // with a command alpha of 0.5 paints at 0.4.
    const platform::Color color = command.color.withAlpha(command.color.alpha() * command.alpha);
    if (!command.inRect) {
        // At a point: one line per line feed, no wrapping.
        const platform::TextLayout layout = platform::TextMeasurer::current().layout(
            command.text, command.font, platform::TextLayoutOptions{});
        // The box gets one point of slack beyond the measured width, and the layout's full height.
        const QRectF box(command.point.x, command.point.y, layout.size.width + 1, layout.size.height);
        paintPlainText(painter, command.text, command.font, color, platform::TextAlignment::Left, box,
                       VerticalPlacement::Top, 0);
        return;
    }
    // In a rectangle: wrapped at its width, from its top, only the lines that fit (at least one).
    platform::TextLayoutOptions options;
    options.maxWidth = command.rect.width();
    const platform::AttributedString text(command.text);
    platform::TextLayout layout = platform::TextMeasurer::current().layout(text, command.font, options);
    double height = 0;
    size_t fitting = 0;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        // The first line is always kept, even when it is taller than the rectangle. Each later
        // line is dropped once it would pass the height by more than half a point. For example,
        // line heights 20, 20, 20 in a 41-point rectangle keep two lines, because 40 + 20 exceeds
        // 41.5.
        if (i > 0 && height + layout.lineHeights[i] > command.rect.height() + 0.5) break;
        height += layout.lineHeights[i];
        ++fitting;
    }
    // All three per-line arrays are cut to the same count, and the layout's height shrinks to the
    // kept lines, so paintText sees a consistent layout.
    layout.lines.resize(fitting);
    layout.lineWidths.resize(fitting);
    layout.lineHeights.resize(fitting);
    layout.size.height = height;
    TextBlock block;
    // The block points at the local text and layout, which live until paintText returns.
    block.text = &text;
    block.layout = &layout;
    block.font = command.font;
    block.color = color;
    block.alignment = command.alignment;
    block.placement = VerticalPlacement::Top;
    paintText(painter, block, qtRect(command.rect));
}

}  // namespace

void replayCommands(QPainter& painter, const platform::GraphicsContext& context, ImagePainter& images) {
    for (const DrawCommand& command : context.commands()) {
        switch (command.kind) {
            case DrawCommand::Kind::Fill:
                painter.setPen(Qt::NoPen);
                painter.setBrush(qtColor(command.color, command.alpha));
                painter.drawPath(qtPath(command.path, command.fillRule));
                break;
            case DrawCommand::Kind::Stroke: {
                QPen pen(qtColor(command.color, command.alpha), command.lineWidth);
                pen.setCapStyle(qtCap(command.lineCap));
                pen.setJoinStyle(qtJoin(command.lineJoin));
                painter.setPen(pen);
                painter.setBrush(Qt::NoBrush);
                painter.drawPath(qtPath(command.path));
                break;
            }
            case DrawCommand::Kind::Text:
                replayText(painter, command);
                break;
            case DrawCommand::Kind::Image: {
                const double opacity = painter.opacity();
                painter.setOpacity(opacity * command.alpha);
                images.paint(painter, command.image, qtRect(command.rect), platform::ContentMode::ScaleToFill,
                             command.color);
                painter.setOpacity(opacity);
                break;
            }
            case DrawCommand::Kind::SaveState:
            case DrawCommand::Kind::RestoreState:
                // Every command carries the state it was drawn in.
                break;
        }
    }
}

}  // namespace render

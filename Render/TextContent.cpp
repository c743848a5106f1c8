/*
 * Paints labels, text fields and text views, each laid out with the installed TextMeasurer and
 * drawn through paintText. paintTextContent picks the kind by dynamic_cast and reports whether it
 * painted, so that its caller can try other kinds. A text field adds its border, an optional clear
 * button, a placeholder when empty and, while editing, a caret after its text; a text view wraps
 * words from its top and places its caret after the last line.
 */
#include <QPainter>
#include <algorithm>

#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/LabelFitting.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/TextMeasurer.h"
#include "Platform/UIKit/TextView.h"
#include "Render/QtConversions.h"
#include "Render/TextPainter.h"
#include "Render/ViewContent.h"

namespace render {

namespace {

using platform::TextAlignment;

const platform::Color kPlaceholderColor = platform::Color::rgb255(199, 199, 205);
constexpr double kCaretWidth = 2;
// Room kept at a field's right for the clear button: its 16-point circle, 5 points of margin and a
// gap of 5.
constexpr double kClearButtonRoom = 26;
// The text container of a text view: its inset and the padding of each line.
constexpr double kTextViewInsetY = 8;
constexpr double kTextViewPadding = 5;

void paintCaret(QPainter& painter, double x, double centerY, const platform::Font& font,
                const platform::Color& tint) {
    // The caret is 90% of a line's height, centred on centerY.
    const double height = platform::TextMeasurer::current().lineHeight(font) * 0.9;
    painter.fillRect(QRectF(x, centerY - height / 2, kCaretWidth, height), qtColor(tint));
}

// The label decides where its lines stand and at what size (fitText): in its bounds, or
// shrunk, or widened into the room beside it.
void paintLabel(platform::Label& label, PaintContext& context) {
    if (label.text().empty()) return;
    const platform::AttributedString text = label.attributedText();
    const platform::FittedText fitted = platform::fitText(label);
    TextBlock block;
    block.text = &text;
    block.layout = &fitted.layout;
    block.font = label.font();
    block.color = label.textColor();
    block.alignment = label.textAlignment();
    QPainter& painter = context.painter;
    const QRectF box = qtRect(fitted.box);
    // A scale of 1 means the text fits at the label's own font and is drawn straight into the box.
    if (fitted.scale == 1) {
        paintText(painter, block, box);
        return;
    }
    // A shrunk font: the lines laid out at the label's font, drawn scaled about the box's
    // left edge and middle.
    const double s = fitted.scale;
    painter.save();
    painter.translate(box.x(), box.center().y());
    painter.scale(s, s);
    // The box is divided by s so that, once scaled, it covers the original box: a 100-point-wide
    // box at s = 0.5 is drawn as 200 points, which the scale brings back to 100.
    paintText(painter, block, QRectF(0, -box.height() / (2 * s), box.width() / s, box.height() / s));
    painter.restore();
}

void paintFieldBorder(platform::TextField& field, const QRectF& bounds, QPainter& painter) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // The brush is cleared first so that only the rounded-rect style fills its inside.
    switch (field.borderStyle()) {
        case platform::TextBorderStyle::RoundedRect:
            painter.setBrush(Qt::white);
            painter.setPen(QPen(QColor(204, 204, 204), 0.5));
            // Inset by half the 0.5-point pen so the whole stroke stays inside the bounds.
            painter.drawRoundedRect(bounds.adjusted(0.25, 0.25, -0.25, -0.25), 5, 5);
            break;
        case platform::TextBorderStyle::Line:
            painter.setPen(QPen(Qt::black, 1));
            // Inset by half the 1-point pen so the line lies inside the bounds.
            painter.drawRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5));
            break;
        case platform::TextBorderStyle::Bezel:
            painter.setPen(QPen(QColor(128, 128, 128), 1));
            painter.drawRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5));
            break;
        case platform::TextBorderStyle::None:
            break;
    }
    painter.restore();
}

void paintClearButton(const QRectF& box, QPainter& painter) {
    const double d = 16;
    // A 16-point circle, 5 points in from the right edge and vertically centred.
    const QRectF circle(box.right() - d - 5, box.center().y() - d / 2, d, d);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(190, 190, 195));
    painter.drawEllipse(circle);
    QPen pen(Qt::white, 1.6);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // For d = 16, k is 3.52, so each arm of the cross spans about 7 points across the circle's
    // centre.
    const double k = d * 0.22;
    painter.drawLine(circle.center() + QPointF(-k, -k), circle.center() + QPointF(k, k));
    painter.drawLine(circle.center() + QPointF(k, -k), circle.center() + QPointF(-k, k));
    painter.restore();
}

void paintTextField(platform::TextField& field, const QRectF& bounds, PaintContext& context) {
    QPainter& painter = context.painter;
    paintFieldBorder(field, bounds, painter);
    const platform::Rect platformBounds{bounds.x(), bounds.y(), bounds.width(), bounds.height()};
    const bool showsPlaceholder = field.text().empty();
    // A field may place its placeholder apart from its text (an offset placeholder, say).
    QRectF box = qtRect(showsPlaceholder    ? field.placeholderRectForBounds(platformBounds)
                        : field.isEditing() ? field.editingRectForBounds(platformBounds)
                                            : field.textRectForBounds(platformBounds));
    if (field.isClearButtonVisible()) {
        paintClearButton(bounds, painter);
        // std::max keeps the width from going negative when the box is narrower than the button's
        // room.
        box.setRight(std::max(box.left(), bounds.right() - kClearButtonRoom));
    }

    const platform::AttributedString text =
        showsPlaceholder ? field.attributedPlaceholder() : platform::AttributedString(field.displayedText());
    const platform::TextMeasurer& measurer = platform::TextMeasurer::current();
    platform::TextLayoutOptions options;
    options.numberOfLines = 1;
    const platform::TextLayout layout = measurer.layout(text, field.font(), options);
    // The single line's width, or 0 when the layout produced no lines.
    const double width = layout.lineWidths.empty() ? 0 : layout.lineWidths.front();

    TextAlignment alignment = field.textAlignment();
    // While editing, a text longer than the field shows its end, where the caret is.
    if (field.isEditing() && width > box.width() - kCaretWidth) alignment = TextAlignment::Right;
    QRectF textBox = box;
    // While editing at the right, the text ends kCaretWidth points early so the caret fits after
    // it.
    if (alignment == TextAlignment::Right && field.isEditing()) textBox.setRight(box.right() - kCaretWidth);

    painter.save();
    // The clip is 2 points taller than the box on each side so that glyphs and the caret at its
    // edges are not cut, and it intersects any clip already set.
    painter.setClipRect(box.adjusted(0, -2, 0, 2), Qt::IntersectClip);
    if (!text.string().empty()) {
        TextBlock block;
        block.text = &text;
        block.layout = &layout;
        block.font = field.font();
        block.color = showsPlaceholder ? kPlaceholderColor : field.textColor();
        block.alignment = alignment;
        paintText(painter, block, textBox);
    }
    if (field.isEditing()) {
        // A placeholder is not the field's text, so the caret stands at the start of the line.
        const double shown = showsPlaceholder ? 0 : width;
        double x = textBox.left() + shown;
        // Centred text of width 40 with the box's centre at 100 ends at 120, where the caret goes.
        if (alignment == TextAlignment::Center) x = textBox.center().x() + shown / 2;
        if (alignment == TextAlignment::Right) x = textBox.right();
        // The caret never passes the box's right edge.
        paintCaret(painter, std::min(x, box.right() - kCaretWidth), box.center().y(), field.font(),
                   field.tintColor());
    }
    painter.restore();
}

void paintTextView(platform::TextView& view, const QRectF& bounds, PaintContext& context) {
    QPainter& painter = context.painter;
    const QRectF box =
        bounds.adjusted(kTextViewPadding, kTextViewInsetY, -kTextViewPadding, -kTextViewInsetY);
    const platform::AttributedString text(view.text());
    platform::TextLayoutOptions options;
    options.maxWidth = box.width();
    options.lineBreakMode = platform::LineBreakMode::WordWrapping;
    const platform::TextLayout layout = platform::TextMeasurer::current().layout(text, view.font(), options);
    painter.save();
    painter.setClipRect(bounds, Qt::IntersectClip);
    TextBlock block;
    block.text = &text;
    block.layout = &layout;
    block.font = view.font();
    block.color = view.textColor();
    block.alignment = view.textAlignment();
    block.placement = VerticalPlacement::Top;
    paintText(painter, block, box);
    if (view.isEditing()) {
        const double lineHeight = platform::TextMeasurer::current().lineHeight(view.font());
        const double lastWidth = layout.lineWidths.empty() ? 0 : layout.lineWidths.back();
        // At least one line, so an empty text puts the caret on the first line.
        const double lines = double(std::max<size_t>(1, layout.lines.size()));
        const bool endsWithBreak = !view.text().empty() && view.text().back() == '\n';
        const double x = endsWithBreak ? box.left() : box.left() + lastWidth;
        const double y = box.top() + lineHeight * (endsWithBreak ? lines + 0.5 : lines - 0.5);
        paintCaret(painter, std::min(x, box.right() - kCaretWidth), y, view.font(), view.tintColor());
    }
    painter.restore();
}

}  // namespace

bool paintTextContent(platform::View& view, const QRectF& bounds, PaintContext& context) {
    // The kinds are tried in order, and the first match paints and returns true; any other view
    // returns false.
    if (auto* label = dynamic_cast<platform::Label*>(&view)) {
        paintLabel(*label, context);
        return true;
    }
    if (auto* field = dynamic_cast<platform::TextField*>(&view)) {
        paintTextField(*field, bounds, context);
        return true;
    }
    if (auto* textView = dynamic_cast<platform::TextView*>(&view)) {
        paintTextView(*textView, bounds, context);
        return true;
    }
    return false;
}

}  // namespace render

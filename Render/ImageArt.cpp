/*
 * Renders simple procedural images from a recipe value. ImageArt::draw reads the recipe's draw
 * kind and returns a null image for an unknown kind; otherwise it paints on a transparent image
 * sized to the requested points times the scale. Colours and texts come from optional recipe keys
 * through has, colorOf and textOf, each with a fallback. Icons look up a stroked pictogram drawn
 * in a unit box, and texts shrink until they fit. The steps, ticket and logo kinds each have their
 * own helper, and all of them draw in points after a single scale.
 */
#include "Render/ImageArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "Platform/UIKit/Color.h"
#include "Render/FontMapping.h"
#include "Render/QtConversions.h"

namespace render {

namespace {

using platform::Value;

using platform::ValueRef;

// A key counts as present whenever its value is not nil.
bool has(ValueRef recipe, const char* key) {
    return !recipe[key].isNil();
}

QColor colorOf(ValueRef recipe, const char* key, QColor fallback) {
    if (!has(recipe, key)) return fallback;
    // A value that fromHex cannot parse yields the fallback, just as a missing key does.
    const auto parsed = platform::Color::fromHex(recipe[key].stringValue());
    return parsed ? qtColor(*parsed) : fallback;
}

QString textOf(ValueRef recipe, const char* key) {
    return has(recipe, key) ? qtString(recipe[key].stringValue()) : QString();
}

// Draws `text` centred in `box`, as large as fits within `maxSize` points.
void centredText(QPainter& p, const QString& text, const QRectF& box, double maxSize, bool bold,
                 const QColor& color) {
    if (text.isEmpty()) return;
    double size = maxSize;
    QFont font;
    for (;;) {
        font = qtFont(bold ? platform::Font::boldSystemFont(size) : platform::Font::systemFont(size));
        // Metrics are taken against the painter's own device, so they use the same resolution as
        // the drawing.
        const QFontMetricsF metrics(font, p.device());
        // The size shrinks by 10% per step until the text's advance fits the box width, or the
        // size reaches 6 points. For example, starting from 20 gives 18, then 16.2, then 14.58.
        // The 6-point floor ends the loop even when the text never fits.
        if (metrics.horizontalAdvance(text) <= box.width() || size <= 6) break;
        size *= 0.9;
    }
    p.setFont(font);
    p.setPen(color);
    p.drawText(box, Qt::AlignCenter, text);
}

// --- Line pictograms in a unit box (0..1), stroked with round caps ---

using Glyph = std::function<void(QPainterPath&)>;

const std::map<std::string, Glyph>& glyphs() {
    static const std::map<std::string, Glyph> table = {
        {"home",
         [](QPainterPath& g) {
             g.moveTo(0.12, 0.5);
             g.lineTo(0.5, 0.14);
             g.lineTo(0.88, 0.5);
             g.moveTo(0.24, 0.4);
             g.lineTo(0.24, 0.86);
             g.lineTo(0.76, 0.86);
             g.lineTo(0.76, 0.4);
             g.moveTo(0.42, 0.86);
             g.lineTo(0.42, 0.62);
             g.lineTo(0.58, 0.62);
             g.lineTo(0.58, 0.86);
         }},
        {"wealth",  // a rising chart over a baseline
         [](QPainterPath& g) {
             g.moveTo(0.12, 0.86);
             g.lineTo(0.88, 0.86);
             g.moveTo(0.16, 0.66);
             g.lineTo(0.38, 0.44);
             g.lineTo(0.56, 0.58);
             g.lineTo(0.84, 0.24);
             g.moveTo(0.66, 0.24);
             g.lineTo(0.84, 0.24);
             g.lineTo(0.84, 0.42);
         }},
        {"person",
         [](QPainterPath& g) {
             g.addEllipse(QRectF(0.33, 0.12, 0.34, 0.34));
             g.moveTo(0.14, 0.88);
             g.cubicTo(0.16, 0.6, 0.84, 0.6, 0.86, 0.88);
         }},
        {"phone",
         [](QPainterPath& g) {
             g.addRoundedRect(QRectF(0.28, 0.08, 0.44, 0.84), 0.08, 0.08);
             g.moveTo(0.44, 0.8);
             g.lineTo(0.56, 0.8);
         }},
        {"lock",
         [](QPainterPath& g) {
             g.addRoundedRect(QRectF(0.2, 0.44, 0.6, 0.46), 0.06, 0.06);
             g.moveTo(0.32, 0.44);
             g.lineTo(0.32, 0.32);
             g.cubicTo(0.32, 0.06, 0.68, 0.06, 0.68, 0.32);
             g.lineTo(0.68, 0.44);
             g.moveTo(0.5, 0.6);
             g.lineTo(0.5, 0.74);
         }},
        {"eye-closed",
         [](QPainterPath& g) {
             g.moveTo(0.1, 0.42);
             g.cubicTo(0.3, 0.72, 0.7, 0.72, 0.9, 0.42);
             g.moveTo(0.3, 0.62);
             g.lineTo(0.22, 0.76);
             g.moveTo(0.5, 0.68);
             g.lineTo(0.5, 0.84);
             g.moveTo(0.7, 0.62);
             g.lineTo(0.78, 0.76);
         }},
        {"eye",
         [](QPainterPath& g) {
             g.moveTo(0.08, 0.5);
             g.cubicTo(0.3, 0.18, 0.7, 0.18, 0.92, 0.5);
             g.cubicTo(0.7, 0.82, 0.3, 0.82, 0.08, 0.5);
             // Two mirrored curves close the eye's outline, and the pupil is added as its own
             // circle.
             g.addEllipse(QRectF(0.39, 0.39, 0.22, 0.22));
         }},
        {"close",
         [](QPainterPath& g) {
             g.moveTo(0.22, 0.22);
             g.lineTo(0.78, 0.78);
             g.moveTo(0.78, 0.22);
             g.lineTo(0.22, 0.78);
         }},
        {"back",
         [](QPainterPath& g) {
             g.moveTo(0.64, 0.14);
             g.lineTo(0.3, 0.5);
             g.lineTo(0.64, 0.86);
         }},
        {"chevron",
         [](QPainterPath& g) {
             g.moveTo(0.36, 0.16);
             g.lineTo(0.68, 0.5);
             g.lineTo(0.36, 0.84);
         }},
        {"check",
         [](QPainterPath& g) {
             g.moveTo(0.16, 0.52);
             g.lineTo(0.4, 0.76);
             g.lineTo(0.86, 0.26);
         }},
        {"check-circle",
         [](QPainterPath& g) {
             g.addEllipse(QRectF(0.08, 0.08, 0.84, 0.84));
             g.moveTo(0.28, 0.52);
             g.lineTo(0.44, 0.68);
             g.lineTo(0.72, 0.36);
         }},
        {"circle", [](QPainterPath& g) { g.addEllipse(QRectF(0.1, 0.1, 0.8, 0.8)); }},
        {"square", [](QPainterPath& g) { g.addRoundedRect(QRectF(0.12, 0.12, 0.76, 0.76), 0.12, 0.12); }},
        {"square-check",
         [](QPainterPath& g) {
             g.addRoundedRect(QRectF(0.12, 0.12, 0.76, 0.76), 0.12, 0.12);
             g.moveTo(0.28, 0.5);
             g.lineTo(0.44, 0.66);
             g.lineTo(0.72, 0.34);
         }},
        {"warning",
         [](QPainterPath& g) {
             g.addEllipse(QRectF(0.08, 0.08, 0.84, 0.84));
             g.moveTo(0.5, 0.26);
             g.lineTo(0.5, 0.58);
             // A stroke only 0.02 long, drawn with round caps, shows up as a dot below the bar.
             g.moveTo(0.5, 0.72);
             g.lineTo(0.5, 0.74);
         }},
        {"cross-circle",
         [](QPainterPath& g) {
             g.addEllipse(QRectF(0.08, 0.08, 0.84, 0.84));
             g.moveTo(0.34, 0.34);
             g.lineTo(0.66, 0.66);
             g.moveTo(0.66, 0.34);
             g.lineTo(0.34, 0.66);
         }},
        {"envelope",  // a red packet: a tall card with a flap and a coin
         [](QPainterPath& g) {
             g.addRoundedRect(QRectF(0.22, 0.1, 0.56, 0.8), 0.06, 0.06);
             g.moveTo(0.22, 0.32);
             g.cubicTo(0.38, 0.46, 0.62, 0.46, 0.78, 0.32);
             g.addEllipse(QRectF(0.42, 0.4, 0.16, 0.16));
         }},
        {"shield",
         [](QPainterPath& g) {
             g.moveTo(0.5, 0.1);
             g.lineTo(0.84, 0.22);
             g.cubicTo(0.84, 0.6, 0.7, 0.8, 0.5, 0.9);
             g.cubicTo(0.3, 0.8, 0.16, 0.6, 0.16, 0.22);
             // closeSubpath joins the last curve back to the top point, closing the outline before
             // the check mark starts.
             g.closeSubpath();
             g.moveTo(0.36, 0.5);
             g.lineTo(0.47, 0.62);
             g.lineTo(0.66, 0.4);
         }},
        {"gear",
         [](QPainterPath& g) {
             g.addEllipse(QRectF(0.34, 0.34, 0.32, 0.32));
             // Eight teeth, one every 45 degrees, each a radial stroke from 0.26 to 0.4 out from
             // the centre, around a ring of radius 0.16.
             for (int i = 0; i < 8; ++i) {
                 const double a = i * std::numbers::pi / 4;
                 g.moveTo(0.5 + 0.26 * std::cos(a), 0.5 + 0.26 * std::sin(a));
                 g.lineTo(0.5 + 0.4 * std::cos(a), 0.5 + 0.4 * std::sin(a));
             }
         }},
        {"message",
         [](QPainterPath& g) {
             g.addRoundedRect(QRectF(0.1, 0.18, 0.8, 0.56), 0.1, 0.1);
             g.moveTo(0.3, 0.74);
             g.lineTo(0.26, 0.9);
             g.lineTo(0.46, 0.74);
         }},
        {"share",
         [](QPainterPath& g) {
             g.addEllipse(QRectF(0.12, 0.4, 0.2, 0.2));
             g.addEllipse(QRectF(0.68, 0.14, 0.2, 0.2));
             g.addEllipse(QRectF(0.68, 0.66, 0.2, 0.2));
             g.moveTo(0.3, 0.46);
             g.lineTo(0.7, 0.28);
             g.moveTo(0.3, 0.54);
             g.lineTo(0.7, 0.72);
         }},
        {"clock",
         [](QPainterPath& g) {
             g.addEllipse(QRectF(0.1, 0.1, 0.8, 0.8));
             g.moveTo(0.5, 0.26);
             g.lineTo(0.5, 0.5);
             g.lineTo(0.68, 0.6);
         }},
        {"transfer-in",
         [](QPainterPath& g) {
             g.addEllipse(QRectF(0.1, 0.1, 0.8, 0.8));
             g.moveTo(0.5, 0.28);
             g.lineTo(0.5, 0.7);
             g.moveTo(0.34, 0.54);
             g.lineTo(0.5, 0.7);
             g.lineTo(0.66, 0.54);
         }},
        {"arrow-down",  // a timeline's step to the next stage
         [](QPainterPath& g) {
             g.moveTo(0.5, 0.1);
             g.lineTo(0.5, 0.9);
             g.moveTo(0.3, 0.7);
             g.lineTo(0.5, 0.9);
             g.lineTo(0.7, 0.7);
         }},
        {"arrow-down-left",  // a timeline's branch to the left
         [](QPainterPath& g) {
             // The diagonal runs from upper right to lower left, and the head's two strokes meet
             // at its lower end.
             g.moveTo(0.8, 0.1);
             g.lineTo(0.2, 0.9);
             g.moveTo(0.2, 0.62);
             g.lineTo(0.2, 0.9);
             g.lineTo(0.46, 0.86);
         }},
        {"arrow-down-right",  // a timeline's branch to the right
         [](QPainterPath& g) {
             g.moveTo(0.2, 0.1);
             g.lineTo(0.8, 0.9);
             g.moveTo(0.8, 0.62);
             g.lineTo(0.8, 0.9);
             g.lineTo(0.54, 0.86);
         }},
        {"transfer-out",
         [](QPainterPath& g) {
             g.addEllipse(QRectF(0.1, 0.1, 0.8, 0.8));
             g.moveTo(0.5, 0.72);
             g.lineTo(0.5, 0.3);
             g.moveTo(0.34, 0.46);
             g.lineTo(0.5, 0.3);
             g.lineTo(0.66, 0.46);
         }},
        {"document",
         [](QPainterPath& g) {
             g.addRoundedRect(QRectF(0.2, 0.1, 0.6, 0.8), 0.06, 0.06);
             g.moveTo(0.32, 0.34);
             g.lineTo(0.68, 0.34);
             g.moveTo(0.32, 0.5);
             g.lineTo(0.68, 0.5);
             g.moveTo(0.32, 0.66);
             g.lineTo(0.56, 0.66);
         }},
        {"wifi-off",
         [](QPainterPath& g) {
             g.moveTo(0.14, 0.42);
             g.cubicTo(0.34, 0.22, 0.66, 0.22, 0.86, 0.42);
             g.moveTo(0.28, 0.56);
             g.cubicTo(0.42, 0.44, 0.58, 0.44, 0.72, 0.56);
             // The dot is a small stroked circle under the arcs, and the diagonal drawn last
             // crosses everything.
             g.addEllipse(QRectF(0.45, 0.68, 0.1, 0.1));
             g.moveTo(0.16, 0.16);
             g.lineTo(0.84, 0.84);
         }},
    };
    return table;
}

void drawIcon(QPainter& p, ValueRef recipe, const QRectF& box) {
    const auto found = glyphs().find(recipe["glyph"].stringValue());
    // An unknown or missing glyph name leaves the image transparent.
    if (found == glyphs().end()) return;
    QPainterPath unit;
    found->second(unit);
    const double side = std::min(box.width(), box.height());
    QTransform toBox;
    // The transform maps the unit box onto the largest square centred in the box. For example, a
    // 40x30 box gives a 30-point square starting at x 5.
    toBox.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    toBox.scale(side, side);
    // The pen is one thirteenth of the square's side, but at least 1 point wide. For example, a
    // 26-point side gives a 2-point pen.
    QPen pen(colorOf(recipe, "color", QColor(142, 142, 147)), std::max(1.0, side / 13));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(toBox.map(unit));
}

void drawLogo(QPainter& p, ValueRef recipe, const QRectF& box) {
    const QColor blue = colorOf(recipe, "color", QColor(48, 125, 201));
    const double h = box.height();
    // A whale's back and tail over a wave, in a disc.
    const QRectF disc(box.x(), box.y() + h * 0.05, h * 0.9, h * 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawEllipse(disc);
    QPainterPath whale;
    const double s = disc.width();
    const double x = disc.x(), y = disc.y();
    whale.moveTo(x + s * 0.18, y + s * 0.6);
    whale.cubicTo(x + s * 0.22, y + s * 0.3, x + s * 0.62, y + s * 0.26, x + s * 0.72, y + s * 0.52);
    whale.lineTo(x + s * 0.86, y + s * 0.36);
    whale.lineTo(x + s * 0.84, y + s * 0.64);
    // The last curve returns to the starting point, closing the shape that is then filled in
    // white.
    whale.cubicTo(x + s * 0.6, y + s * 0.74, x + s * 0.3, y + s * 0.74, x + s * 0.18, y + s * 0.6);
    p.setBrush(Qt::white);
    p.drawPath(whale);
    p.setBrush(blue);
    p.drawEllipse(QRectF(x + s * 0.32, y + s * 0.48, s * 0.06, s * 0.06));
    // The name takes the width to the right of the disc, after a gap of 12% of the height.
    const QRectF textBox(disc.right() + h * 0.12, box.y(), box.right() - disc.right() - h * 0.12, h);
    QString name = textOf(recipe, "text");
    // A fixed default name is used when the recipe gives no text.
    if (name.isEmpty()) name = QStringLiteral("鲸鲸理财");
    centredText(p, name, textBox, h * 0.42, true, colorOf(recipe, "textColor", blue));
}

}  // namespace

// Stops spread along a line, the first `reached` of them (and the line up to the last of
// those) in "color", the rest in "color2".
void drawSteps(QPainter& p, ValueRef recipe, const QRectF& box, const QColor& color) {
    // Forcing at least two stops keeps the gap division below from dividing by zero. reached is
    // clamped to 0..count.
    const int count = std::max<int>(2, int(recipe["count"].integerValue()));
    const int reached = std::clamp<int>(int(recipe["reached"].integerValue()), 0, count);
    const QColor rest = colorOf(recipe, "color2", QColor(199, 199, 204));
    // The stop radius is a quarter of the height, but never more than 6 points.
    const double radius = std::min(box.height() * 0.25, 6.0);
    // Stops sit at the centres of count equal columns: the first is half a column in, and the rest
    // follow one column apart. For example, a width of 300 with 3 stops puts them at 50, 150 and
    // 250.
    const double left = box.width() / (2.0 * count);
    const double gap = (box.width() - 2 * left) / (count - 1);
    const double y = box.center().y();
    // reachedX is the centre of the last reached stop, or of the first stop when none has been
    // reached.
    const double reachedX = reached > 0 ? left + gap * (reached - 1) : left;
    p.setPen(QPen(rest, 2));
    // The rest-colour line runs from there to the last stop. The main-colour line back to the
    // first stop is drawn only when at least two stops are reached, because a single stop has no
    // line behind it.
    p.drawLine(QPointF(reachedX, y), QPointF(box.width() - left, y));
    if (reached > 1) {
        p.setPen(QPen(color, 2));
        p.drawLine(QPointF(left, y), QPointF(reachedX, y));
    }
    p.setPen(Qt::NoPen);
    for (int stop = 0; stop < count; ++stop) {
        // Stops with an index below reached take the main colour. For example, reaching 2 of 4
        // stops colours stops 0 and 1.
        p.setBrush(stop < reached ? color : rest);
        p.drawEllipse(QPointF(left + gap * stop, y), radius, radius);
    }
}

namespace {

// A card of a gradient from "color" to "color2" with a light stub of "panel" across its left
// "stub" share, parted from the rest by a dashed line: a screen lays its own (often red) figure
// on the stub, its light texts on the card.
void drawTicket(QPainter& p, ValueRef recipe, const QRectF& box, const QColor& color) {
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, color);
    // Without color2, both ends of the gradient use the same colour, which gives a flat fill.
    gradient.setColorAt(1, colorOf(recipe, "color2", color));
    p.fillRect(box, gradient);
    // The stub's share of the width is clamped to 0..1. For example, 0.3 of a 300-point card gives
    // a 90-point stub.
    const double share = std::clamp(recipe["stub"].doubleValue(), 0.0, 1.0);
    const double edge = box.width() * share;
    p.fillRect(QRectF(0, 0, edge, box.height()), colorOf(recipe, "panel", Qt::white));
    QPen dashes(color, 1.5, Qt::DashLine);
    p.setPen(dashes);
    // The dashed divider stops 4 points short of the top and bottom edges.
    p.drawLine(QPointF(edge, 4), QPointF(edge, box.height() - 4));
}

}  // namespace

QImage ImageArt::draw(const Value& value, platform::Size size, double scale) {
    const ValueRef recipe(value);
    const std::string kind = recipe["draw"].stringValue();
    static const char* const kinds[] = {"fill", "mark", "icon", "tag",   "button", "frame",
                                        "line", "logo", "page", "steps", "ticket"};
    // An unknown kind returns a null QImage before any pixels are allocated.
    if (std::find(std::begin(kinds), std::end(kinds), kind) == std::end(kinds)) return {};
    // Pixel sizes round to the nearest whole pixel and are at least 1. For example, 20.2 points at
    // scale 2 gives 40 pixels.
    const int w = std::max(1, int(std::lround(size.width * scale)));
    const int h = std::max(1, int(std::lround(size.height * scale)));
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The same 72 dpi as the metrics device, so the font sizes centredText measures against this
    // image match the sizes painted.
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Scaling once here lets every kind below draw in points within box.
    p.scale(scale, scale);
    const QRectF box(0, 0, size.width, size.height);
    const QColor color = colorOf(recipe, "color", QColor(48, 125, 201));

    if (kind == "fill") {
        // Only a present color2 turns the fill into a top-to-bottom gradient.
        if (has(recipe, "color2")) {
            QLinearGradient gradient(box.topLeft(), box.bottomLeft());
            gradient.setColorAt(0, color);
            gradient.setColorAt(1, colorOf(recipe, "color2", color));
            p.fillRect(box, gradient);
        } else {
            p.fillRect(box, color);
        }
        if (has(recipe, "foot")) {
            // The foot band covers the bottom 14% of the image.
            const double top = box.height() * 0.86;
            p.fillRect(QRectF(0, top, box.width(), box.height() - top), colorOf(recipe, "foot", Qt::white));
        }
    } else if (kind == "mark") {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        const QRectF inner = box.adjusted(0.5, 0.5, -0.5, -0.5);
        // Any shape other than rounded draws the largest circle centred in the box.
        if (recipe["shape"].stringValue() == "rounded") {
            p.drawRoundedRect(inner, inner.height() * 0.22, inner.height() * 0.22);
        } else {
            const double side = std::min(inner.width(), inner.height());
            p.drawEllipse(QRectF(inner.center().x() - side / 2, inner.center().y() - side / 2, side, side));
        }
        // The text gets the middle 70% of the width, and starts at half the height in points
        // before shrinking to fit.
        centredText(p, textOf(recipe, "text"), box.adjusted(box.width() * 0.15, 0, -box.width() * 0.15, 0),
                    box.height() * 0.5, true, Qt::white);
    } else if (kind == "icon") {
        drawIcon(p, recipe, box);
    } else if (kind == "tag") {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRoundedRect(box, box.height() * 0.25, box.height() * 0.25);
        // The text is inset 2 points on each side and sized up to 62% of the height. It is white
        // unless textColor is set.
        centredText(p, textOf(recipe, "text"), box.adjusted(2, 0, -2, 0), box.height() * 0.62, false,
                    colorOf(recipe, "textColor", Qt::white));
    } else if (kind == "button") {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRoundedRect(box, 5, 5);
    } else if (kind == "frame") {
        p.setPen(QPen(color, 1));
        // The outline is inset half a point so the 1-point stroke stays inside the image. The
        // interior is filled only when fill is given.
        p.setBrush(has(recipe, "fill") ? QBrush(colorOf(recipe, "fill", Qt::white)) : QBrush(Qt::NoBrush));
        p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    } else if (kind == "line") {
        // A 1-point rule runs along the bottom edge of the image.
        p.fillRect(QRectF(0, box.height() - 1, box.width(), 1), color);
    } else if (kind == "logo") {
        drawLogo(p, recipe, box);
    } else if (kind == "steps") {
        drawSteps(p, recipe, box, color);
    } else if (kind == "ticket") {
        drawTicket(p, recipe, box, color);
    } else if (kind == "page") {
        QLinearGradient gradient(box.topLeft(), box.bottomLeft());
        gradient.setColorAt(0, color);
        // Without color2, the page fades to a darker shade of its own colour.
        gradient.setColorAt(1, colorOf(recipe, "color2", color.darker(140)));
        p.fillRect(box, gradient);
        // The title box starts at 30% of the height, 20 points in from each side. The subtitle box
        // sits 64 points below it.
        centredText(p, textOf(recipe, "text"), QRectF(20, box.height() * 0.3, box.width() - 40, 60), 34, true,
                    Qt::white);
        centredText(p, textOf(recipe, "subtitle"), QRectF(20, box.height() * 0.3 + 64, box.width() - 40, 30),
                    17, false, QColor(255, 255, 255, 220));
        if (has(recipe, "panel")) {
            // A light card across the lower part, where a screen lays its own (often red) text.
            p.setPen(Qt::NoPen);
            p.setBrush(colorOf(recipe, "panel", Qt::white));
            // The panel spans 88% of the width, centred, and runs from 72% to 98% of the height.
            const QRectF panel(box.width() * 0.06, box.height() * 0.72, box.width() * 0.88,
                               box.height() * 0.26);
            p.drawRoundedRect(panel, 8, 8);
        }
    }
    return image;
}

}  // namespace render

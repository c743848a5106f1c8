/*
 * Inline converters from the platform's colour, rectangle, point, affine transform and UTF-8
 * string types to the Qt types that QPainter takes.
 */
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <string>

#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/Geometry.h"

namespace render {

inline QColor qtColor(const platform::Color& c) {
    return QColor::fromRgbF(float(c.redComponent()), float(c.greenComponent()), float(c.blueComponent()),
                            float(c.alpha()));
}
// The given alpha multiplies the colour's own: an extraAlpha of 0.5 on a colour of alpha 0.8 gives
// 0.4.
inline QColor qtColor(const platform::Color& c, double extraAlpha) {
    return qtColor(c.withAlpha(c.alpha() * extraAlpha));
}
inline QRectF qtRect(const platform::Rect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}
inline QPointF qtPoint(platform::Point p) {
    return {p.x, p.y};
}
inline QTransform qtTransform(const platform::AffineTransform& t) {
    return {t.a, t.b, t.c, t.d, t.tx, t.ty};
}
inline QString qtString(const std::string& text) {
    // Passing the byte count makes Qt read exactly text.size() bytes instead of stopping at a null
    // byte.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace render

/*
 * Implements the rectangle set operations and the affine transform arithmetic, plus text output
 * for each geometry type. The rectangle tests go through minX, maxX, minY and maxY, so a negative
 * width or height is treated as its standardized form. An empty rectangle is never contained,
 * never intersects and adds nothing to a union.
 */
#include "Platform/UIKit/Geometry.h"

#include <algorithm>

namespace platform {

bool Rect::contains(const Rect& other) const {
    // An empty rectangle is not contained even when it lies inside this one.
    if (other.isEmpty()) return false;
    return other.minX() >= minX() && other.maxX() <= maxX() && other.minY() >= minY() &&
           other.maxY() <= maxY();
}

bool Rect::intersects(const Rect& other) const {
    // The comparisons are strict, so rectangles that only touch share no area: {0,0,10,10} and
    // {10,0,5,5} do not intersect.
    return !isEmpty() && !other.isEmpty() && minX() < other.maxX() && other.minX() < maxX() &&
           minY() < other.maxY() && other.minY() < maxY();
}

Rect Rect::intersection(const Rect& other) const {
    if (!intersects(other)) return {};
    const double left = std::max(minX(), other.minX());
    const double top = std::max(minY(), other.minY());
    const double right = std::min(maxX(), other.maxX());
    const double bottom = std::min(maxY(), other.maxY());
    // Example: {0,0,10,10} and {5,5,10,10} give left 5, top 5, right 10 and bottom 10, so
    // {5,5,5,5}.
    return {left, top, right - left, bottom - top};
}

Rect Rect::unionWith(const Rect& other) const {
    if (isEmpty()) return other.standardized();
    if (other.isEmpty()) return standardized();
    const double left = std::min(minX(), other.minX());
    const double top = std::min(minY(), other.minY());
    const double right = std::max(maxX(), other.maxX());
    const double bottom = std::max(maxY(), other.maxY());
    return {left, top, right - left, bottom - top};
}

Rect Rect::inset(const EdgeInsets& e) const {
    return {origin.x + e.left, origin.y + e.top, size.width - e.left - e.right,
            size.height - e.top - e.bottom};
}

AffineTransform AffineTransform::rotation(double radians) {
    const double cs = std::cos(radians), sn = std::sin(radians);
    // With x' = a·x + c·y + tx, the point (1,0) maps to (cos, sin).
    return {cs, sn, -sn, cs, 0, 0};
}

AffineTransform AffineTransform::concat(const AffineTransform& t) const {
    // This transform is applied first and t second: scale(2,2).concat(translation(5,0)) maps (1,0)
    // to (2,0) and then to (7,0).
    return {a * t.a + b * t.c, a * t.b + b * t.d,          c * t.a + d * t.c,
            c * t.b + d * t.d, tx * t.a + ty * t.c + t.tx, tx * t.b + ty * t.d + t.ty};
}

AffineTransform AffineTransform::inverted() const {
    const double det = a * d - b * c;
    if (det == 0) return *this;
    // Example: scale(2,4) gives scale(0.5,0.25); translation(3,1) has determinant 1, so tx = 0·1 −
    // 1·3 = −3 and ty = 0·3 − 1·1 = −1.
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Rect AffineTransform::apply(const Rect& r) const {
    // All four corners are mapped because a rotation or a negative scale can move any corner to an
    // extreme.
    const Point corners[] = {apply(Point{r.minX(), r.minY()}), apply(Point{r.maxX(), r.minY()}),
                             apply(Point{r.minX(), r.maxY()}), apply(Point{r.maxX(), r.maxY()})};
    double left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const auto& p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

std::ostream& operator<<(std::ostream& out, const Point& p) {
    return out << "(" << p.x << ", " << p.y << ")";
}
std::ostream& operator<<(std::ostream& out, const Size& s) {
    return out << "(" << s.width << " x " << s.height << ")";
}
std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}
std::ostream& operator<<(std::ostream& out, const EdgeInsets& e) {
    // Printed as top, left, bottom, right, the order of the struct's fields.
    return out << "{" << e.top << ", " << e.left << ", " << e.bottom << ", " << e.right << "}";
}
std::ostream& operator<<(std::ostream& out, const AffineTransform& t) {
    return out << "[" << t.a << " " << t.b << " " << t.c << " " << t.d << " " << t.tx << " " << t.ty << "]";
}

}  // namespace platform

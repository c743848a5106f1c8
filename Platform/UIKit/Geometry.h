#pragma once

#include <cmath>
#include <ostream>

namespace platform {

// Geometry in points, with the origin at the top left and y growing downwards.

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct EdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;

    bool operator==(const EdgeInsets&) const = default;
};

struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(double x, double y, double width, double height) : origin{x, y}, size{width, height} {}
    constexpr Rect(Point o, Size s) : origin(o), size(s) {}

    bool operator==(const Rect&) const = default;

    double x() const { return origin.x; }
    double y() const { return origin.y; }
    double width() const { return size.width; }
    double height() const { return size.height; }

    // Edges of the standardized rectangle (a negative width or height counts from the other side).
    double minX() const { return std::fmin(origin.x, origin.x + size.width); }
    double maxX() const { return std::fmax(origin.x, origin.x + size.width); }
    double minY() const { return std::fmin(origin.y, origin.y + size.height); }
    double maxY() const { return std::fmax(origin.y, origin.y + size.height); }
    double midX() const { return origin.x + size.width / 2; }
    double midY() const { return origin.y + size.height / 2; }
    Point center() const { return {midX(), midY()}; }

    // True when the width or the height is zero (or negative after standardizing: never).
    bool isEmpty() const { return size.width == 0 || size.height == 0; }
    // Half-open, as the platform does: the left and top edges are inside, the right and bottom not.
    bool contains(Point p) const { return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY(); }
    bool contains(const Rect& other) const;
    bool intersects(const Rect& other) const;

    Rect standardized() const { return {minX(), minY(), maxX() - minX(), maxY() - minY()}; }
    // The shared part; an empty rectangle at the origin when they do not meet.
    Rect intersection(const Rect& other) const;
    // The smallest rectangle holding both; an empty rectangle does not count.
    Rect unionWith(const Rect& other) const;
    // Shrinks by dx on the left and right and dy on the top and bottom (negative values grow it).
    Rect insetBy(double dx, double dy) const {
        return {origin.x + dx, origin.y + dy, size.width - 2 * dx, size.height - 2 * dy};
    }
    Rect inset(const EdgeInsets& insets) const;
    Rect offsetBy(double dx, double dy) const {
        return {origin.x + dx, origin.y + dy, size.width, size.height};
    }
};

// A 2-D affine transform, as the platform's views use it: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
// Screens use scales and translations; a rotation is kept for completeness of the record.
struct AffineTransform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    bool operator==(const AffineTransform&) const = default;

    static AffineTransform identity() { return {}; }
    static AffineTransform scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static AffineTransform translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static AffineTransform rotation(double radians);

    bool isIdentity() const { return *this == AffineTransform{}; }
    // This transform followed by `then`.
    AffineTransform concat(const AffineTransform& then) const;
    // The inverse; nothing sensible exists for a singular transform (a scale of 0), so it is
    // returned unchanged and `invertible()` tells the caller.
    AffineTransform inverted() const;
    bool invertible() const { return a * d - b * c != 0; }

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Size applyToSize(Size s) const { return {a * s.width + c * s.height, b * s.width + d * s.height}; }
    // The bounding box of the transformed rectangle.
    Rect apply(const Rect& r) const;
};

std::ostream& operator<<(std::ostream& out, const Point& p);
std::ostream& operator<<(std::ostream& out, const Size& s);
std::ostream& operator<<(std::ostream& out, const Rect& r);
std::ostream& operator<<(std::ostream& out, const EdgeInsets& e);
std::ostream& operator<<(std::ostream& out, const AffineTransform& t);

}  // namespace platform

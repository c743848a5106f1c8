#pragma once

#include <vector>

#include "Platform/UIKit/Geometry.h"

namespace platform {

// A drawing path, as the platform's bezier paths and graphics contexts build them.
// Angles are in radians, 0 pointing right; `clockwise` means clockwise as seen on the screen
// (y grows downwards), so an arc from -pi/2 clockwise starts at 12 o'clock and runs through 3.
struct PathElement {
    enum class Kind { MoveTo, LineTo, Arc, Rect, RoundedRect, Ellipse, Close };

    Kind kind = Kind::MoveTo;
    Point point;        // MoveTo, LineTo
    Point center;       // Arc
    double radius = 0;  // Arc; the corner radius of RoundedRect
    double startAngle = 0;
    double endAngle = 0;
    bool clockwise = true;
    Rect rect;  // Rect, RoundedRect, Ellipse

    bool operator==(const PathElement&) const = default;
};

class Path {
public:
    Path() = default;
    static Path rect(const Rect& r);
    static Path roundedRect(const Rect& r, double cornerRadius);
    static Path ellipse(const Rect& r);
    static Path arc(Point center, double radius, double startAngle, double endAngle, bool clockwise);

    // An arc starts with a line from the current point to its start, as on the platform.
    void moveTo(Point p);
    void lineTo(Point p);
    void addArc(Point center, double radius, double startAngle, double endAngle, bool clockwise);
    void addRect(const Rect& r);
    void addRoundedRect(const Rect& r, double cornerRadius);
    void addEllipse(const Rect& r);
    void close();
    void append(const Path& other);

    bool isEmpty() const { return elements_.empty(); }
    const std::vector<PathElement>& elements() const { return elements_; }
    // The point the next line would start from.
    Point currentPoint() const { return current_; }

    bool operator==(const Path& other) const { return elements_ == other.elements_; }

private:
    std::vector<PathElement> elements_;
    Point current_;
    Point subpathStart_;
};

}  // namespace platform

/*
 * Records drawing calls as a list of PathElement values while tracking the current point and the
 * start of the current subpath, so close() can return to that start and currentPoint() can tell
 * where the next line begins. The static makers build a one-element path. append() joins element
 * lists and takes over the other path's points.
 */
#include "Platform/UIKit/Path.h"

#include <cmath>

namespace platform {

Path Path::rect(const Rect& r) {
    Path p;
    p.addRect(r);
    return p;
}

Path Path::roundedRect(const Rect& r, double cornerRadius) {
    Path p;
    p.addRoundedRect(r, cornerRadius);
    return p;
}

Path Path::ellipse(const Rect& r) {
    Path p;
    p.addEllipse(r);
    return p;
}

Path Path::arc(Point center, double radius, double startAngle, double endAngle, bool clockwise) {
    Path p;
    p.addArc(center, radius, startAngle, endAngle, clockwise);
    return p;
}

void Path::moveTo(Point p) {
    PathElement e;
    e.kind = PathElement::Kind::MoveTo;
    e.point = p;
    elements_.push_back(e);
    // A move opens a new subpath, so both points go to p.
    current_ = subpathStart_ = p;
}

void Path::lineTo(Point p) {
    PathElement e;
    e.kind = PathElement::Kind::LineTo;
    e.point = p;
    elements_.push_back(e);
    current_ = p;
}

void Path::addArc(Point center, double radius, double startAngle, double endAngle, bool clockwise) {
    PathElement e;
    e.kind = PathElement::Kind::Arc;
    e.center = center;
    e.radius = radius;
    e.startAngle = startAngle;
    e.endAngle = endAngle;
    e.clockwise = clockwise;
    // Only an arc that opens the path sets the subpath start, to its start point; after other
    // elements the arc joins the current subpath.
    const bool starts = elements_.empty();
    elements_.push_back(e);
    // The current point is the arc's end point: centre (10,10), radius 5 and end angle 0 give
    // (15,10).
    current_ = {center.x + radius * std::cos(endAngle), center.y + radius * std::sin(endAngle)};
    if (starts)
        subpathStart_ = {center.x + radius * std::cos(startAngle), center.y + radius * std::sin(startAngle)};
}

void Path::addRect(const Rect& r) {
    PathElement e;
    e.kind = PathElement::Kind::Rect;
    e.rect = r;
    elements_.push_back(e);
    // Rect and rounded rect leave both points at the origin; an ellipse leaves them at its right
    // middle (maxX, midY).
    current_ = subpathStart_ = r.origin;
}

void Path::addRoundedRect(const Rect& r, double cornerRadius) {
    PathElement e;
    e.kind = PathElement::Kind::RoundedRect;
    e.rect = r;
    e.radius = cornerRadius;
    elements_.push_back(e);
    current_ = subpathStart_ = r.origin;
}

void Path::addEllipse(const Rect& r) {
    PathElement e;
    e.kind = PathElement::Kind::Ellipse;
    e.rect = r;
    elements_.push_back(e);
    current_ = subpathStart_ = {r.maxX(), r.midY()};
}

void Path::close() {
    PathElement e;
    e.kind = PathElement::Kind::Close;
    elements_.push_back(e);
    // Closing puts the current point back at the subpath start.
    current_ = subpathStart_;
}

void Path::append(const Path& other) {
    elements_.insert(elements_.end(), other.elements_.begin(), other.elements_.end());
    // Appending an empty path leaves both points as they were.
    if (!other.elements_.empty()) {
        current_ = other.current_;
        subpathStart_ = other.subpathStart_;
    }
}

}  // namespace platform

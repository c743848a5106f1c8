#include "Platform/UIKit/LabelFitting.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/View.h"

namespace platform {

namespace {

// The gap a widened text keeps from what is beside it and from its superview's edges.
constexpr double kNeighbourGap = 2;

bool shows(const View& view) {
    return !view.isHidden() && view.alpha() >= 0.01;
}

// The smallest factor the label may draw its font at: 0 (the default) lets it keep its font.
double minimumScale(const Label& label) {
    const double factor = label.minimumScaleFactor();
    return factor > 0 ? std::min(factor, 1.0) : 1.0;
}

TextAlignment alignmentOf(const Label& label, const AttributedString& text) {
    if (text.string().empty()) return label.textAlignment();
    return text.attributesAt(0).alignment.value_or(label.textAlignment());
}

// Where `width` of text stands in a box from `minX` to `maxX` by the alignment.
double placed(TextAlignment alignment, double minX, double maxX, double width) {
    if (alignment == TextAlignment::Center) return (minX + maxX - width) / 2;
    if (alignment == TextAlignment::Right) return maxX - width;
    return minX;
}

// What a sibling takes of the superview (in its coordinates): a label its text, at its own font
// in its own frame (a "￥" centred in a frame that reaches under a figure leaves the rest of that
// frame free), any other view its frame.
std::optional<Rect> taken(const View& sibling) {
    const auto* label = dynamic_cast<const Label*>(&sibling);
    if (!label) return sibling.frame();
    if (label->text().empty()) return std::nullopt;
    const Rect frame = label->frame();
    TextLayoutOptions options;
    options.maxWidth = frame.width();
    options.numberOfLines = label->numberOfLines();
    options.lineBreakMode = label->lineBreakMode();
    const Size size = TextMeasurer::current().layout(label->attributedText(), label->font(), options).size;
    const double width = std::min(size.width, frame.width());
    const double x = placed(alignmentOf(*label, label->attributedText()), frame.minX(), frame.maxX(), width);
    return Rect{x, frame.midY() - size.height / 2, width, size.height};
}

// Whether a sibling label may take room beyond its own frame: it widens, and its one line is
// wider than its frame at its font.
bool mayWiden(const View& sibling) {
    const auto* label = dynamic_cast<const Label*>(&sibling);
    if (!label || !label->widensIntoFreeSpace() || label->numberOfLines() != 1 || label->text().empty())
        return false;
    const TextLayout natural = TextMeasurer::current().layout(label->attributedText(), label->font(), {});
    return natural.size.width > label->frame().width();
}

// The stretch of the superview, left to right, that the label's text may take (in the label's
// coordinates): `own` within its bounds, short of what its neighbours take of them, and `room`
// beyond them up to the nearest showing sibling beside it on either side (one that shares some
// of its height), or up to the superview's edges. A sibling that lies across the label's middle
// (the card or background it is drawn on) is not beside it. Of the room between the label and a
// neighbour that may widen too, each takes its half, so that the two never widen over each other.
struct Stretch {
    double ownMinX, ownMaxX, roomMinX, roomMaxX;
};

Stretch freeStretch(const Label& label) {
    const Rect frame = label.frame();
    const Rect bounds = label.bounds();
    const auto toLabel = [&](double x) { return bounds.minX() + (x - frame.minX()); };
    const auto parent = label.superview();
    if (!parent) return {bounds.minX(), bounds.maxX(), bounds.minX(), bounds.maxX()};
    double left = -std::numeric_limits<double>::infinity();
    double right = std::numeric_limits<double>::infinity();
    for (const auto& sibling : parent->subviews()) {
        if (sibling.get() == &label || !shows(*sibling)) continue;
        const auto other = taken(*sibling);
        if (!other || other->maxY() <= frame.minY() || other->minY() >= frame.maxY()) continue;
        const bool shared = mayWiden(*sibling);
        if (other->minX() >= frame.midX()) {
            const double half = (frame.maxX() + sibling->frame().minX() + kNeighbourGap) / 2;
            right = std::min(right, (shared ? std::min(other->minX(), half) : other->minX()) - kNeighbourGap);
        } else if (other->maxX() <= frame.midX()) {
            const double half = (sibling->frame().maxX() + frame.minX() - kNeighbourGap) / 2;
            left = std::max(left, (shared ? std::max(other->maxX(), half) : other->maxX()) + kNeighbourGap);
        }
    }
    const double ownMinX = std::clamp(left, frame.minX(), frame.midX());
    const double ownMaxX = std::clamp(right, frame.midX(), frame.maxX());
    const double roomMinX = std::min(ownMinX, std::max(left, parent->bounds().minX() + kNeighbourGap));
    const double roomMaxX = std::max(ownMaxX, std::min(right, parent->bounds().maxX() - kNeighbourGap));
    return {toLabel(ownMinX), toLabel(ownMaxX), toLabel(roomMinX), toLabel(roomMaxX)};
}

}  // namespace

FittedText fitText(const Label& label) {
    const Rect bounds = label.bounds();
    FittedText fitted;
    fitted.box = bounds;
    const AttributedString text = label.attributedText();
    const TextMeasurer& measurer = TextMeasurer::current();
    TextLayoutOptions options;
    options.maxWidth = bounds.width();
    options.numberOfLines = label.numberOfLines();
    options.lineBreakMode = label.lineBreakMode();

    const bool oneLine = label.numberOfLines() == 1 && bounds.width() > 0 && !text.string().empty();
    if (oneLine && (label.adjustsFontSizeToFitWidth() || label.widensIntoFreeSpace())) {
        const TextAlignment alignment = alignmentOf(label, text);
        TextLayoutOptions natural = options;
        natural.maxWidth = 0;
        const double needed = measurer.layout(text, label.font(), natural).size.width;
        // A widening label keeps its text clear of what its neighbours show inside its bounds
        // too: where its text would reach theirs, it fits the text into the part they leave.
        std::optional<Stretch> stretch;
        if (label.widensIntoFreeSpace()) {
            stretch = freeStretch(label);
            const double x = placed(alignment, bounds.minX(), bounds.maxX(), needed);
            const bool clear =
                needed <= bounds.width() && x >= stretch->ownMinX && x + needed <= stretch->ownMaxX;
            if (!clear)
                fitted.box = {stretch->ownMinX, bounds.minY(), stretch->ownMaxX - stretch->ownMinX,
                              bounds.height()};
        }
        const double own = fitted.box.width();
        if (needed > own) {
            const double floor = label.adjustsFontSizeToFitWidth() ? minimumScale(label) : 1.0;
            fitted.scale = std::max(floor, own / needed);
            const double width = needed * fitted.scale;
            if (stretch && width > own) {
                const double w = std::min(width, stretch->roomMaxX - stretch->roomMinX);
                const double x = std::clamp(placed(alignment, fitted.box.minX(), fitted.box.maxX(), w),
                                            stretch->roomMinX, stretch->roomMaxX - w);
                fitted.box = {x, bounds.minY(), w, bounds.height()};
            }
        }
        options.maxWidth = fitted.box.width() / fitted.scale;
    }
    fitted.layout = measurer.layout(text, label.font(), options);
    return fitted;
}

}  // namespace platform

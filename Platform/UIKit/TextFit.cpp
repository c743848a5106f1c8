#include "Platform/UIKit/TextFit.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/LabelFitting.h"
#include "Platform/UIKit/TextMeasurer.h"
#include "Platform/UIKit/View.h"
#include "Platform/UIKit/ViewSearch.h"

namespace platform {

namespace {

// Less than this of a crossing, in points, is antialiasing, not an overlap.
constexpr double kOverlapTolerance = 1;

// The part of `rect` (window points) that the views clipping `view` let show.
Rect visiblePart(const View& view, Rect rect) {
    for (auto ancestor = view.superview(); ancestor; ancestor = ancestor->superview()) {
        if (!ancestor->clipsToBounds()) continue;
        rect = rect.intersection(ancestor->convertRectToView(ancestor->bounds(), nullptr));
    }
    return rect;
}

bool crosses(const Rect& a, const Rect& b) {
    const Rect both = a.intersection(b);
    return both.width() > kOverlapTolerance && both.height() > kOverlapTolerance;
}

}  // namespace

std::optional<Rect> shownTextBox(const Label& label) {
    if (label.text().empty()) return std::nullopt;
    const FittedText shown = fitText(label);
    const TextLayout& layout = shown.layout;
    if (layout.lines.empty()) return std::nullopt;
    const Rect bounds = shown.box;
    const double width = std::min(layout.size.width * shown.scale, bounds.width());
    double x = bounds.minX();
    if (label.textAlignment() == TextAlignment::Center) x += (bounds.width() - width) / 2;
    if (label.textAlignment() == TextAlignment::Right) x += bounds.width() - width;
    const double height = layout.size.height * shown.scale;
    // The letters take the font's size of each line, not the line's leading.
    const double leading =
        std::max(0.0, TextMeasurer::current().lineHeight(label.font()) - label.font().pointSize()) *
        shown.scale;
    const double top = bounds.midY() - height / 2 + leading / 2;
    const Rect box{x, top, width, std::max(0.0, height - leading)};
    return label.convertRectToView(box, nullptr);
}

std::vector<std::string> readingFaults(const Label& label, const View& layer) {
    std::vector<std::string> faults;
    const auto box = shownTextBox(label);
    if (!box) return faults;
    const std::string quoted = "\"" + label.text() + "\"";
    const FittedText shown = fitText(label);
    if (shown.layout.truncated || shown.layout.size.width * shown.scale > shown.box.width() + 0.5) {
        faults.push_back(quoted + " is cut to its label's width (" + std::to_string(int(shown.box.width())) +
                         " points)");
    }
    const double lineHeight = TextMeasurer::current().lineHeight(label.font()) * shown.scale;
    if (shown.layout.lines.size() > 1 &&
        shown.layout.size.height * shown.scale > label.bounds().height() + lineHeight / 2) {
        faults.push_back(quoted + " needs " + std::to_string(shown.layout.lines.size()) +
                         " lines, more than its label's height holds");
    }
    const Rect mine = visiblePart(label, *box);
    for (const auto& view : showingViews(layer)) {
        const auto* other = dynamic_cast<const Label*>(view.get());
        if (!other || other == &label) continue;
        const auto otherBox = shownTextBox(*other);
        if (!otherBox) continue;
        if (crosses(mine, visiblePart(*other, *otherBox)))
            faults.push_back(quoted + " lies over \"" + other->text() + "\"");
    }
    return faults;
}

std::vector<std::string> readingFaults(const View& root, const std::string& text) {
    std::shared_ptr<Label> label;
    for (const auto& view : showingViews(root)) {
        auto candidate = std::dynamic_pointer_cast<Label>(view);
        if (candidate && candidate->text() == text) label = candidate;
    }
    if (!label) return {"no label shows \"" + text + "\""};
    std::shared_ptr<View> layer = label;
    while (layer->superview() && layer->superview().get() != &root) layer = layer->superview();
    return layer == label ? readingFaults(*label, root) : readingFaults(*label, *layer);
}

}  // namespace platform

/*
 * Keeps the segment titles in a vector and the selection as an index, shifting that index on
 * insert and remove so it stays on the same segment. Title attributes are stored per state in a
 * map keyed by the state's value and combined with Normal's on lookup. Hit testing splits the
 * bounds into equal columns. touchUpInside uses that to select the tapped segment and send
 * ValueChanged. Each mutation calls setNeedsDisplay.
 */
#include "Platform/UIKit/SegmentedControl.h"

#include <cmath>

namespace platform {

SegmentedControl::SegmentedControl() = default;

SegmentedControl::SegmentedControl(const Rect& frame) : Control(frame) {}

SegmentedControl::SegmentedControl(std::vector<std::string> items) : titles_(std::move(items)) {}

void SegmentedControl::insertSegment(const std::string& title, size_t index) {
    // Any index past the end clamps to size, which appends.
    index = std::min(index, titles_.size());
    titles_.insert(titles_.begin() + long(index), title);
    // Example: with segment 2 selected, inserting at 1 moves the selection to 3; inserting at 3
    // leaves it at 2.
    if (selected_ != kNoSegment && size_t(selected_) >= index) ++selected_;
    setNeedsDisplay();
}

void SegmentedControl::removeSegment(size_t index) {
    if (index >= titles_.size()) return;
    titles_.erase(titles_.begin() + long(index));
    // Removing the selected segment clears the selection; a later selected segment shifts down by
    // one.
    if (selected_ == int(index)) {
        selected_ = kNoSegment;
    } else if (selected_ > int(index)) {
        --selected_;
    }
    setNeedsDisplay();
}

void SegmentedControl::removeAllSegments() {
    titles_.clear();
    selected_ = kNoSegment;
    setNeedsDisplay();
}

void SegmentedControl::setTitle(const std::string& title, size_t index) {
    if (index >= titles_.size()) return;
    titles_[index] = title;
    setNeedsDisplay();
}

std::string SegmentedControl::titleForSegment(size_t index) const {
    return index < titles_.size() ? titles_[index] : std::string();
}

void SegmentedControl::setSelectedSegmentIndex(int index) {
    selected_ = index >= 0 && size_t(index) < titles_.size() ? index : kNoSegment;
    setNeedsDisplay();
}

void SegmentedControl::setTitleTextAttributes(const TextAttributes& attributes, ControlState state) {
    titleAttributes_[unsigned(state)] = attributes;
    setNeedsDisplay();
}

TextAttributes SegmentedControl::titleTextAttributes(ControlState state) const {
    TextAttributes merged;
    if (auto normal = titleAttributes_.find(unsigned(ControlState::Normal)); normal != titleAttributes_.end())
        merged = normal->second;
    if (auto own = titleAttributes_.find(unsigned(state)); own != titleAttributes_.end())
        merged = merged.mergedWith(own->second);
    return merged;
}

int SegmentedControl::segmentAtPoint(Point point) const {
    if (titles_.empty() || !bounds().contains(point)) return kNoSegment;
    // Example: bounds 300 wide at x 0 with 3 segments give columns 100 wide, so x 250 gives
    // floor(2.5) = 2.
    const double width = bounds().width() / double(titles_.size());
    const int index = int(std::floor((point.x - bounds().x()) / width));
    // Catches an index equal to the count, as from a point exactly on the right edge.
    return index >= 0 && size_t(index) < titles_.size() ? index : kNoSegment;
}

void SegmentedControl::touchUpInside(const Touch& touch) {
    const int index = segmentAtPoint(touch.locationInView(this));
    // A tap on the segment already selected sends nothing.
    if (index == kNoSegment || index == selected_) return;
    // Held so the control outlives any action that removes it.
    const auto keepAlive = sharedSelf<SegmentedControl>();
    setSelectedSegmentIndex(index);
    sendActions(ControlEvent::ValueChanged);
}

}  // namespace platform

#pragma once

#include <map>
#include <string>
#include <vector>

#include "Platform/UIKit/Control.h"
#include "Platform/UIKit/TextStyle.h"

namespace platform {

// A row of equally wide segments with titles, one of them selected. A tap on another segment
// selects it and sends ValueChanged; selecting in code sends nothing.
class SegmentedControl : public Control {
public:
    static constexpr int kNoSegment = -1;

    SegmentedControl();
    explicit SegmentedControl(const Rect& frame);
    explicit SegmentedControl(std::vector<std::string> items);

    size_t numberOfSegments() const { return titles_.size(); }
    // At `index` (past the end: appended). The selection stays on the same segment.
    void insertSegment(const std::string& title, size_t index);
    void removeSegment(size_t index);
    void removeAllSegments();
    void setTitle(const std::string& title, size_t index);
    // Empty for an index past the end.
    std::string titleForSegment(size_t index) const;

    int selectedSegmentIndex() const { return selected_; }
    // An index outside the segments selects none.
    void setSelectedSegmentIndex(int index);

    // Title font and colour per state (Normal, Selected, ...), a state without its own taking Normal's.
    void setTitleTextAttributes(const TextAttributes& attributes, ControlState state);
    TextAttributes titleTextAttributes(ControlState state) const;

    // The segment under a point in the control's coordinates, or kNoSegment.
    int segmentAtPoint(Point point) const;

protected:
    void touchUpInside(const Touch& touch) override;

private:
    std::vector<std::string> titles_;
    int selected_ = kNoSegment;
    std::map<unsigned, TextAttributes> titleAttributes_;
};

}  // namespace platform

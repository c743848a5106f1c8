#pragma once

#include <string>

#include "Platform/UIKit/Label.h"

// A one-line label whose text, when wider than the label, scrolls sideways in a loop: it
// stands still for `pauseInterval`, moves at `scrollRate` points per second until the copy that
// follows `labelSpacing` points behind takes its place, and fades out over `fadeLength` points
// at both ends. A text that fits stands still.
class MarqueeLabel : public platform::Label {
public:
    using Label::Label;

    double labelSpacing() const { return labelSpacing_; }
    void setLabelSpacing(double spacing) { labelSpacing_ = spacing; }
    double pauseInterval() const { return pauseInterval_; }
    void setPauseInterval(double seconds) { pauseInterval_ = seconds; }
    double scrollRate() const { return scrollRate_; }
    void setScrollRate(double pointsPerSecond) { scrollRate_ = pointsPerSecond; }
    double fadeLength() const { return fadeLength_; }
    void setFadeLength(double length) { fadeLength_ = length; }

    // Whether the text is wider than the label, so that it scrolls.
    bool scrolls() const;
    // Seconds of one loop (pause plus the scroll over text width and spacing); 0 when it fits.
    double loopDuration() const;

private:
    double labelSpacing_ = 20;
    double pauseInterval_ = 0;
    double scrollRate_ = 30;
    double fadeLength_ = 0;
};

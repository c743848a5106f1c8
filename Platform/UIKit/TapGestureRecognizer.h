#pragma once

#include "Platform/Foundation/Clock.h"
#include "Platform/UIKit/GestureRecognizer.h"

namespace platform {

// Recognises one or more taps: touches that end near where they began, each following the
// previous one within a short interval.
class TapGestureRecognizer : public GestureRecognizer {
public:
    static constexpr double kAllowableMovement = 10;  // points
    static constexpr Duration kMaximumTapInterval = std::chrono::milliseconds(350);

    using GestureRecognizer::GestureRecognizer;

    int numberOfTapsRequired() const { return tapsRequired_; }
    void setNumberOfTapsRequired(int taps) { tapsRequired_ = taps < 1 ? 1 : taps; }

    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    void touchesCancelled(const Touches& touches) override;

private:
    void failIfMovedAway(const Touches& touches);

    int tapsRequired_ = 1;
    int tapsSoFar_ = 0;
    Duration lastTapEnd_{};
    Point start_;
};

}  // namespace platform

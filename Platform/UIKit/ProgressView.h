/*
 * Declares a view that holds a progress share and optional fill and track tints. The share goes
 * through setProgress, which clamps it, while the tint setters store whatever they are given.
 */
#pragma once

#include <optional>

#include "Platform/UIKit/View.h"

namespace platform {

// A thin bar filled to a share.
class ProgressView : public View {
public:
    ProgressView();
    explicit ProgressView(const Rect& frame);

    double progress() const { return progress_; }
    // Kept within 0 ... 1.
    void setProgress(double progress, bool animated = false);
    const std::optional<Color>& progressTintColor() const { return progressTint_; }
    void setProgressTintColor(std::optional<Color> color) { progressTint_ = std::move(color); }
    const std::optional<Color>& trackTintColor() const { return trackTint_; }
    void setTrackTintColor(std::optional<Color> color) { trackTint_ = std::move(color); }

    Size sizeThatFits(Size size) const override;

private:
    // Starts at 0, and setProgress keeps it within 0 to 1.
    double progress_ = 0;
    // Empty until a tint is set; passing std::nullopt clears it again.
    std::optional<Color> progressTint_;
    std::optional<Color> trackTint_;
};

}  // namespace platform

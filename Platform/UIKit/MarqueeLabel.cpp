/*
 * Runs the marquee through one inner label. Each setter that changes the text's size, place or
 * timing calls restart. restart cancels pending work, sizes the label to the view or to the whole
 * text, and, when the text overflows in a window, schedules a pause and then a pass. The
 * completion of each pass schedules the next pause, through weak references only. A generation
 * counter that restart bumps lets callbacks from an earlier setup find that they are stale and
 * stop.
 */
#include "Platform/UIKit/MarqueeLabel.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace platform {

MarqueeLabel::MarqueeLabel() : MarqueeLabel(Rect{}) {}

MarqueeLabel::MarqueeLabel(const Rect& frame) : View(frame), label_(std::make_shared<Label>()) {
    setClipsToBounds(true);
    setUserInteractionEnabled(false);
    label_->setLineBreakMode(LineBreakMode::Clipping);
    addSubview(label_);
}

MarqueeLabel::~MarqueeLabel() = default;

void MarqueeLabel::setText(std::string text) {
    // Setting an unchanged text returns here, so a pass in progress carries on.
    if (text == label_->text()) return;
    label_->setText(std::move(text));
    restart();
}

void MarqueeLabel::setFont(const Font& font) {
    label_->setFont(font);
    restart();
}

void MarqueeLabel::setTextAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    restart();
}

void MarqueeLabel::setLabelSpacing(double spacing) {
    labelSpacing_ = std::max(spacing, 0.0);
    restart();
}

void MarqueeLabel::setPauseInterval(double seconds) {
    pauseInterval_ = std::max(seconds, 0.0);
    restart();
}

void MarqueeLabel::setScrollSpeed(double pointsPerSecond) {
    scrollSpeed_ = pointsPerSecond;
    restart();
}

double MarqueeLabel::textWidth() const {
    const double unbounded = std::numeric_limits<double>::max();
    return label_->sizeThatFits({unbounded, unbounded}).width;
}

double MarqueeLabel::scrollDuration() const {
    // For a text 260 wide, spacing 20 and speed 30, a pass takes 280 / 30 ≈ 9.33 s.
    return scrollSpeed_ > 0 ? (textWidth() + labelSpacing_) / scrollSpeed_ : 0;
}

void MarqueeLabel::layoutSubviews() {
    // laidOutWidth_ starts at -1, so the first layout always restarts; a change of height alone
    // does not.
    if (bounds().width() != laidOutWidth_) restart();
}

void MarqueeLabel::didMoveToWindow() {
    restart();
}

// Places the text for the current size and starts or stops the passes.
void MarqueeLabel::restart() {
    // Bumped before anything else, so a pending pause or a finishing pass from before turns itself
    // into a no-op.
    ++generation_;
    pause_.invalidate();
    label_->removeAnimation(kScrollAnimation);
    laidOutWidth_ = bounds().width();

    const double width = textWidth();
    const double height = bounds().height();
    const bool fits = width <= bounds().width();
    if (fits) {
        label_->setTextAlignment(alignment_);
        label_->setFrame({0, 0, bounds().width(), height});
    } else {
        label_->setTextAlignment(TextAlignment::Left);
        label_->setFrame({0, 0, width, height});
    }
    // A speed of zero or less, or having no window, leaves the text at rest at the left edge.
    scrolling_ = !fits && scrollSpeed_ > 0 && window() != nullptr;
    if (scrolling_) waitThenScroll(generation_);
}

void MarqueeLabel::waitThenScroll(uint64_t generation) {
    const auto pause = std::chrono::duration_cast<Duration>(std::chrono::duration<double>(pauseInterval_));
    pause_ = RunLoop::main().postAfter(pause, [weak = weakSelf<MarqueeLabel>(), generation] {
        if (const auto self = weak.lock()) self->scrollPass(generation);
    });
}

void MarqueeLabel::scrollPass(uint64_t generation) {
    if (generation != generation_ || !scrolling_) return;
    label_->addAnimation(kScrollAnimation, scrollDuration(), {},
                         [weak = weakSelf<MarqueeLabel>(), generation](bool finished) {
                             const auto self = weak.lock();
                             // Only a pass that ran to its end in the current generation schedules
                             // the next pause.
                             if (self && finished && generation == self->generation_) {
                                 self->waitThenScroll(generation);
                             }
                         });
}

}  // namespace platform

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Foundation/RunLoop.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/View.h"

namespace platform {

// A one-line text that scrolls sideways when it is wider than its view. A text that fits
// stands still where its alignment puts it. A text that does not fit starts at the left edge,
// waits `pauseInterval` seconds, then travels left at `scrollSpeed` points per second until a
// copy following `labelSpacing` points behind it has taken its place, and begins again; the
// edges fade over `fadeLength` points meanwhile.
//
// Each pass is recorded as the keyed animation "marquee" of the text label (its end state is
// its start, so what shows between passes is the text at rest at the left edge). Passes run
// only while the view is in a window and stop when it leaves or dies.
//
//   auto name = std::make_shared<MarqueeLabel>(Rect{20, 10, 200, 30});
//   name->setFont(Font::systemFont(18));
//   name->setLabelSpacing(20);
//   name->setPauseInterval(0.6);
//   name->setScrollSpeed(30);
//   name->setText("鲸鲸宝·稳健理财 6 个月第 12 期");
class MarqueeLabel : public View {
public:
    static constexpr const char* kScrollAnimation = "marquee";

    MarqueeLabel();
    explicit MarqueeLabel(const Rect& frame);
    ~MarqueeLabel() override;

    const std::string& text() const { return label_->text(); }
    void setText(std::string text);
    const Font& font() const { return label_->font(); }
    void setFont(const Font& font);
    const Color& textColor() const { return label_->textColor(); }
    void setTextColor(const Color& color) { label_->setTextColor(color); }
    // Where a text that fits stands.
    TextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(TextAlignment alignment);

    double labelSpacing() const { return labelSpacing_; }
    void setLabelSpacing(double spacing);
    double pauseInterval() const { return pauseInterval_; }
    void setPauseInterval(double seconds);
    double scrollSpeed() const { return scrollSpeed_; }
    void setScrollSpeed(double pointsPerSecond);
    double fadeLength() const { return fadeLength_; }
    void setFadeLength(double length) { fadeLength_ = length; }

    // The width of the whole text in the current font.
    double textWidth() const;
    // Whether the text is too wide and passes are running (or waiting for their pause).
    bool isScrolling() const { return scrolling_; }
    // The seconds one pass takes: (text width + spacing) / speed.
    double scrollDuration() const;
    // The label that shows the text.
    const std::shared_ptr<Label>& label() const { return label_; }

    void layoutSubviews() override;
    void didMoveToWindow() override;

private:
    void restart();
    void waitThenScroll(uint64_t generation);
    void scrollPass(uint64_t generation);

    std::shared_ptr<Label> label_;
    TextAlignment alignment_ = TextAlignment::Natural;
    double labelSpacing_ = 20;
    double pauseInterval_ = 0;
    double scrollSpeed_ = 30;
    double fadeLength_ = 0;
    bool scrolling_ = false;
    // Passes of an earlier text or size end quietly: each restart starts a new generation.
    uint64_t generation_ = 0;
    double laidOutWidth_ = -1;
    ScopedTimer pause_;
};

}  // namespace platform

#pragma once

#include <memory>

#include "Classes/ui/AnimationDelegate.h"
#include "Classes/ui/ShapeLayer.h"
#include "Platform/UIKit/View.h"

// An animated ring: a background circle and an arc whose stroke grows from the value drawn
// last to the new one. Every layout pass that draws a value ends with a stroke animation
// ("processAnimation") whose start and stop reach the delegate, so a screen can chain runs:
//
//   void animationDidStop(const std::string&, bool) override {
//       if (bar->currentProgress() < 1.0) bar->run(bar->currentProgress()); else bar->pause();
//   }
//
// Each layout pass adds 0.000025 to the progress, so a pass always draws a sliver more than
// the value asked for and always animates.
class ProgressBarView : public platform::View {
public:
    static constexpr double kProgressStep = 0.000025;
    static constexpr const char* kAnimationKey = "processAnimation";

    ProgressBarView();
    explicit ProgressBarView(const platform::Rect& frame);

    // While running: sets the progress (limited to 0...1) and asks for a layout pass, which
    // draws and animates. While paused: only resumes; the value is ignored.
    void run(double value);
    // Freezes a running animation.
    void pause();
    // Sets the progress to 0 without redrawing.
    void reset() { currentProgress_ = 0; }
    bool isPaused();

    std::shared_ptr<AnimationDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<AnimationDelegate> delegate) { delegate_ = std::move(delegate); }
    const platform::Color& progressBarColor() const { return progressBarColor_; }
    void setProgressBarColor(const platform::Color& color) { progressBarColor_ = color; }
    const platform::Color& wrapperColor() const { return wrapperColor_; }
    void setWrapperColor(const platform::Color& color);
    double progressBarShadowOpacity() const { return progressBarShadowOpacity_; }
    void setProgressBarShadowOpacity(double opacity) { progressBarShadowOpacity_ = opacity; }
    // Taken once, when the arc is created.
    double progressBarArcWidth() const { return progressBarArcWidth_; }
    void setProgressBarArcWidth(double width) { progressBarArcWidth_ = width; }
    double wrapperArcWidth() const { return wrapperArcWidth_; }
    void setWrapperArcWidth(double width);
    double duration() const { return duration_; }
    void setDuration(double seconds) { duration_ = seconds; }
    double currentProgress() const { return currentProgress_; }
    void setCurrentProgress(double progress) { currentProgress_ = progress; }

    // The arc, created on first use; every access brings its colour and shadow up to date.
    std::shared_ptr<ShapeLayer> shapeLayer();

    void drawRect(platform::GraphicsContext& context, const platform::Rect& rect) override;
    void layoutSubviews() override;

private:
    void refreshShapeLayer();

    std::weak_ptr<AnimationDelegate> delegate_;
    platform::Color progressBarColor_ = platform::Color::white();
    platform::Color wrapperColor_ = platform::Color::white();
    double progressBarShadowOpacity_ = 0.1;
    double progressBarArcWidth_ = 2.0;
    double wrapperArcWidth_ = 1.0;
    double duration_ = 0.5;
    double currentProgress_ = 0.0;
    double lastProgress_ = 0.0;
    std::shared_ptr<ShapeLayer> shapeLayer_;
};

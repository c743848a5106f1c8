#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Platform/Foundation/RunLoop.h"
#include "Platform/UIKit/GraphicsContext.h"
#include "Platform/UIKit/Path.h"
#include "Platform/UIKit/View.h"

// A stroked (and optionally filled) path over its superview, as the rings and charts use it:
// only the part of the path between `strokeStart` and `strokeEnd` (fractions of its length)
// is stroked. It never takes touches. Its frame is the superview's bounds, so the path is in
// the superview's coordinates.
//
// Trimming applies to a path that is one arc (every ring and chart segment is); any other path
// is stroked whole while the stroke covers 0...1, and not at all otherwise.
//
// A stroke animation is recorded in the AnimationLog under its key and shows its end state at
// once; it ends `duration` seconds later on the main run loop, counted only while the speed
// is not 0, so speed 0 freezes it and a later non-zero speed lets it run on.
class ShapeLayer : public platform::View {
public:
    struct StrokeAnimation {
        std::string key;
        double fromValue = 0;
        double toValue = 1;
        double duration = 0;
    };

    ShapeLayer();

    const platform::Path& path() const { return path_; }
    void setPath(platform::Path path);
    const platform::Color& strokeColor() const { return strokeColor_; }
    void setStrokeColor(const platform::Color& color);
    const platform::Color& fillColor() const { return fillColor_; }
    void setFillColor(const platform::Color& color);
    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double width);
    platform::LineJoin lineJoin() const { return lineJoin_; }
    void setLineJoin(platform::LineJoin join);
    platform::LineCap lineCap() const { return lineCap_; }
    void setLineCap(platform::LineCap cap);
    double strokeStart() const { return strokeStart_; }
    void setStrokeStart(double start);
    double strokeEnd() const { return strokeEnd_; }
    void setStrokeEnd(double end);
    // Kept for the renderer; the recorded drawing has no shadows.
    double shadowOpacity() const { return shadowOpacity_; }
    void setShadowOpacity(double opacity) { shadowOpacity_ = opacity; }
    double speed() const { return speed_; }
    void setSpeed(double speed);

    // Starts a stroke animation, replacing one under the same key (whose stop reports false,
    // on the next turn of the run loop). `didStart` runs on the next turn, `didStop` when it
    // ends.
    void addStrokeAnimation(StrokeAnimation animation, std::function<void()> didStart = {},
                            std::function<void(bool finished)> didStop = {});
    // The animation still running (or frozen), if any.
    const std::optional<StrokeAnimation>& runningAnimation() const { return running_; }

    // The part of an arc between two fractions of its sweep; nothing when the path is not one
    // arc or the part is empty.
    static std::optional<platform::PathElement> trimmedArc(const platform::Path& path, double start,
                                                           double end);

    void drawRect(platform::GraphicsContext& context, const platform::Rect& rect) override;

private:
    void schedule(platform::Duration remaining);
    void finish(bool finished);

    platform::Path path_;
    platform::Color strokeColor_ = platform::Color::black();
    platform::Color fillColor_;
    double lineWidth_ = 1;
    platform::LineJoin lineJoin_ = platform::LineJoin::Miter;
    platform::LineCap lineCap_ = platform::LineCap::Butt;
    double strokeStart_ = 0;
    double strokeEnd_ = 1;
    double shadowOpacity_ = 0;
    double speed_ = 1;

    std::optional<StrokeAnimation> running_;
    std::function<void(bool)> didStop_;
    platform::ScopedTimer timer_;
    platform::Duration remaining_{};
    platform::Duration resumedAt_{};
};

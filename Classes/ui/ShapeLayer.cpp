/*
 * Implements the stroke layer's drawing and its single timed animation. Setters store their value
 * and ask for a redraw. drawRect fills the path when a fill colour is set, then strokes either a
 * trimmed arc or the whole path. addStrokeAnimation records the animation and schedules a
 * main-run-loop timer. setSpeed re-times or freezes it by tracking remaining_ in animation time,
 * and finish clears the state and reports.
 */
#include "Classes/ui/ShapeLayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "Platform/Foundation/Clock.h"
#include "Platform/UIKit/AnimationLog.h"

using namespace platform;

namespace {

constexpr double kFullTurn = 2 * M_PI;

Duration toDuration(double seconds) {
    // Negative durations become zero, so such an animation ends as soon as the run loop fires its
    // timer.
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(std::max(seconds, 0.0)));
}

double clampUnit(double value) {
    return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
}

}  // namespace

ShapeLayer::ShapeLayer() {
    setBackgroundColor(Color::clear());
    setUserInteractionEnabled(false);
}

void ShapeLayer::setPath(Path path) {
    path_ = std::move(path);
    setNeedsDisplay();
}

void ShapeLayer::setStrokeColor(const Color& color) {
    // Skipping an unchanged colour matters because ProgressBarView sets it on every shapeLayer()
    // access.
    if (color == strokeColor_) return;
    strokeColor_ = color;
    setNeedsDisplay();
}

void ShapeLayer::setFillColor(const Color& color) {
    fillColor_ = color;
    setNeedsDisplay();
}

void ShapeLayer::setLineWidth(double width) {
    lineWidth_ = width;
    setNeedsDisplay();
}

void ShapeLayer::setLineJoin(LineJoin join) {
    lineJoin_ = join;
    setNeedsDisplay();
}

void ShapeLayer::setLineCap(LineCap cap) {
    lineCap_ = cap;
    setNeedsDisplay();
}

void ShapeLayer::setStrokeStart(double start) {
    strokeStart_ = start;
    setNeedsDisplay();
}

void ShapeLayer::setStrokeEnd(double end) {
    strokeEnd_ = end;
    setNeedsDisplay();
}

std::optional<PathElement> ShapeLayer::trimmedArc(const Path& path, double start, double end) {
    if (path.elements().size() != 1 || path.elements()[0].kind != PathElement::Kind::Arc) return std::nullopt;
    start = clampUnit(start);
    end = clampUnit(end);
    if (end <= start) return std::nullopt;
    PathElement arc = path.elements()[0];
    // The sweep the arc runs in its own direction; an end behind the start goes round.
    double sweep = arc.clockwise ? arc.endAngle - arc.startAngle : arc.startAngle - arc.endAngle;
    // Example: clockwise from 0 to -π/2 gives -π/2, which wraps to 3π/2.
    if (sweep < 0) sweep = std::fmod(sweep, kFullTurn) + kFullTurn;
    const double direction = arc.clockwise ? 1.0 : -1.0;
    const double from = arc.startAngle;
    arc.startAngle = from + direction * start * sweep;
    // For the counter-clockwise ring from 3π/2, fractions 0.2 to 0.5 give angles 3π/2 - 0.4π to
    // 3π/2 - π.
    arc.endAngle = from + direction * end * sweep;
    return arc;
}

void ShapeLayer::drawRect(GraphicsContext& context, const Rect& rect) {
    (void)rect;
    if (path_.isEmpty()) return;
    // Saving and restoring keeps width, join, cap and colours from carrying over to later drawing
    // on the context.
    context.saveState();
    context.setLineWidth(lineWidth_);
    context.setLineJoin(lineJoin_);
    context.setLineCap(lineCap_);
    if (!fillColor_.isClear()) {
        context.setFillColor(fillColor_);
        context.fill(path_);
    }
    if (!strokeColor_.isClear() && lineWidth_ > 0) {
        context.setStrokeColor(strokeColor_);
        const bool onePiece =
            path_.elements().size() == 1 && path_.elements()[0].kind == PathElement::Kind::Arc;
        if (onePiece) {
            if (const auto arc = trimmedArc(path_, strokeStart_, strokeEnd_)) {
                context.stroke(
                    Path::arc(arc->center, arc->radius, arc->startAngle, arc->endAngle, arc->clockwise));
            }
        } else if (clampUnit(strokeStart_) == 0 && clampUnit(strokeEnd_) == 1) {
            context.stroke(path_);
        }
    }
    context.restoreState();
}

void ShapeLayer::addStrokeAnimation(StrokeAnimation animation, std::function<void()> didStart,
                                    std::function<void(bool)> didStop) {
    // Any running animation is ended, whatever its key, before the new one replaces its state.
    if (running_) finish(false);

    AnimationRecord record;
    record.name = animation.key;
    record.duration = animation.duration;
    if (auto self = sharedSelf<View>()) record.views.push_back(self);
    AnimationLog::shared().record(std::move(record));

    running_ = animation;
    didStop_ = std::move(didStop);
    remaining_ = toDuration(animation.duration);
    schedule(remaining_);
    if (didStart) RunLoop::main().post(std::move(didStart));
}

void ShapeLayer::schedule(Duration remaining) {
    // Nothing is scheduled while frozen; setSpeed schedules again once the speed is non-zero.
    if (!running_ || speed_ <= 0) return;
    resumedAt_ = Clock::current().monotonicNow();
    // Wall time is animation time divided by speed: 1 s left at speed 2 fires after 0.5 s.
    const auto wall = std::chrono::duration_cast<Duration>(remaining / speed_);
    // The timer holds the layer weakly, so a destroyed layer's timer does nothing.
    timer_ = RunLoop::main().postAfter(wall, [weak = weakSelf<ShapeLayer>()] {
        if (const auto layer = weak.lock()) layer->finish(true);
    });
}

void ShapeLayer::setSpeed(double speed) {
    if (speed < 0 || std::isnan(speed)) speed = 0;
    if (speed == speed_) return;
    if (running_ && speed_ > 0) {
        // Freeze or re-time the animation: keep what is left of it in its own time.
        const Duration elapsed = Clock::current().monotonicNow() - resumedAt_;
        // Example: a 2 s animation at speed 1, paused after 0.5 s, keeps 1.5 s; resuming schedules
        // those 1.5 s.
        remaining_ -= std::chrono::duration_cast<Duration>(elapsed * speed_);
        if (remaining_ < Duration::zero()) remaining_ = Duration::zero();
        timer_.invalidate();
    }
    speed_ = speed;
    schedule(remaining_);
}

void ShapeLayer::finish(bool finished) {
    running_.reset();
    timer_.invalidate();
    // The callback is moved out and the state cleared first, so a didStop that starts a new
    // animation finds none running and keeps its own didStop_.
    auto stop = std::move(didStop_);
    // Cleared explicitly because a moved-from std::function is left in an unspecified state.
    didStop_ = nullptr;
    if (!stop) return;
    if (finished) {
        stop(true);
    } else {
        // A replaced animation reports on the next turn, never inside the call that replaced it.
        RunLoop::main().post([stop = std::move(stop)] { stop(false); });
    }
}

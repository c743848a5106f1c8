/*
 * Draws a circular progress bar in two parts: drawRect paints the wrapper circle, and a lazily
 * created ShapeLayer carries the progress arc. run stores the value and asks for layout.
 * layoutSubviews rebuilds the arc and animates it from the previous value, reporting to the weakly
 * held delegate. The layer's speed is the pause state, with 0 meaning paused.
 */
#include "Classes/ui/ProgressBarView.h"

#include <algorithm>
#include <cmath>

using namespace platform;

ProgressBarView::ProgressBarView() : ProgressBarView(Rect{}) {}

ProgressBarView::ProgressBarView(const Rect& frame) : View(frame) {}

void ProgressBarView::setWrapperColor(const Color& color) {
    wrapperColor_ = color;
    setNeedsDisplay();
}

void ProgressBarView::setWrapperArcWidth(double width) {
    wrapperArcWidth_ = width;
    setNeedsDisplay();
}

std::shared_ptr<ShapeLayer> ProgressBarView::shapeLayer() {
    // The layer takes the bounds it has at first access; each layout pass sets its frame again.
    if (!shapeLayer_) {
        shapeLayer_ = std::make_shared<ShapeLayer>();
        shapeLayer_->setLineWidth(progressBarArcWidth_);
        shapeLayer_->setFillColor(Color::clear());
        shapeLayer_->setLineJoin(LineJoin::Bevel);
        shapeLayer_->setSpeed(1.0);
        shapeLayer_->setFrame({0, 0, bounds().width(), bounds().height()});
        addSubview(shapeLayer_);
    }
    shapeLayer_->setStrokeColor(progressBarColor_);
    shapeLayer_->setShadowOpacity(progressBarShadowOpacity_);
    return shapeLayer_;
}

bool ProgressBarView::isPaused() {
    return shapeLayer()->speed() == 0;
}

void ProgressBarView::run(double value) {
    const auto layer = shapeLayer();
    if (layer->speed() != 0) {
        // NaN becomes 0 and values are clamped, so 1.7 draws a full ring.
        currentProgress_ = std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
        setNeedsLayout();
    } else {
        layer->setSpeed(1.0);
    }
}

void ProgressBarView::pause() {
    shapeLayer()->setSpeed(0);
}

void ProgressBarView::drawRect(GraphicsContext& context, const Rect& rect) {
    // Insetting by the line width plus half a point keeps the stroke, which is centred on the
    // ellipse, inside the rect.
    const double i = wrapperArcWidth_ + 0.5;
    const Rect inset = rect.insetBy(i, i);
    const double side = std::min(inset.maxX(), inset.maxY());
    const Rect circle{inset.x() + (inset.width() - side) / 2, inset.y() + (inset.height() - side) / 2, side,
                      side};
    context.setStrokeColor(wrapperColor_);
    context.setLineWidth(wrapperArcWidth_);
    context.strokeEllipse(circle);
}

void ProgressBarView::layoutSubviews() {
    View::layoutSubviews();
    refreshShapeLayer();
}

void ProgressBarView::refreshShapeLayer() {
    currentProgress_ += kProgressStep;
    const auto layer = shapeLayer();
    const Rect b = bounds();
    layer->setFrame({0, 0, b.width(), b.height()});
    const double midX = b.width() / 2;
    const double midY = b.height() / 2;
    // Taking half the arc width off the radius keeps the stroke inside the bounds.
    const double radius = std::min(midX, midY) - progressBarArcWidth_ / 2;
    // The arc runs clockwise from 12 o'clock: progress 0.25 ends at angle 0, a quarter turn.
    layer->setPath(Path::arc({midX, midY}, radius, -M_PI / 2, currentProgress_ * 2 * M_PI - M_PI / 2, true));
    // Example: with last 0.25, run(0.5) makes current 0.500025, so the stroke grows from about
    // 0.49999 of the new path.
    if (currentProgress_ != lastProgress_) {
        // The path already ends at the new value: growing the stroke from last/current of it
        // to all of it shows the growth from the old value to the new one.
        ShapeLayer::StrokeAnimation animation{kAnimationKey, lastProgress_ / currentProgress_, 1.0,
                                              duration_};
        // The delegate is held weakly, so the pending callbacks neither keep it alive nor call one
        // that is gone.
        const std::weak_ptr<AnimationDelegate> delegate = delegate_;
        layer->addStrokeAnimation(
            animation,
            [delegate] {
                if (const auto d = delegate.lock()) d->animationDidStart(kAnimationKey);
            },
            [delegate](bool finished) {
                if (const auto d = delegate.lock()) d->animationDidStop(kAnimationKey, finished);
            });
    }
    // Updated after the animation so that the next pass animates from this value.
    lastProgress_ = currentProgress_;
}

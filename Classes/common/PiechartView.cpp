/*
 * Draws a progress ring from two shape layers stroked along one circle path: a light gray full
 * circle, with a colored arc over it that runs from 0 to the given percent. The arc can also be
 * animated from 0 up to that percent.
 */
#include "Classes/common/PiechartView.h"

#include "Classes/common/PiechartDetchView.h"

using namespace platform;

PiechartView::PiechartView(const Rect& frame, double strokeWidth, const Color& color, double percent,
                           bool animation)
    : View(frame),
      strokeWidth_(strokeWidth),
      percentColor_(color),
      persentShow_(percent),
      isAnimation_(animation) {
    // Set before either layer is built, because both layers stroke this same path;
    // addShowPercentLayer must run after it.
    circlePath_ = PiechartDetchView::circlePathFor(bounds(), strokeWidth_);

    bgCircleLayer_ = std::make_shared<ShapeLayer>();
    bgCircleLayer_->setFrame({0, 0, bounds().width(), bounds().height()});
    bgCircleLayer_->setPath(circlePath_);
    bgCircleLayer_->setStrokeColor(Color::lightGray());
    bgCircleLayer_->setFillColor(Color::clear());
    bgCircleLayer_->setLineWidth(strokeWidth_);
    addSubview(bgCircleLayer_);

    addShowPercentLayer();
}

void PiechartView::addShowPercentLayer() {
    percentLayer_ = std::make_shared<ShapeLayer>();
    percentLayer_->setFrame({0, 0, bounds().width(), bounds().height()});
    percentLayer_->setPath(circlePath_);
    percentLayer_->setStrokeColor(percentColor_);
    percentLayer_->setFillColor(Color::clear());
    percentLayer_->setLineWidth(strokeWidth_);
    percentLayer_->setStrokeStart(0);
    // The percent is the stroke end on the shared path, so the arc starts where the gray ring
    // starts.
    percentLayer_->setStrokeEnd(persentShow_);
    addSubview(percentLayer_);
    if (isAnimation_) percentAnimation();
}

void PiechartView::percentAnimation() {
    // Strokes from 0 to the shown percent over a duration of 2.0; when it ends,
    // PiechartDetchView's static handler is called, not this view.
    percentLayer_->addStrokeAnimation({kAnimationKey, 0, persentShow_, 2.0}, {},
                                      [](bool finished) { PiechartDetchView::animationDidStop(finished); });
}

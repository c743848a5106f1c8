/*
 * Builds a single-value ring in the constructor from PiechartDetchView's static helpers: a grey
 * background layer and one coloured layer stroking from 0 to the given share, optionally animated.
 */
#include "Classes/ui/PiechartView.h"

#include "Classes/ui/PiechartDetchView.h"

using namespace platform;

PiechartView::PiechartView(const Rect& frame, double strokeWidth, const Color& color, double percent,
                           bool animation)
    : View(frame),
      strokeWidth_(strokeWidth),
      percentColor_(color),
      persentShow_(percent),
      isAnimation_(animation) {
    // Passing strokeWidth_ as the reduction takes one more line width off the radius: 200-wide
    // bounds and width 8 give 95 - 8 = 87.
    circlePath_ = PiechartDetchView::circlePathFor(bounds(), strokeWidth_);

    bgCircleLayer_ = PiechartDetchView::ringLayer(bounds(), circlePath_, Color::lightGray(), strokeWidth_);
    addSubview(bgCircleLayer_);

    addShowPercentLayer();
}

void PiechartView::addShowPercentLayer() {
    percentLayer_ = PiechartDetchView::ringLayer(bounds(), circlePath_, percentColor_, strokeWidth_);
    percentLayer_->setStrokeStart(0);
    percentLayer_->setStrokeEnd(persentShow_);
    addSubview(percentLayer_);
    if (isAnimation_) percentAnimation();
}

void PiechartView::percentAnimation() {
    percentLayer_->addStrokeAnimation({kAnimationKey, 0, persentShow_, 2.0}, {},
                                      [](bool finished) { PiechartDetchView::animationDidStop(finished); });
}

/*
 * Turns a one-finger stroke over the nine grid points into the pattern text sent to the delegate.
 * touchesBegan and touchesMoved hit-test the finger against btns(), the cached grid points, and
 * add each newly touched point to buttons_, marking it selected. currentPoint_ follows the finger,
 * so drawRect can stroke a path from point to point and on to the finger. touchesEnded joins the
 * points' tags into the text, hands it to the delegate and mirrors a stroke of four or more points
 * in the preview; endStroke then clears selection, path and finger position, which is all
 * touchesCancelled does. layoutSubviews places every outlet from LockViewLayout for the current
 * bounds.
 */
#include "Classes/lock/LockView.h"

#include "Classes/lock/LockPointButton.h"
#include "Classes/lock/LockViewLayout.h"

using platform::Button;
using platform::Point;
using platform::Touches;

std::shared_ptr<Button> LockView::gBtn(int index) const {
    // An index outside 0 to 8 gives null instead of reading past the array, and a point whose view
    // is gone also gives null through lock().
    return index >= 0 && index < kGridSize ? gBtns_[index].lock() : nullptr;
}

std::shared_ptr<Button> LockView::btn(int index) const {
    return index >= 0 && index < kGridSize ? previewBtns_[index].lock() : nullptr;
}

const std::vector<std::shared_ptr<Button>>& LockView::btns() {
    // The cache is filled on the first call that finds it empty; if no point could be locked it
    // stays empty, and the next call tries again. Its order is gBtns_ order, so where frames
    // overlap the lower index wins the hit test.
    if (btns_.empty()) {
        for (const auto& point : gBtns_) {
            if (auto button = point.lock()) btns_.push_back(std::move(button));
        }
    }
    return btns_;
}

void LockView::awakeFromNib() {
    // Both caches are filled together, and only while the grid cache is empty. The preview list is
    // cleared first so that a refill does not double it.
    if (btns_.empty()) {
        btns();
        titleBtns_.clear();
        for (const auto& point : previewBtns_) {
            if (auto button = point.lock()) titleBtns_.push_back(std::move(button));
        }
    }
    if (auto face = faceView()) {
        // 45 is half the file's 90-point avatar, which makes it round; layoutSubviews later sets
        // half the scaled width instead.
        face->setCornerRadius(45);
        face->setClipsToBounds(true);
    }
}

void LockView::layoutSubviews() {
    const LockViewLayout layout = LockViewLayout::forSize(bounds().size);
    // Skips any outlet whose view no longer exists.
    const auto place = [](const auto& weak, const platform::Rect& frame) {
        if (const auto view = weak.lock()) view->setFrame(frame);
    };
    place(faceView_, layout.face);
    // Half the side of the square avatar makes it a circle: at scale 1 the width is 90 and the
    // radius 45.
    if (const auto face = faceView()) face->setCornerRadius(layout.face.width() / 2);  // round
    place(phoneLB_, layout.phone);
    place(traceView_, layout.trace);
    place(titleLB_, layout.title);
    // Index i gets the frame of row i / 3, column i % 3, the same order in which makeFromNib fills
    // gBtns_.
    for (int i = 0; i < kGridSize; ++i) place(gBtns_[i], layout.points[i]);
    place(resetBtn_, layout.reset);
    place(forgetBtn_, layout.forget);
    place(otherLoginBtn_, layout.other);
}

Point LockView::getCurrentPoint(const Touches& touches) const {
    // Only the first touch counts. With no touches the default point is returned.
    return touches.empty() ? Point{} : touches.front().location();
}

std::shared_ptr<Button> LockView::getCurrentBtnWithPoint(Point point) {
    // btns() may fill the cache here. The first point whose frame contains the finger is returned.
    for (const auto& button : btns()) {
        if (button->frame().contains(point)) return button;
    }
    return nullptr;
}

void LockView::trackTouch(Point point) {
    const auto button = getCurrentBtnWithPoint(point);
    // A selected point is skipped, so each point enters the stroke once: passing 1, 2 and back
    // over 1 gives "12".
    if (button && !button->isSelected()) {
        button->setSelected(true);
        buttons_.push_back(button);
    }
}

void LockView::touchesBegan(const Touches& touches) {
    // Nothing is redrawn until the finger moves; should a repaint come first, the line still
    // ends at the finger rather than at the zero point.
    currentPoint_ = getCurrentPoint(touches);
    trackTouch(currentPoint_);
}

void LockView::touchesMoved(const Touches& touches) {
    const Point point = getCurrentPoint(touches);
    trackTouch(point);
    // This is updated after tracking, so the redraw that setNeedsDisplay asks for ends the line at
    // the new finger position.
    currentPoint_ = point;
    setNeedsDisplay();
}

void LockView::touchesEnded(const Touches&) {
    // The delegate may take this view off the screen; it stays alive until the stroke is done.
    const auto self = sharedSelf<LockView>();
    std::string pwd;
    // Tags are 1 to 9, one digit each, so the text has one digit per point: the top row left to
    // right gives "123". With no point touched it is empty, and it is still sent.
    for (const auto& button : buttons_) pwd += std::to_string(button->tag());
    // The delegate is told before the preview and the clearing, so buttons_ still holds the stroke
    // during the call.
    if (auto listener = delegate.lock()) listener->LockViewDidClick(*this, pwd);
    // firstPwd_ keeps only the first stroke of four or more points, while the preview shows every
    // such stroke.
    if (buttons_.size() >= 4) {
        if (firstPwd_.empty()) firstPwd_ = pwd;
        showInPreview();
    }
    endStroke();
}

void LockView::touchesCancelled(const Touches&) {
    // A broken stroke is dropped whole: its points must not start the next drawing.
    endStroke();
}

void LockView::showInPreview() {
    // Everything is cleared first, so the points of an earlier pattern do not stay lit.
    for (const auto& preview : titleBtns_) preview->setSelected(false);
    for (const auto& preview : titleBtns_) {
        for (const auto& button : buttons_) {
            // Grid and preview points share the tags 1 to 9, so a preview point lights when its
            // grid point was in the stroke.
            if (preview->tag() == button->tag()) preview->setSelected(true);
        }
    }
}

void LockView::endStroke() {
    // Deselecting is needed because trackTouch skips selected points; without it the next stroke
    // could not take them.
    for (const auto& button : buttons_) button->setSelected(false);
    buttons_.clear();
    setNeedsDisplay();
    currentPoint_ = Point{};
}

void LockView::drawRect(platform::GraphicsContext& context, const platform::Rect&) {
    // With no point yet there is no path, so no line follows the finger until it reaches a point.
    if (buttons_.empty()) return;
    context.moveTo(buttons_.front()->center());
    for (size_t i = 1; i < buttons_.size(); ++i) context.addLineTo(buttons_[i]->center());
    // The last segment runs from the last point to the finger. After endStroke, buttons_ is empty
    // and nothing is drawn.
    context.addLineTo(currentPoint_);
    context.setLineWidth(kLineWidth);
    context.setStrokeColor(LockPointButton::strokeColor());
    context.strokePath();
}

void LockView::resetGestureAction() {
    if (auto listener = delegate.lock()) listener->LockViewResetDidClick(*this);
}

void LockView::otherLoginAction() {
    if (auto listener = delegate.lock()) listener->LockViewLoginDidClick(*this);
}

void LockView::resetPWD(platform::Control& sender) {
    // Sends "-1", which no stroke can give, after hiding the sender (the redraw button) and
    // setting the title to two spaces.
    firstPwd_.clear();
    if (auto title = titleLB()) title->setText("  ");
    sender.setHidden(true);
    if (auto listener = delegate.lock()) listener->LockViewDidClick(*this, "-1");
}

// The interface file "LockView": the views of the gesture screens, laid out for a 375 x 667
// screen; on another size they follow it (LockViewLayout).

#include "Classes/lock/LockPointButton.h"
#include "Classes/lock/LockView.h"
#include "Classes/lock/LockViewLayout.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Font.h"

using platform::Button;
using platform::Color;
using platform::Control;
using platform::ControlEvent;
using platform::Font;
using platform::Label;
using platform::Rect;
using platform::TextAlignment;

namespace {

// The preview's three columns span 2 × 17 + 10 = 44 points, the side of the preview box in
// LockViewLayout.
constexpr double kPreviewPointSize = 10;
constexpr double kPreviewPitch = 17;

// White, centred system-font text, for the phone and title lines.
std::shared_ptr<Label> makeLabel(const Rect& frame, double fontSize) {
    auto label = std::make_shared<Label>(frame);
    label->setFont(Font::systemFont(fontSize));
    label->setTextColor(Color::white());
    label->setTextAlignment(TextAlignment::Center);
    return label;
}

// White title, half transparent while highlighted, in a 15-point system font.
std::shared_ptr<Button> makeTextButton(const Rect& frame, const std::string& title) {
    auto button = std::make_shared<Button>(frame);
    button->setTitle(title);
    button->setTitleColor(Color::white());
    button->setTitleColor(Color::white().withAlpha(0.5), platform::ControlState::Highlighted);
    button->titleLabel()->setFont(Font::systemFont(15));
    return button;
}

}  // namespace

std::shared_ptr<LockView> LockView::makeFromNib() {
    // At 667 high the scale is min(1, 667 / 603) = 1, so the parts get the file's own layout.
    constexpr platform::Size kFileSize{LockViewLayout::kDesignWidth, 667};
    const LockViewLayout layout = LockViewLayout::forSize(kFileSize);
    auto view = std::make_shared<LockView>();
    view->setFrame({{0, 0}, kFileSize});
    view->setBackgroundColor(Palette::kLockBackground);

    auto face = std::make_shared<platform::ImageView>(layout.face);
    face->setImage(platform::Image::named("鲸头"));
    face->setBackgroundColor(Color::white());
    // The avatar, the phone line, the redraw button and the other-account button start hidden.
    // VerfiyGestureController shows the other-account button, and SetGestureController shows the
    // redraw button after a mismatch.
    face->setHidden(true);
    view->addSubview(face);
    // Outlets are weak_ptr, so once a part is released its accessor returns null.
    view->faceView_ = face;

    auto phone = makeLabel(layout.phone, 15);
    phone->setHidden(true);
    view->addSubview(phone);
    view->phoneLB_ = phone;

    // The small preview of the last pattern.
    auto trace = std::make_shared<platform::View>(layout.trace);
    trace->setUserInteractionEnabled(false);  // touches on it belong to the grid's view
    view->addSubview(trace);
    view->traceView_ = trace;

    auto title = makeLabel(layout.title, 16);
    view->addSubview(title);
    view->titleLB_ = title;

    for (int i = 0; i < kGridSize; ++i) {
        // The tag is the point's digit in the pattern text: 1 to 9, row by row.
        auto point = std::make_shared<LockPointButton>(layout.points[i]);
        point->setTag(i + 1);
        point->setUserInteractionEnabled(false);  // the grid's view tracks the finger itself
        view->addSubview(point);
        // Slot i matches layout.points[i] and the tag i + 1.
        view->gBtns_[i] = point;

        // The preview repeats the grid inside the preview box at a 17-point pitch.
        const int row = i / 3;
        const int column = i % 3;
        auto preview = std::make_shared<LockPointButton>(
            Rect{column * kPreviewPitch, row * kPreviewPitch, kPreviewPointSize, kPreviewPointSize});
        // It has the same tag as its grid point, which is how showInPreview pairs them.
        preview->setTag(i + 1);
        preview->setUserInteractionEnabled(false);
        trace->addSubview(preview);
        view->previewBtns_[i] = preview;
    }

    auto reset = makeTextButton(layout.reset, "重新绘制");
    reset->setHidden(true);
    // resetPWD receives this button as its sender and hides it again.
    reset->addTarget(view, &LockView::resetPWD, ControlEvent::TouchUpInside);
    view->addSubview(reset);
    view->resetBtn_ = reset;

    auto forget = makeTextButton(layout.forget, "忘记手势密码");
    // This is visible by default, and SetGestureController hides it.
    forget->addTarget(view, &LockView::resetGestureAction, ControlEvent::TouchUpInside);
    view->addSubview(forget);
    view->forgetBtn_ = forget;

    auto other = makeTextButton(layout.other, "其他账号登录");
    other->setHidden(true);
    other->addTarget(view, &LockView::otherLoginAction, ControlEvent::TouchUpInside);
    view->addSubview(other);
    view->otherLoginBtn_ = other;

    // This runs only after every outlet is set, so the caches take all nine grid and preview
    // points.
    view->awakeFromNib();
    return view;
}

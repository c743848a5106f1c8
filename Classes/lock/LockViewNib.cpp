// The interface file "LockView": the layout of the gesture screens, for a 375 x 667 screen.
// Everything a screen needs stays within the top 600 points, so the grid and its buttons also
// show whole below a navigation bar.

#include "Classes/lock/LockPointButton.h"
#include "Classes/lock/LockView.h"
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

constexpr double kPointSize = 64;
constexpr double kPointPitch = 100;  // centre to centre
constexpr double kGridCentreX = 187.5;
constexpr double kGridFirstCentreY = 270;
constexpr double kPreviewPointSize = 10;
constexpr double kPreviewPitch = 17;

std::shared_ptr<Label> makeLabel(const Rect& frame, double fontSize) {
    auto label = std::make_shared<Label>(frame);
    label->setFont(Font::systemFont(fontSize));
    label->setTextColor(Color::white());
    label->setTextAlignment(TextAlignment::Center);
    return label;
}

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
    auto view = std::make_shared<LockView>();
    view->setFrame({0, 0, 375, 667});
    view->setBackgroundColor(Palette::kLockBackground);

    auto face = std::make_shared<platform::ImageView>(Rect{142.5, 40, 90, 90});
    face->setImage(platform::Image::named("鲸头"));
    face->setBackgroundColor(Color::white());
    face->setHidden(true);
    view->addSubview(face);
    view->faceView_ = face;

    auto phone = makeLabel({0, 140, 375, 20}, 15);
    phone->setHidden(true);
    view->addSubview(phone);
    view->phoneLB_ = phone;

    // The small preview of the last pattern.
    const double traceSide = 2 * kPreviewPitch + kPreviewPointSize;
    auto trace = std::make_shared<platform::View>(Rect{(375 - traceSide) / 2, 100, traceSide, traceSide});
    trace->setUserInteractionEnabled(false);  // touches on it belong to the grid's view
    view->addSubview(trace);
    view->traceView_ = trace;

    auto title = makeLabel({0, 172, 375, 24}, 16);
    view->addSubview(title);
    view->titleLB_ = title;

    for (int i = 0; i < kGridSize; ++i) {
        const int row = i / 3;
        const int column = i % 3;
        const double x = kGridCentreX + (column - 1) * kPointPitch;
        const double y = kGridFirstCentreY + row * kPointPitch;
        // The tag is the point's digit in the pattern text: 1 to 9, row by row.
        auto point = std::make_shared<LockPointButton>(
            Rect{x - kPointSize / 2, y - kPointSize / 2, kPointSize, kPointSize});
        point->setTag(i + 1);
        point->setUserInteractionEnabled(false);  // the grid's view tracks the finger itself
        view->addSubview(point);
        view->gBtns_[i] = point;

        auto preview = std::make_shared<LockPointButton>(
            Rect{column * kPreviewPitch, row * kPreviewPitch, kPreviewPointSize, kPreviewPointSize});
        preview->setTag(i + 1);
        preview->setUserInteractionEnabled(false);
        trace->addSubview(preview);
        view->previewBtns_[i] = preview;
    }

    auto reset = makeTextButton({137.5, 510, 100, 30}, "重新绘制");
    reset->setHidden(true);
    reset->addTarget(view, &LockView::resetPWD, ControlEvent::TouchUpInside);
    view->addSubview(reset);
    view->resetBtn_ = reset;

    auto forget = makeTextButton({20, 555, 130, 30}, "忘记手势密码");
    forget->addTarget(view, &LockView::resetGestureAction, ControlEvent::TouchUpInside);
    view->addSubview(forget);
    view->forgetBtn_ = forget;

    auto other = makeTextButton({225, 555, 130, 30}, "其他账号登录");
    other->setHidden(true);
    other->addTarget(view, &LockView::otherLoginAction, ControlEvent::TouchUpInside);
    view->addSubview(other);
    view->otherLoginBtn_ = other;

    view->awakeFromNib();
    return view;
}

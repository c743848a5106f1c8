/*
 * Builds the trade-password pop-up in code: a cover the size of the main screen holding a white
 * 300×190 panel with a title, a secure number-pad field, the forgotten-password link, a divider,
 * and cancel and confirm buttons side by side. The factory keeps weak references to the panel and
 * field, then calls awakeFromNib to dim the cover and attach the panel's tap. The button actions
 * reach the delegate only while it is still alive. Cancel, and a touch ending on the cover, remove
 * the view inside an animation.
 */
#include "Classes/funding/TradePwdView.h"

#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/TapGestureRecognizer.h"

using namespace platform;

namespace {

constexpr double kTradePwdPanelWidth = 300;
constexpr double kTradePwdPanelHeight = 190;
constexpr double kCloseDuration = 0.2;

std::shared_ptr<Button> makeButton(const Rect& frame, const char* title, const Color& colour) {
    auto button = std::make_shared<Button>(frame);
    button->setTitle(title);
    button->setTitleColor(colour);
    button->titleLabel()->setFont(Font::systemFont(15));
    return button;
}

}  // namespace

std::shared_ptr<TradePwdView> TradePwdView::makeFromNib() {
    auto view = std::make_shared<TradePwdView>();
    const Rect screen = Screen::main().bounds();
    view->setFrame(screen);

    // The panel is centred across the screen but always sits 160 points from the top, whatever the
    // screen height.
    auto content = std::make_shared<View>(
        Rect{(screen.width() - kTradePwdPanelWidth) / 2, 160, kTradePwdPanelWidth, kTradePwdPanelHeight});
    content->setBackgroundColor(Color::white());
    content->setCornerRadius(8);
    content->setClipsToBounds(true);
    view->addSubview(content);
    // Stored weakly, so contentView() and nickName() give null once nothing else holds them.
    view->contentView_ = content;

    auto title = std::make_shared<Label>(Rect{0, 18, kTradePwdPanelWidth, 22});
    title->setText("交易密码");
    title->setFont(Font::boldSystemFont(17));
    title->setTextAlignment(TextAlignment::Center);
    content->addSubview(title);

    auto field = std::make_shared<TextField>(Rect{20, 56, kTradePwdPanelWidth - 40, 40});
    field->setPlaceholder(kPlaceholder);
    field->setSecureTextEntry(true);
    field->setKeyboardType(KeyboardType::NumberPad);
    field->setBorderStyle(TextBorderStyle::RoundedRect);
    field->setFont(Font::systemFont(15));
    content->addSubview(field);
    view->nickName_ = field;

    // Right-aligned with 20 points to spare: x = 300 − 130 = 170 and width 110, so it ends at 280.
    auto forgot = makeButton({kTradePwdPanelWidth - 130, 100, 110, 24}, kForgotTitle, Palette::kBrandBlue);
    forgot->titleLabel()->setFont(Font::systemFont(13));
    forgot->addTarget(view, &TradePwdView::forgetPwdAction, ControlEvent::TouchUpInside);
    content->addSubview(forgot);

    auto line = std::make_shared<View>(Rect{0, 140, kTradePwdPanelWidth, 0.5});
    line->setBackgroundColor(Color::lightGray());
    content->addSubview(line);

    // The two buttons split the width at 150 and fill the 49.5 points under the half-point line at
    // 140, down to the panel's foot at 190.
    auto cancel = makeButton({0, 140.5, kTradePwdPanelWidth / 2, 49.5}, kCancelTitle, Color::darkGray());
    cancel->addTarget(view, &TradePwdView::cancelAction, ControlEvent::TouchUpInside);
    content->addSubview(cancel);

    auto done = makeButton({kTradePwdPanelWidth / 2, 140.5, kTradePwdPanelWidth / 2, 49.5}, kConfirmTitle,
                           Palette::kBrandBlue);
    done->addTarget(view, &TradePwdView::doneAction, ControlEvent::TouchUpInside);
    content->addSubview(done);

    // Called last, so the panel already exists when the tap recognizer is attached to it.
    view->awakeFromNib();
    return view;
}

void TradePwdView::awakeFromNib() {
    setBackgroundColor(Palette::kDimmingCover);
    if (const auto content = contentView()) {
        // Captured weakly, so a tap after the view is gone does nothing instead of keeping the
        // view alive.
        const std::weak_ptr<TradePwdView> weak = sharedSelf<TradePwdView>();
        content->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([weak](auto&) {
            if (const auto self = weak.lock()) self->tapped();
        }));
    }
}

void TradePwdView::doneAction(Control& sender) {
    // Nothing is forwarded when the delegate is gone or the sender is not a Button.
    const auto listener = delegate.lock();
    if (auto* button = dynamic_cast<Button*>(&sender); listener && button)
        listener->ModfiyNameView(*this, *button);
}

void TradePwdView::forgetPwdAction(Control& sender) {
    const auto listener = delegate.lock();
    if (auto* button = dynamic_cast<Button*>(&sender); listener && button) {
        listener->forgetPwd_withBuyTradePwdView(*this, *button);
    }
}

void TradePwdView::cancelAction() {
    tappedCancel();
}

void TradePwdView::tappedCancel() {
    View::animate(kCloseDuration, [this] { removeFromSuperview(); });
}

// Ending editing across the whole cover puts away the field's keyboard.
void TradePwdView::tapped() {
    endEditing(true);
}

// The cover keeps its touches: the page beneath (a table) must not take them for its own.
void TradePwdView::touchesBegan(const Touches&) {}
void TradePwdView::touchesMoved(const Touches&) {}
void TradePwdView::touchesCancelled(const Touches&) {}

void TradePwdView::touchesEnded(const Touches& touches) {
    for (const auto& touch : touches) {
        // A touch that ends on the cover itself closes the pop-up once, and the return skips any
        // further touches. Touches ending on the panel or its subviews are dropped here.
        if (touch.view().get() == this) return tappedCancel();
    }
}

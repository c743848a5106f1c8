/*
 * Builds the dimmed cover and its box, turns each AlertButton into a system button whose tap
 * reports its index, and sends showing and dismissal through the application's PopupQueue.
 * buttons_ and buttonViews_ share indexes, which the index lookups and buttonTapped rely on.
 * Subclasses place the button views in didAddButtonView and hear clicks and dismissals through the
 * protected hooks.
 */
#include "Platform/UIKit/PopupView.h"

#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Window.h"

namespace platform {

PopupView::PopupView() : box_(std::make_shared<View>()) {
    setBackgroundColor(Color::withWhite(0, 0.4));
    box_->setBackgroundColor(Color::withWhite(0.97));
    box_->setClipsToBounds(true);
    addSubview(box_);
}

int PopupView::addButton(std::string title, AlertActionStyle style, std::function<void()> action) {
    return addButton(AlertButton{std::move(title), style, std::move(action)});
}

int PopupView::addButton(AlertButton spec) {
    // The index is taken before the pushes, so it is the position of the new button in both
    // vectors, starting at 0.
    const int index = int(buttons_.size());
    auto button = Button::withType(ButtonType::System);
    button->setTitle(spec.title);
    if (spec.backgroundImage) button->setBackgroundImage(spec.backgroundImage);
    if (spec.highlightedBackgroundImage)
        button->setBackgroundImage(spec.highlightedBackgroundImage, ControlState::Highlighted);
    // An explicit titleColor wins, else Destructive is red, else the system tint.
    if (spec.titleColor) {
        button->setTitleColor(*spec.titleColor);
    } else if (spec.style == AlertActionStyle::Destructive) {
        button->setTitleColor(Color::rgb255(255, 59, 48));
    } else {
        button->setTitleColor(Color::systemTint());
    }
    // Only Cancel buttons get the bold font.
    button->titleLabel()->setFont(spec.style == AlertActionStyle::Cancel ? Font::boldSystemFont(17)
                                                                         : Font::systemFont(17));
    // The button belongs to this popup, so its action may point back at it.
    button->addAction(ControlEvent::TouchUpInside, [this, index](Control&) { buttonTapped(index); });
    buttons_.push_back(std::move(spec));
    buttonViews_.push_back(button);
    // Both vectors are already updated, so the subclass sees the button at its final index.
    didAddButtonView(button, buttons_.back());
    setNeedsLayout();
    return index;
}

std::string PopupView::buttonTitleAtIndex(int index) const {
    // An index out of range gives an empty title.
    return index >= 0 && index < numberOfButtons() ? buttons_[size_t(index)].title : std::string();
}

int PopupView::indexOfButton(const std::string& title) const {
    for (int i = 0; i < numberOfButtons(); ++i) {
        if (buttons_[size_t(i)].title == title) return i;
    }
    return -1;
}

int PopupView::cancelButtonIndex() const {
    for (int i = 0; i < numberOfButtons(); ++i) {
        if (buttons_[size_t(i)].style == AlertActionStyle::Cancel) return i;
    }
    return -1;
}

std::shared_ptr<Button> PopupView::buttonView(int index) const {
    return index >= 0 && index < numberOfButtons() ? buttonViews_[size_t(index)] : nullptr;
}

void PopupView::show() {
    Application::shared().popups().enqueue(sharedSelf<PopupView>());
}

void PopupView::showInView(const View& view) {
    // The window is held weakly; once it is gone, hostWindow falls back to the key window.
    chosenWindow_ = view.window();
    show();
}

std::shared_ptr<Window> PopupView::hostWindow() const {
    if (auto chosen = chosenWindow_.lock()) return chosen;
    return Application::shared().keyWindow();
}

bool PopupView::isVisible() const {
    return Application::shared().popups().isShowing(*this);
}

bool PopupView::isWaiting() const {
    return Application::shared().popups().isWaiting(*this);
}

void PopupView::takeAway() {
    // Covers a popup that is waiting as well as one showing; a showing one lets the next waiter
    // show.
    Application::shared().popups().remove(*this);
    removeFromSuperview();
}

void PopupView::dismissWithClickedButtonIndex(int index, bool animated) {
    (void)animated;  // it goes at once; nothing waits on the fade
    // Keeps the popup alive through didDismiss after the queue lets go of it.
    const auto keepAlive = sharedSelf<PopupView>();
    // A popup neither showing nor waiting is already dismissed, so a second call does nothing.
    if (!isVisible() && !isWaiting()) return;
    takeAway();
    didDismiss(index);
}

void PopupView::buttonTapped(int index) {
    const auto keepAlive = sharedSelf<PopupView>();
    // A tap on a popup that is no longer showing does nothing.
    if (!isVisible()) return;
    didClickButton(index);
    // The popup is taken away before the action runs, so a popup the action shows queues behind
    // any already waiting.
    takeAway();
    if (index >= 0 && index < numberOfButtons()) {
        // The action is copied out, so the call does not depend on buttons_ staying unchanged
        // while it runs.
        const auto action = buttons_[size_t(index)].action;
        if (action) action();
    }
    didDismiss(index);
}

}  // namespace platform

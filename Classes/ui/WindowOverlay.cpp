/*
 * Holds at most one overlay view for a screen, with waiting_ telling a view kept for later from
 * one already laid. lay replaces any earlier view, screenDidAppear lays or unhides it, and remove
 * or the destructor takes it out of its superview.
 */
#include "Classes/ui/WindowOverlay.h"

#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/ViewController.h"
#include "Platform/UIKit/Window.h"

using namespace platform;

std::shared_ptr<Window> windowOf(ViewController& screen) {
    if (const auto view = screen.viewIfLoaded()) {
        // A view that is not loaded or not yet in a window falls back to the key window.
        if (auto window = view->window()) return window;
    }
    return Application::shared().keyWindow();
}

WindowOverlay::~WindowOverlay() {
    remove();
}

void WindowOverlay::lay(ViewController& screen, std::shared_ptr<View> view) {
    remove();
    view_ = std::move(view);
    waiting_ = true;
    // Only a screen that has fully come on screen lays it now; one still coming lays it as it
    // arrives.
    if (screen.appearance() == ViewController::Appearance::Appeared) screenDidAppear(screen);
}

void WindowOverlay::screenDidAppear(ViewController& screen) {
    if (!view_) return;
    if (!waiting_) return view_->setHidden(false);
    const auto window = windowOf(screen);
    // With no window yet, waiting_ stays true, so the next appearance tries again.
    if (!window) return;
    waiting_ = false;
    window->layOverScreen(view_, screen);
}

void WindowOverlay::hide() {
    if (view_ && !waiting_) view_->setHidden(true);
}

void WindowOverlay::remove() {
    if (view_) view_->removeFromSuperview();
    view_.reset();
    waiting_ = false;
}

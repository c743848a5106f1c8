/*
 * Shows and hides text HUDs on the application's first window or on a given view. Brief text-only
 * HUDs go through briefTextOn, which removes them from their view once they hide after
 * kHUDHideDelay. The window versions first check the current speaker. Spinner HUDs stay until one
 * of the hide helpers hides them.
 */
#include <memory>

#include "Classes/common/Tools.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Speaker.h"
#include "Platform/UIKit/TextHUD.h"
#include "Platform/UIKit/Window.h"

namespace {

using platform::TextHUD;

std::shared_ptr<TextHUD> briefTextOn(platform::View& view) {
    auto hud = TextHUD::showHUDAddedTo(view, true);
    hud->setMode(TextHUD::Mode::Text);
    hud->setRemoveFromSuperViewOnHide(true);
    // The hide is scheduled at once, so callers set the text after this returns and the delay
    // still runs from creation.
    hud->hide(true, Tools::kHUDHideDelay);
    return hud;
}

std::shared_ptr<TextHUD> briefLineInWindow(const std::string& text) {
    // A line of a screen the user is not on shows nowhere, as its toasts do.
    if (const platform::Speaker* speaker = platform::currentSpeaker();
        speaker && !platform::speaksInFront(*speaker))
        return nullptr;
    const auto window = platform::Application::shared().firstWindow();
    // With no window nothing shows and null is returned; showHUDLong checks for that before
    // setting its font.
    if (!window) return nullptr;
    auto hud = briefTextOn(*window);
    hud->setLabelText(text);
    return hud;
}

}  // namespace

std::shared_ptr<TextHUD> Tools::showHUDInWindow(const std::string& text) {
    const auto window = platform::Application::shared().firstWindow();
    return window ? TextHUD::showSpinnerAddedTo(*window, text) : nullptr;
}

void Tools::hideAllHUDInWindow() {
    if (const auto window = platform::Application::shared().firstWindow()) hideAllHUD(*window);
}

void Tools::hideHUDsShownBy(const platform::ViewController& screen) {
    if (const auto window = platform::Application::shared().firstWindow())
        TextHUD::hideHUDsShownBy(*window, screen, true);
}

void Tools::showHUD(const std::string& text) {
    // The returned HUD is dropped here; it removes itself from its view once hidden.
    briefLineInWindow(text);
}

void Tools::showHUDLong(const std::string& text) {
    if (const auto hud = briefLineInWindow(text)) hud->setLabelFont(platform::Font::systemFont(12));
}

std::shared_ptr<TextHUD> Tools::showHUD(const std::string& text, platform::View& view) {
    // Unlike showHUDAndHide, this spinner is never scheduled to hide, so the caller must hide it.
    return TextHUD::showSpinnerAddedTo(view, text);
}

std::shared_ptr<TextHUD> Tools::showHUDAndHide(const std::string& text, platform::View& view) {
    auto hud = briefTextOn(view);
    hud->setDetailsLabelText(text);
    return hud;
}

void Tools::hideAllHUD(platform::View& view) {
    TextHUD::hideAllHUDsForView(view, true);
}

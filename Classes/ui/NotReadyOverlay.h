#pragma once

#include <memory>
#include <string>

#include "Classes/ui/WindowOverlay.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/View.h"

// What a screen lays over the whole window, navigation bar included, when the user cannot go
// on yet (no bound card, no trade password): on a dimmed back, a white box with the reason, a
// "×" in its corner and one orange button that leads to the missing step. The screen keeps the
// back view in its WindowOverlay, which lays it only while the screen shows, and takes it away
// again.
struct NotReadyOverlay {
    std::shared_ptr<platform::View> backView;  // the window's size, black at alpha 0.4
    // Centred, word-wrapped, the label's own font; clear of the "×", whose large glyph reaches
    // past its small box into the message's first line, and taller where its lines need it.
    std::shared_ptr<platform::Label> message;
    std::shared_ptr<platform::Button> close;  // "×"
    std::shared_ptr<platform::Button> action;

    static constexpr const char* kNoCardMessage = "您尚未实名绑卡，需完成实名绑卡后才能进行投资交易";
    static constexpr const char* kBindCardTitle = "去绑卡";
    static constexpr const char* kNoTradePasswordMessage =
        "您尚未设置交易密码，为了保障账户资金安全，请先设置交易密码";
    static constexpr const char* kSetTradePasswordTitle = "去设置";

    // The overlay for the main screen, its box centred below a 64-point bar, the action button
    // in `actionColor`.
    static NotReadyOverlay make(const std::string& message, const std::string& actionTitle,
                                const platform::Color& actionColor);
    // What stops a purchase: no bound card ("去绑卡"), else no trade password ("去设置", its
    // longer message in 12 points).
    static NotReadyOverlay beforeBuying(bool cardMissing, const platform::Color& actionColor);

    // The message in another font, wrapped anew.
    void setMessageFont(const platform::Font& font);

    // Wires "×" to the screen's `onClose` and the button to its `onAction` (each holding the
    // screen weakly) and lays the back view in the screen's `slot`: on its window now when the
    // screen shows, else once it shows again.
    template <class Screen>
    void show(WindowOverlay& slot, const std::shared_ptr<Screen>& screen, void (Screen::*onClose)(),
              void (Screen::*onAction)()) const {
        close->addTarget(screen, onClose, platform::ControlEvent::TouchUpInside);
        action->addTarget(screen, onAction, platform::ControlEvent::TouchUpInside);
        slot.lay(*screen, backView);
    }

private:
    void fitMessage();
};

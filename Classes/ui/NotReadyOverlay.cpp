/*
 * Builds a window-sized dimmed overlay holding a white box with a wrapped message, a close button
 * and an action button, all at fixed frames. make lays out every view and ends with fitMessage,
 * which setMessageFont runs again. fitMessage keeps the message clear of the close button, grows
 * it to hold its text, and moves the action button and the box's bottom down by the same amount.
 */
#include "Classes/ui/NotReadyOverlay.h"

#include <algorithm>

#include "Classes/ui/ButtonContentSize.h"
#include "Classes/ui/LabelContentSize.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

constexpr double kBoxHeight = 170;
constexpr double kMessageTop = 30;
constexpr double kMessageHeight = 50;
constexpr double kActionTop = 100;

}  // namespace

NotReadyOverlay NotReadyOverlay::make(const std::string& message, const std::string& actionTitle,
                                      const Color& actionColor) {
    const Rect screen = Screen::main().bounds();
    const double W = screen.width(), H = screen.height();
    NotReadyOverlay overlay;
    overlay.backView = std::make_shared<View>(Rect{0, 0, W, H});
    overlay.backView->setBackgroundColor(Palette::kDimmingCover);
    const double w = W - 60;
    // The box's top lies 85 points, half its 170-point height, above the midpoint of the screen's
    // height less the bars.
    auto box = std::make_shared<View>(Rect{30, (H - Metrics::kBarsHeight) / 2 - 85, w, kBoxHeight});
    box->setBackgroundColor(Color::white());
    box->setCornerRadius(Metrics::kCornerRadius);
    overlay.backView->addSubview(box);

    overlay.message = std::make_shared<Label>(Rect{20, kMessageTop, w - 40, kMessageHeight});
    overlay.message->setText(message);
    overlay.message->setTextAlignment(TextAlignment::Center);
    overlay.message->setNumberOfLines(0);
    overlay.message->setLineBreakMode(LineBreakMode::WordWrapping);
    box->addSubview(overlay.message);

    overlay.close = Button::withType(ButtonType::Custom);
    overlay.close->setFrame({w - 30, 5, 25, 25});
    overlay.close->setTitle("×");
    overlay.close->setTitleColor(Color::lightGray());
    overlay.close->titleLabel()->setFont(Font::boldSystemFont(40));
    // Runs before fitMessage, which reads the close button's frame.
    widenToHoldContent(*overlay.close);
    box->addSubview(overlay.close);

    overlay.action = Button::withType(ButtonType::Custom);
    overlay.action->setFrame({20, kActionTop, w - 40, 50});
    overlay.action->setTitle(actionTitle);
    overlay.action->setTitleColor(Color::white());
    overlay.action->setBackgroundColor(actionColor);
    overlay.action->setCornerRadius(Metrics::kCornerRadius);
    box->addSubview(overlay.action);
    overlay.fitMessage();
    return overlay;
}

NotReadyOverlay NotReadyOverlay::beforeBuying(bool cardMissing, const Color& actionColor) {
    if (cardMissing) return make(kNoCardMessage, kBindCardTitle, actionColor);
    NotReadyOverlay overlay = make(kNoTradePasswordMessage, kSetTradePasswordTitle, actionColor);
    overlay.setMessageFont(Font::systemFont(12));
    return overlay;
}

void NotReadyOverlay::setMessageFont(const Font& font) {
    message->setFont(font);
    fitMessage();
}

void NotReadyOverlay::fitMessage() {
    // As far in from each side as the "×" reaches past the message's right edge, so that the text
    // stays centred in the box.
    const auto box = message->superview();
    const double boxWidth = box->bounds().width();
    // In a 315-point box the message would end at 295; with the close button starting at 285 the
    // inset is 10, so the message spans 30 to 285.
    const double inset = std::max(0.0, (boxWidth - 20) - close->frame().minX());
    // The height is reset to 50 each time, so every fit measures from the same start.
    message->setFrame({20 + inset, kMessageTop, boxWidth - 40 - 2 * inset, kMessageHeight});
    growToHoldText(*message);
    // A message that grew takes the box down with it, its button as far below it as before.
    const double grown = message->frame().height() - kMessageHeight;
    Rect button = action->frame();
    button.origin.y = kActionTop + grown;
    action->setFrame(button);
    Rect boxFrame = box->frame();
    boxFrame.size.height = kBoxHeight + grown;
    box->setFrame(boxFrame);
}

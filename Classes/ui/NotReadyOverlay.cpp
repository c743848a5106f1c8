#include "Classes/ui/NotReadyOverlay.h"

#include "Classes/ui/ButtonContentSize.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

constexpr double kBoxHeight = 170;

}  // namespace

NotReadyOverlay NotReadyOverlay::make(const std::string& message, const std::string& actionTitle,
                                      const Color& actionColor) {
    const Rect screen = Screen::main().bounds();
    const double W = screen.width(), H = screen.height();
    NotReadyOverlay overlay;
    overlay.backView = std::make_shared<View>(Rect{0, 0, W, H});
    overlay.backView->setBackgroundColor(Palette::kDimmingCover);
    const double w = W - 60;
    auto box = std::make_shared<View>(Rect{30, (H - Metrics::kBarsHeight) / 2 - 85, w, kBoxHeight});
    box->setBackgroundColor(Color::white());
    box->setCornerRadius(Metrics::kCornerRadius);
    overlay.backView->addSubview(box);

    overlay.message = std::make_shared<Label>(Rect{20, 30, w - 40, 50});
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
    widenToHoldContent(*overlay.close);
    box->addSubview(overlay.close);

    overlay.action = Button::withType(ButtonType::Custom);
    overlay.action->setFrame({20, 100, w - 40, 50});
    overlay.action->setTitle(actionTitle);
    overlay.action->setTitleColor(Color::white());
    overlay.action->setBackgroundColor(actionColor);
    overlay.action->setCornerRadius(Metrics::kCornerRadius);
    box->addSubview(overlay.action);
    return overlay;
}

NotReadyOverlay NotReadyOverlay::beforeBuying(bool cardMissing, const Color& actionColor) {
    if (cardMissing) return make(kNoCardMessage, kBindCardTitle, actionColor);
    NotReadyOverlay overlay = make(kNoTradePasswordMessage, kSetTradePasswordTitle, actionColor);
    overlay.message->setFont(Font::systemFont(12));
    return overlay;
}

/*
 * Lays the window overlay that says what blocks buying, wiring its "×" and action button to the
 * callbacks the page gave, and stops the page's table from scrolling while it is up. show,
 * pageDidAppear and remove all go through the one overlay member, and remove undoes what show did
 * to the table.
 */
#include "Classes/claim/BuyObstacleDialog.h"

#include "Classes/ui/NotReadyOverlay.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/ScrollView.h"

using namespace platform;

BuyObstacleDialog::BuyObstacleDialog(std::function<void()> close, std::function<void()> bindCard,
                                     std::function<void()> setPassword)
    : close_(std::move(close)), bindCard_(std::move(bindCard)), setPassword_(std::move(setPassword)) {}

void BuyObstacleDialog::show(ViewController& page, const std::shared_ptr<ScrollView>& held, bool isSetPwd) {
    const NotReadyOverlay overlay = NotReadyOverlay::beforeBuying(isSetPwd, Palette::kBrandOrange);
    // Each handler captures a copy of the callback, so the overlay's buttons never reach back into
    // the dialog itself.
    overlay.close->addAction(ControlEvent::TouchUpInside, [handler = close_](Control&) { handler(); });
    // True picks the card-binding callback and false the trade-password one, matching what
    // NotReadyOverlay::beforeBuying was asked to show.
    overlay.action->addAction(ControlEvent::TouchUpInside,
                              [handler = isSetPwd ? bindCard_ : setPassword_](Control&) { handler(); });
    // Scrolling is stopped before the overlay is laid, and held_ keeps only a weak reference, so
    // the dialog never keeps the table alive.
    held->setScrollEnabled(false);
    held_ = held;
    backView.lay(page, overlay.backView);
}

void BuyObstacleDialog::pageDidAppear(ViewController& page) {
    // Lets the overlay lay a dialog that was asked for while the page was covered.
    backView.screenDidAppear(page);
}

void BuyObstacleDialog::remove() {
    backView.remove();
    // If the table is already gone there is nothing to give back.
    if (const auto held = held_.lock()) held->setScrollEnabled(true);
    held_.reset();
}

#include "Classes/claim/BuyObstacleDialog.h"

#include "Classes/ui/NotReadyOverlay.h"
#include "Classes/ui/Palette.h"

using namespace platform;

BuyObstacleDialog::BuyObstacleDialog(std::function<void()> close, std::function<void()> bindCard,
                                     std::function<void()> setPassword)
    : close_(std::move(close)), bindCard_(std::move(bindCard)), setPassword_(std::move(setPassword)) {}

void BuyObstacleDialog::show(const std::shared_ptr<Window>& window, bool isSetPwd) {
    remove();
    const NotReadyOverlay overlay = NotReadyOverlay::beforeBuying(isSetPwd, Palette::kBrandOrange);
    overlay.close->addAction(ControlEvent::TouchUpInside, [handler = close_](Control&) { handler(); });
    overlay.action->addAction(ControlEvent::TouchUpInside,
                              [handler = isSetPwd ? bindCard_ : setPassword_](Control&) { handler(); });
    backView = overlay.backView;
    if (window) window->addSubview(backView);
}

void BuyObstacleDialog::remove() {
    if (backView) backView->removeFromSuperview();
}

void BuyObstacleDialog::hide() {
    if (!backView) return;
    backView->setHidden(true);
    backView->removeFromSuperview();
}

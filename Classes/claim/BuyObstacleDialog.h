#pragma once

#include <functional>
#include <memory>

#include "Platform/UIKit/View.h"
#include "Platform/UIKit/Window.h"

// The dialog by which the claim detail page says what keeps the user from buying: no real name
// with a bound card (its button leads to binding one), or no trade password (its button leads to
// setting one). It is the window's not-ready overlay (NotReadyOverlay::beforeBuying), over the
// navigation bar too; its "×" and its button go to the page.
class BuyObstacleDialog {
public:
    BuyObstacleDialog(std::function<void()> close, std::function<void()> bindCard,
                      std::function<void()> setPassword);

    // A new dialog on `window` (none: nowhere) for the obstacle `isSetPwd` names: true, the card;
    // false, the trade password. The one shown before goes.
    void show(const std::shared_ptr<platform::Window>& window, bool isSetPwd);
    void remove();
    // Out of sight as the page goes.
    void hide();

private:
    std::function<void()> close_, bindCard_, setPassword_;
    std::shared_ptr<platform::View> backView;  // the cover, with the dialog on it
};

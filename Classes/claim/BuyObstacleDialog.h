#pragma once

#include <functional>
#include <memory>

#include "Classes/ui/WindowOverlay.h"

namespace platform {
class ViewController;
}

// The dialog by which the claim detail page says what keeps the user from buying: no real name
// with a bound card (its button leads to binding one), or no trade password (its button leads to
// setting one). It is the window's not-ready overlay (NotReadyOverlay::beforeBuying), over the
// navigation bar too, laid only while the page shows; its "×" and its button go to the page.
class BuyObstacleDialog {
public:
    BuyObstacleDialog(std::function<void()> close, std::function<void()> bindCard,
                      std::function<void()> setPassword);

    // A new dialog over `page`'s window for the obstacle `isSetPwd` names: true, the card; false,
    // the trade password. The one shown before goes. Asked for while the page is covered (an
    // answer that came under the unlock), it shows once the page shows again.
    void show(platform::ViewController& page, bool isSetPwd);
    // From the page's viewDidAppear.
    void pageDidAppear(platform::ViewController& page);
    void remove();
    // Out of sight as the page goes.
    void hide();

private:
    std::function<void()> close_, bindCard_, setPassword_;
    WindowOverlay backView;  // the cover, with the dialog on it
};

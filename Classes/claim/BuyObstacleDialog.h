#pragma once

#include <functional>
#include <memory>

#include "Classes/ui/WindowOverlay.h"

namespace platform {
class ScrollView;
class ViewController;
}  // namespace platform

// The dialog by which the claim detail page says what keeps the user from buying: no real name
// with a bound card (its button leads to binding one), or no trade password (its button leads to
// setting one). It is the window's not-ready overlay (NotReadyOverlay::beforeBuying), over the
// navigation bar too, laid only while the page shows; its "×" and its button go to the page.
//
// While it is up the page under it holds still: the dialog stops the page's scrolling as it
// shows and gives it back as it goes, whichever way it goes (its "×", its button, the page's
// going, the unlock that covers the page), so no road leaves a page that no longer scrolls.
class BuyObstacleDialog {
public:
    BuyObstacleDialog(std::function<void()> close, std::function<void()> bindCard,
                      std::function<void()> setPassword);

    // A new dialog over `page`'s window for the obstacle `isSetPwd` names: true, the card; false,
    // the trade password; `held` (the page's table) stops scrolling until the dialog goes. The one
    // shown before goes. Asked for while the page is covered (an answer that came under the
    // unlock), it shows once the page shows again.
    void show(platform::ViewController& page, const std::shared_ptr<platform::ScrollView>& held,
              bool isSetPwd);
    // From the page's viewDidAppear.
    void pageDidAppear(platform::ViewController& page);
    // Takes the dialog away, shown or waiting, and lets the page scroll again.
    void remove();

private:
    std::function<void()> close_, bindCard_, setPassword_;
    WindowOverlay backView;                     // the cover, with the dialog on it
    std::weak_ptr<platform::ScrollView> held_;  // the scroll view stopped while the dialog is up
};

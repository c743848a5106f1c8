#pragma once

#include <memory>

#include "Classes/account/MyTableController.h"
#include "Classes/common/BaseViewController.h"
#include "Classes/common/SessionScreens.h"

// The root of the 我的 tab for a logged-in user (storyboard "Main", scene
// "PersonalViewController"). The account page (MyTableController) fills it as its child, so the
// bar shows this screen's items: the settings button on the left opens the account centre (log
// out, passwords, the gesture lock) and the messages button on the right the message centre.
// Whatever the account page opens is pushed on the tab's stack, above this screen. The bar is
// black with white items and title, and the screens pushed from here show a back arrow without
// text.
class PersonalViewController : public BaseViewController, public LoginRequiredScreen {
public:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // The bar's buttons.
    void settingClick();
    void msgClick();

private:
    void push(std::shared_ptr<platform::ViewController> screen);

    std::shared_ptr<MyTableController> tableVC;
};

#pragma once

#include "Classes/account/MyTableController.h"

// The root of the 我的 tab for a logged-in user (storyboard "Main", scene
// "PersonalViewController"). The scene is the account page itself: its screen is the
// MyTableController on the tab's stack, so the page's own navigation item, with the settings
// and messages buttons, is the one the bar shows, and every screen it opens is pushed on the
// tab's stack. This screen adds the tab's bar style: black with white items and title, and a
// back arrow without text on the screens pushed from it.
class PersonalViewController : public MyTableController {
public:
    void viewDidLoad() override;
};

#pragma once

#include "Classes/shell/BaseViewController.h"

// The first trade password (storyboard "Main", scene "SetTradViewController"): an SMS code and
// the new trade password twice. It takes nothing from its opener and gives nothing back.
// Minimal form: its title only; the trade-password issue builds the screen.
class SetTradViewController : public BaseViewController {
public:
    void viewDidLoad() override;
};

#pragma once

#include "Classes/funding/TradPwdFormController.h"

// Changes the trade password, given the current one (storyboard "Main", scene
// "ModTradViewController"); the screen pops itself once the server accepted the new one.
class ModTradViewController : public TradPwdFormController {
public:
    static constexpr const char* kIdentifier = "ModTradViewController";

    ModTradViewController();
};

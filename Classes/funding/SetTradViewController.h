#pragma once

#include "Classes/funding/TradPwdFormController.h"

// Sets the first trade password (storyboard "Main", scene "SetTradViewController"). Once the
// server accepted it the session says the user has one; the screen pops itself.
class SetTradViewController : public TradPwdFormController {
public:
    static constexpr const char* kIdentifier = "SetTradViewController";

    SetTradViewController();

private:
    void didSetPassword() override;
};

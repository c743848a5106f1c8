#pragma once

#include <memory>

#include "Classes/common/SessionScreens.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/ViewController.h"

// Changes the logged-in user's login password, given the current one. The scene
// "ModPwdViewController" of the storyboard "Main" (the account pages open it); it pops itself
// once the server accepted the change. The user stays logged in.
class ModPwdViewController : public platform::ViewController,
                             public platform::TextFieldDelegate,
                             public LoginRequiredScreen {
public:
    static constexpr const char* kIdentifier = "ModPwdViewController";

    void viewDidLoad() override;

    // The done button: checks the fields in order, then changes the password.
    void doneAction();

    // A touch on the background ends editing.
    void touchesBegan(const platform::Touches& touches) override;

private:
    void buildForm();
    void didModify(const Reply& result);

    std::weak_ptr<platform::TextField> oldPwdTX;
    std::weak_ptr<platform::TextField> newPwdTX;
    std::weak_ptr<platform::TextField> confirPwdTX;
    std::weak_ptr<platform::Button> doneBtn;

    RequestScope modify_;
};

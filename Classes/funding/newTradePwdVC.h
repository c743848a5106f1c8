#pragma once

#include <memory>

#include "Classes/common/SessionScreens.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/ViewController.h"

// The last step of replacing a forgotten trade password (storyboard "SecondStoryboard",
// scene "newTradePwdVC"): the new six-digit password twice, which the server compares. Once
// it is accepted, and on " 取消 ", the user is back on the opener.
class newTradePwdVC : public platform::ViewController,
                      public platform::TextFieldDelegate,
                      public LoginRequiredScreen {
public:
    static constexpr const char* kIdentifier = "newTradePwdVC";

    void viewDidLoad() override;

    void doneAction();
    // Leaves the flow for the opener.
    void backToIndex();

    // A touch on the background puts the keyboard away.
    void touchesBegan(const platform::Touches& touches) override;

private:
    void didReset(const Reply& result);

    std::weak_ptr<platform::TextField> pwdTX;
    std::weak_ptr<platform::TextField> reSurePwdTX;
    std::weak_ptr<platform::Button> doneBtn;
    RequestScope reset_{RequestScope::Policy::oneAtATime};
};

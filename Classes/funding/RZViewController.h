#pragma once

#include <functional>
#include <memory>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/SessionScreens.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/TextField.h"

// Real-name verification on its own ("实名认证", storyboard "Main", scene "RZViewController"):
// the user's name and identity number go with the stored mobile number to the server. Only an
// answer that says `success` 1 verifies: the page then closes (not animated) and calls
// `block` with true. A refusal or an unreadable answer shows why and the page stays; a tap
// while a verification is on its way is ignored, so the page never closes or calls back twice.
class RZViewController : public BaseViewController,
                         public platform::TextFieldDelegate,
                         public LoginRequiredScreen {
public:
    static constexpr const char* kIdentifier = "RZViewController";
    static constexpr const char* kOkTitle = "确认认证";

    void viewDidLoad() override;

    // The confirm button: a name of at least two characters and an identity number of 15 or
    // 18 characters, then the verification.
    void okAction();

    // TextFieldDelegate: the field about to be edited is framed in blue.
    bool textFieldShouldBeginEditing(platform::TextField& field) override;
    bool textFieldShouldReturn(platform::TextField& field) override;

    // Called with true after a successful verification; may be empty.
    std::function<void(bool)> block;

private:
    void didVerify(const Reply& result);

    std::shared_ptr<platform::TextField> nameTX;
    std::shared_ptr<platform::TextField> idCradTX;
    std::shared_ptr<platform::Button> okBtn;
    std::shared_ptr<platform::ImageView> nameFrame_, idFrame_;
    RequestScope verify_{RequestScope::Policy::oneAtATime};
};

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Classes/ui/TitledDialogView.h"
#include "Platform/UIKit/AttributedString.h"
#include "Platform/UIKit/Button.h"

// The app's confirm dialog: a title, an attributed detail and two buttons. The caller adds it
// to a cover of its own, shows it, and sets what each button does; neither button dismisses
// the dialog by itself.
//
// Mind the names: the confirm button (`sureBtn`) runs `cancleClicked`, the cancel button
// (`cancelBtn`) runs `dismissBlock`.
class JJKAlertView : public TitledDialogView {
public:
    JJKAlertView();

    // A new dialog with rounded corners and buttons.
    static std::shared_ptr<JJKAlertView> alertView();

    // Sets the title and shows `detail` with a line spacing of 5 added over all of it (the
    // caller's text is changed too), sizing the detail label to fit.
    void setTitleText(const std::string& title, platform::AttributedString& detail);

    // The buttons' actions.
    void makeSure();
    void cancle();

    std::function<void()> cancleClicked;
    std::function<void()> dismissBlock;

    std::shared_ptr<platform::Button> sureBtn() const { return sureBtn_.lock(); }
    std::shared_ptr<platform::Button> cancelBtn() const { return cancelBtn_.lock(); }

    void layoutSubviews() override;

private:
    void connectActions();

    std::weak_ptr<platform::Button> sureBtn_;
    std::weak_ptr<platform::Button> cancelBtn_;
};

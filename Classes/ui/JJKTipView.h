#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Classes/ui/TitledDialogView.h"
#include "Platform/UIKit/Button.h"

// The app's tip dialog: a title, a detail text, a done button and a close button in the
// corner. Both buttons run the same `dismissBlock`; the dialog does not dismiss itself.
class JJKTipView : public TitledDialogView {
public:
    JJKTipView();

    // A new dialog with rounded corners.
    static std::shared_ptr<JJKTipView> tipView();

    // Sets the title, and the detail with a line spacing of 7.
    void setTitleText(const std::string& title, const std::string& detail);

    // The buttons' actions.
    void clickDone();
    void clickCancle();

    std::function<void()> dismissBlock;

    std::shared_ptr<platform::Button> doneBtn() const { return doneBtn_.lock(); }
    std::shared_ptr<platform::Button> cancleBtn() const { return cancleBtn_.lock(); }

    void layoutSubviews() override;

private:
    void connectActions();

    std::weak_ptr<platform::Button> doneBtn_;
    std::weak_ptr<platform::Button> cancleBtn_;
};

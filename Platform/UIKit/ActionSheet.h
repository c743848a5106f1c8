#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/UIKit/PopupView.h"

namespace platform {

class ActionSheet;
class Label;

class ActionSheetDelegate {
public:
    virtual ~ActionSheetDelegate() = default;
    virtual void clickedButtonAtIndex(ActionSheet& actionSheet, int buttonIndex) {
        (void)actionSheet, (void)buttonIndex;
    }
    virtual void didDismissWithButtonIndex(ActionSheet& actionSheet, int buttonIndex) {
        (void)actionSheet, (void)buttonIndex;
    }
};

// A sheet of choices rising from the bottom of the window: an optional title and buttons
// (the destructive one first, the cancel one last, set apart), each with its own action.
class ActionSheet : public PopupView {
public:
    explicit ActionSheet(std::string title = {});
    // The system sheet: destructive button first, then the others, then cancel.
    ActionSheet(std::string title, std::weak_ptr<ActionSheetDelegate> delegate,
                const std::string& cancelButtonTitle, const std::string& destructiveButtonTitle,
                const std::vector<std::string>& otherButtonTitles = {});

    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    std::shared_ptr<ActionSheetDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<ActionSheetDelegate> delegate) { delegate_ = std::move(delegate); }
    std::shared_ptr<Label> titleLabel() const { return titleLabel_; }

    void layoutSubviews() override;

protected:
    void didClickButton(int index) override;
    void didDismiss(int index) override;
    void didAddButtonView(const std::shared_ptr<Button>& button, const AlertButton& spec) override;

private:
    std::string title_;
    std::weak_ptr<ActionSheetDelegate> delegate_;
    std::shared_ptr<Label> titleLabel_;
};

}  // namespace platform

#pragma once

#include <memory>

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/View.h"

// The dimmed prompt shown before the card binding: a panel with two lines of text, an action
// button and a cancel button. The opener fills the texts and gives `payBtn` its action; a tap
// on the dimmed part or on cancel takes the prompt away.
class BindView : public platform::View {
public:
    static constexpr const char* kCancelTitle = "取消";

    // A new prompt of the given size (the screen's), built as its interface file lays it out.
    static std::shared_ptr<BindView> load(platform::Size size);

    void tappedCancel();
    void cancelAction();
    // Does nothing: the opener gives the button its own action.
    void doneAction();

    const std::shared_ptr<platform::View>& contentView() const { return contentView_; }
    const std::shared_ptr<platform::Button>& payBtn() const { return payBtn_; }
    const std::shared_ptr<platform::Label>& firstLB() const { return firstLB_; }
    const std::shared_ptr<platform::Label>& secondLB() const { return secondLB_; }

private:
    void awakeFromNib();

    std::shared_ptr<platform::View> contentView_;
    std::shared_ptr<platform::Button> payBtn_;
    std::shared_ptr<platform::Label> firstLB_;
    std::shared_ptr<platform::Label> secondLB_;
};

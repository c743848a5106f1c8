#pragma once

#include <memory>

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/View.h"

class ModfiyNameView;

// Hears the nickname pop-up's confirmation, once its text has an acceptable length.
class ModfiyNameViewDelegate {
public:
    virtual ~ModfiyNameViewDelegate() = default;
    virtual void ModfiyNameView_confirmAction(ModfiyNameView& view, platform::Button& sender) {
        (void)view, (void)sender;
    }
};

// The nickname pop-up: a panel with a text field, 取消 and 确定 over the dimmed screen. A tap on
// the dimmed part or on 取消 takes it away; a tap on the panel ends editing. 确定 hands the
// text to the delegate when it is 4 to 16 characters long, else says so and stays.
class ModfiyNameView : public platform::View {
public:
    static constexpr const char* kLengthError = "用户名长度为4-16位";
    static constexpr size_t kMinLength = 4;
    static constexpr size_t kMaxLength = 16;

    // A new pop-up covering `frame`, as its interface file lays it out.
    static std::shared_ptr<ModfiyNameView> load(const platform::Rect& frame);

    void cancelAction();
    void doneAction();

    const std::shared_ptr<platform::View>& contentView() const { return contentView_; }
    const std::shared_ptr<platform::TextField>& nickName() const { return nickName_; }
    void setDelegate(std::weak_ptr<ModfiyNameViewDelegate> delegate) { delegate_ = std::move(delegate); }

private:
    void awakeFromNib();
    void tappedCancel();
    void tapped();

    std::shared_ptr<platform::View> contentView_;
    std::shared_ptr<platform::TextField> nickName_;
    std::shared_ptr<platform::Button> doneButton_;
    std::weak_ptr<ModfiyNameViewDelegate> delegate_;
};

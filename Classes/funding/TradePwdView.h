#pragma once

#include <memory>

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/View.h"

class TradePwdView;

// What the withdraw page hears of its trade-password pop-up. Both are optional.
class TradePwdViewDelegate {
public:
    virtual ~TradePwdViewDelegate() = default;
    // The confirm button: the password is in the pop-up's field.
    virtual void ModfiyNameView(TradePwdView& view, platform::Button& confirmAction) {
        (void)view, (void)confirmAction;
    }
    // The forgotten-password button.
    virtual void forgetPwd_withBuyTradePwdView(TradePwdView& view, platform::Button& actionSender) {
        (void)view, (void)actionSender;
    }
};

// The withdraw page's trade-password pop-up (interface file "TradePwdView"): a dimmed cover
// with a panel holding a secure password field and the confirm, forgotten-password and
// cancel buttons. A tap on the cover or cancel closes it; a tap on the panel puts the
// keyboard away. What is typed is never logged.
class TradePwdView : public platform::View {
public:
    static constexpr const char* kNibName = "TradePwdView";
    static constexpr const char* kPlaceholder = "请输入交易密码";
    static constexpr const char* kConfirmTitle = "确定";
    static constexpr const char* kForgotTitle = "忘记交易密码?";
    static constexpr const char* kCancelTitle = "取消";

    // The interface file's contents, laid out and connected.
    static std::shared_ptr<TradePwdView> makeFromNib();

    std::weak_ptr<TradePwdViewDelegate> delegate;
    std::shared_ptr<platform::View> contentView() const { return contentView_.lock(); }
    // The password field.
    std::shared_ptr<platform::TextField> nickName() const { return nickName_.lock(); }

    void awakeFromNib();

    void doneAction(platform::Control& sender);
    void forgetPwdAction(platform::Control& sender);
    void cancelAction();
    // Removes the pop-up (inside a 0.2 s animation).
    void tappedCancel();
    // A tap on the panel ends editing in the pop-up.
    void tapped();

    // A tap on the cover itself (not on the panel) closes the pop-up; no touch reaches the
    // page beneath.
    void touchesBegan(const platform::Touches& touches) override;
    void touchesMoved(const platform::Touches& touches) override;
    void touchesEnded(const platform::Touches& touches) override;
    void touchesCancelled(const platform::Touches& touches) override;

private:
    std::weak_ptr<platform::View> contentView_;
    std::weak_ptr<platform::TextField> nickName_;
};

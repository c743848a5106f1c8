#pragma once

namespace platform {
class Control;
}

class BuyTradePwdView;

// The page that shows a BuyTradePwdView: it sends the request the password is for and reacts
// to the answer. The pop-up holds it weakly; a member left as it is does nothing.
class BuyTradePwdViewDelegate {
public:
    virtual ~BuyTradePwdViewDelegate() = default;

    // The user confirmed and the pop-up's own checks passed. Read the password (and in the
    // verification mode the SMS code) from `view`; the pop-up stays on screen until the page
    // hides or removes it.
    virtual void ModfiyNameView(BuyTradePwdView& view, platform::Control& sender) {
        (void)view;
        (void)sender;
    }
    // The user tapped the forgot-password button.
    virtual void forgetPwd_withBuyTradePwdView(BuyTradePwdView& view, platform::Control& sender) {
        (void)view;
        (void)sender;
    }
};

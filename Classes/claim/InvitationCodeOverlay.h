#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/UIKit/TextField.h"

// The overlay in which a claim that is sold only with an invitation code asks for it, over the
// claim detail page: the code field (edited by the page, so that it stays above the keyboard) and
// its "确认" and "返回" buttons, whose taps go to the page.
class InvitationCodeOverlay {
public:
    static constexpr const char* kPlaceholder = "请输入产品的抢购邀请码";

    InvitationCodeOverlay(std::weak_ptr<platform::TextFieldDelegate> delegate, std::function<void()> confirm,
                          std::function<void()> cancel);

    // A new overlay over `page`, `top` points down (where the page has scrolled to); the one shown
    // before goes.
    void show(platform::View& page, double top);
    void hide();
    // The code typed; empty before the overlay was first shown.
    std::string code() const;

private:
    std::weak_ptr<platform::TextFieldDelegate> delegate_;
    std::function<void()> confirm_, cancel_;
    std::shared_ptr<platform::View> InvitationView;
    std::shared_ptr<platform::TextField> InvitationTF;
};

#pragma once

#include <memory>

#include "Classes/common/BaseViewController.h"
#include "Classes/net/RequestScope.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TextView.h"

class Reply;

// Feedback (意见反馈): the user's text, sent as it is (nothing trimmed) when it holds 1 to 500
// UTF-16 units, and the customer-service call. A sent text says "提交成功" and leaves the
// page; a refusal shows the server's reason and keeps the text. One send at a time.
class FeedBackController : public BaseViewController, public platform::TextViewDelegate {
public:
    static constexpr size_t kMaxLength = 500;
    static constexpr const char* kPlaceholder = "感谢您对鲸鲸客的支持,我们期待您的宝贵意见";

    void viewDidLoad() override;
    void touchesBegan(const platform::Touches& touches) override;

    // The done button.
    void feedBackAction();
    // The customer-service call.
    void telAction();

    // TextViewDelegate
    void textViewDidChange(platform::TextView& textView) override;

private:
    void didSend(const Reply& result);

    std::shared_ptr<platform::TextView> feedBackTV;
    std::shared_ptr<platform::Label> placeholderLB;
    std::shared_ptr<platform::Button> doneBtn;
    RequestScope send_{RequestScope::Policy::oneAtATime};
};

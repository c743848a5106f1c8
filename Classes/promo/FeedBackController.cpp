/*
 * Builds the feedback page: a text view with a placeholder label over it, a submit button that
 * starts disabled, and a hotline button. textViewDidChange clears or restores the placeholder and
 * enables the button. feedBackAction checks the UTF-16 length and sends through send_, one send at
 * a time, and didSend handles the reply.
 */
#include "Classes/promo/FeedBackController.h"

#include "Classes/net/APISDK.h"
#include "Classes/net/SystemBusy.h"
#include "Classes/ui/Hotline.h"
#include "Classes/ui/LabelContentSize.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Utf16.h"

using namespace platform;

void FeedBackController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("意见反馈");
    view()->setBackgroundColor(Color::groupTableViewBackground());
    const double w = view()->bounds().width();

    feedBackTV = std::make_shared<TextView>(Rect{15, 15, w - 30, 180});
    feedBackTV->setFont(Font::systemFont(15));
    feedBackTV->setBackgroundColor(Color::white());
    feedBackTV->setCornerRadius(4);
    feedBackTV->setDelegate(weakSelf<TextViewDelegate>());
    view()->addSubview(feedBackTV);

    placeholderLB = std::make_shared<Label>(Rect{21, 22, w - 42, 20});
    placeholderLB->setText(kPlaceholder);
    placeholderLB->setFont(Font::systemFont(14));
    placeholderLB->setTextColor(Color::lightGray());
    // Taps pass through the hint to the text view beneath it.
    placeholderLB->setUserInteractionEnabled(false);
    // On a narrow screen the hint wraps inside the text box, growing downward.
    placeholderLB->setNumberOfLines(0);
    // This runs after the text and the unlimited line count are set, so the label grows to the
    // wrapped height.
    growToHoldText(*placeholderLB);
    view()->addSubview(placeholderLB);

    doneBtn = std::make_shared<Button>(Rect{15, 215, w - 30, 44});
    doneBtn->setTitle("提交");
    doneBtn->setTitleColor(Color::white());
    doneBtn->setBackgroundColor(Palette::kBrandBlue);
    doneBtn->setCornerRadius(4);
    // The button stays disabled until textViewDidChange first sees some text.
    doneBtn->setEnabled(false);
    doneBtn->addTarget(sharedSelf<FeedBackController>(), &FeedBackController::feedBackAction,
                       ControlEvent::TouchUpInside);
    view()->addSubview(doneBtn);

    auto tel = std::make_shared<Button>(Rect{15, 275, w - 30, 30});
    tel->setTitle("客服热线：" + Hotline::hyphenated());
    tel->setTitleColor(Palette::kBrandBlue);
    tel->setBackgroundColor(Color::clear());
    tel->addTarget(sharedSelf<FeedBackController>(), &FeedBackController::telAction,
                   ControlEvent::TouchUpInside);
    view()->addSubview(tel);
}

void FeedBackController::textViewDidChange(TextView& textView) {
    // The placeholder is emptied, not hidden, and its text comes back when the box is cleared.
    if (!textView.text().empty()) {
        doneBtn->setEnabled(true);
        placeholderLB->setText("");
    } else {
        placeholderLB->setText(kPlaceholder);
    }
}

void FeedBackController::feedBackAction() {
    const std::string content = feedBackTV->text();
    // Length is counted in UTF-16 units: "意见" counts 2, and an emoji outside the basic plane also
    // counts 2.
    const size_t length = utf16Length(content);
    // The upper limit is checked before emptiness, so 501 units shows the limit message and 0
    // units shows the fill-in message.
    if (length > kMaxLength) return ProgressHUD::showErrorWithStatus("不超过500个字符");
    if (length == 0) return ProgressHUD::showErrorWithStatus("请填写意见");
    // send_ starts the request under its one-at-a-time policy. The second closure routes the reply
    // to didSend.
    send_.start([&content](auto done) { APISDK::feedbackContent(content, done); },
                [this](const Reply& result) { didSend(result); });
}

void FeedBackController::didSend(const Reply& result) {
    if (result.failed()) return;  // the road has said so
    // A refusal with an empty errorInfo shows the generic system-busy text instead.
    if (result.isError()) {
        const std::string& reason = result.error().errorInfo;
        return ProgressHUD::showErrorWithStatus(reason.empty() ? kSystemBusy : reason);
    }
    // Leave first, so the toast belongs to the page underneath and stays its time.
    if (const auto navigation = navigationController()) navigation->popViewController(true);
    ProgressHUD::showSuccessWithStatus("提交成功");
}

void FeedBackController::telAction() {
    Hotline::showCallAlert();
}

// Touching outside the inputs ends editing, which closes the keyboard.
void FeedBackController::touchesBegan(const Touches& touches) {
    BaseViewController::touchesBegan(touches);
    view()->endEditing(true);
}

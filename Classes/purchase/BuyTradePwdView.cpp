/*
 * Builds the trade-password pop-up in code and runs it: a dimmed full-screen view with a white
 * panel holding the plain password field, a hidden verification part (code field, code button,
 * countdown label and a second password field), a forgot button, and cancel and confirm buttons.
 * The members point weakly at these subviews, and the reading and clearing methods go through
 * them, each doing nothing when the subview is gone. The confirm button checks the input only in
 * verification mode and then hands the pop-up to its delegate. After the answer, the delegate uses
 * showVerfiyView, the clear methods and hide to steer what comes next.
 */
#include "Classes/purchase/BuyTradePwdView.h"

#include <algorithm>

#include "Classes/net/APISDK.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/TapGestureRecognizer.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/Utf16.h"

using namespace platform;

namespace {

// In the verification mode the code must be longer than this, the password within these.
constexpr size_t kMaxRefusedCodeLength = 2;
// Password lengths are counted in UTF-16 units, and both bounds count as valid: 6 and 18 pass, 5
// and 19 are refused.
constexpr size_t kMinPasswordLength = 6;
constexpr size_t kMaxPasswordLength = 18;

// The removal itself runs inside the animation block of this length.
constexpr double kCloseDuration = 0.2;

// A secure field gets the ASCII keyboard and a plain one the number pad, so the code field only
// takes digits from the keyboard.
std::shared_ptr<TextField> makeField(const Rect& frame, const char* placeholder, bool secure) {
    auto field = std::make_shared<TextField>(frame);
    field->setPlaceholder(placeholder);
    field->setFont(Font::systemFont(15));
    field->setBorderStyle(TextBorderStyle::RoundedRect);
    field->setSecureTextEntry(secure);
    field->setKeyboardType(secure ? KeyboardType::ASCIICapable : KeyboardType::NumberPad);
    return field;
}

// When the field is gone, the text is empty, and the checks then treat it as too short.
std::string textOf(const std::weak_ptr<TextField>& field) {
    const auto shown = field.lock();
    return shown ? shown->text() : std::string();
}

}  // namespace

std::shared_ptr<BuyTradePwdView> BuyTradePwdView::makeFromNib() {
    auto view = std::make_shared<BuyTradePwdView>();
    // Covers the screen; showIn sets the frame again from the screen's width and height.
    view->setFrame(Screen::main().bounds());

    auto content = std::make_shared<View>(Rect{0, 0, kPanelWidth, kPanelHeight});
    content->setBackgroundColor(Color::white());
    content->setCornerRadius(8);
    content->setClipsToBounds(true);
    view->addSubview(content);
    view->contentView = content;

    auto title = std::make_shared<Label>(Rect{0, 16, kPanelWidth, 24});
    title->setText("交易密码");
    title->setFont(Font::boldSystemFont(17));
    title->setTextAlignment(TextAlignment::Center);
    content->addSubview(title);

    auto password = makeField({20, 60, 260, 40}, kPasswordPlaceholder, true);
    content->addSubview(password);
    view->nickName = password;

    // The verification part takes the plain field's place when the page shows it.
    auto verify = std::make_shared<View>(Rect{0, 50, kPanelWidth, 104});
    verify->setBackgroundColor(Color::white());
    content->addSubview(verify);
    view->verfiyView = verify;

    auto code = makeField({20, 4, 160, 40}, kCodePlaceholder, false);
    verify->addSubview(code);
    view->verfiyCodeTX = code;

    auto codeButton = std::make_shared<Button>(Rect{190, 4, 90, 40});
    codeButton->setTitle("获取验证码");
    codeButton->setTitleColor(Palette::kBrandOrange);
    codeButton->titleLabel()->setFont(Font::systemFont(14));
    codeButton->addTarget(view, &BuyTradePwdView::getVerfiyCode, ControlEvent::TouchUpInside);
    verify->addSubview(codeButton);
    view->codeBtn = codeButton;

    // It shares the code button's frame and starts hidden; the countdown attached below is given
    // both, so they can take turns in that spot.
    auto time = std::make_shared<Label>(Rect{190, 4, 90, 40});
    time->setTextAlignment(TextAlignment::Center);
    time->setTextColor(Color::darkGray());
    time->setHidden(true);
    verify->addSubview(time);
    view->timeLB = time;

    auto verifyPassword = makeField({20, 56, 260, 40}, kPasswordPlaceholder, true);
    verify->addSubview(verifyPassword);
    view->vTradePedTX = verifyPassword;

    auto forget = std::make_shared<Button>(Rect{180, 158, 100, 24});
    forget->setTitle("忘记密码？");
    forget->setTitleColor(Palette::kBrandBlue);
    forget->titleLabel()->setFont(Font::systemFont(13));
    forget->addTarget(view, &BuyTradePwdView::forgetPwdAction, ControlEvent::TouchUpInside);
    content->addSubview(forget);
    view->forgetPwdBtn = forget;

    auto line = std::make_shared<View>(Rect{0, kPanelHeight - 46, kPanelWidth, 0.5});
    line->setBackgroundColor(Color::lightGray());
    content->addSubview(line);

    auto cancel = std::make_shared<Button>(Rect{0, kPanelHeight - 45.5, kPanelWidth / 2, 45.5});
    cancel->setTitle("取消");
    cancel->setTitleColor(Color::darkGray());
    cancel->addTarget(view, &BuyTradePwdView::cancelAction, ControlEvent::TouchUpInside);
    content->addSubview(cancel);

    auto done = std::make_shared<Button>(Rect{kPanelWidth / 2, kPanelHeight - 45.5, kPanelWidth / 2, 45.5});
    done->setTitle("确定");
    done->setTitleColor(Palette::kBrandOrange);
    done->addTarget(view, &BuyTradePwdView::doneAction, ControlEvent::TouchUpInside);
    content->addSubview(done);

    // The countdown is bound before awakeFromNib, which hides the verification part, so every new
    // pop-up starts in the plain mode.
    view->countdown_.attach(view->timeLB, view->codeBtn);
    view->awakeFromNib();
    return view;
}

std::shared_ptr<BuyTradePwdView> BuyTradePwdView::showIn(View& pageView,
                                                         std::weak_ptr<BuyTradePwdViewDelegate> delegate) {
    auto view = makeFromNib();
    const Rect screen = Screen::main().bounds();
    // The origin is 0,0 in the page's view, whatever frame makeFromNib gave.
    view->setFrame({0, 0, screen.width(), screen.height()});
    view->delegate = std::move(delegate);
    pageView.addSubview(view);
    return view;
}

void BuyTradePwdView::awakeFromNib() {
    setBackgroundColor(Palette::kDimmingCover);
    // The recognisers hold the pop-up weakly, so they never keep it alive after it leaves.
    const std::weak_ptr<BuyTradePwdView> weak = sharedSelf<BuyTradePwdView>();
    // The nearest recogniser wins: a tap on the panel ends editing, one beside it closes.
    addGestureRecognizer(std::make_shared<TapGestureRecognizer>([weak](GestureRecognizer&) {
        if (const auto self = weak.lock()) self->tappedCancel();
    }));
    if (const auto content = contentView.lock()) {
        content->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([weak](GestureRecognizer&) {
            if (const auto self = weak.lock()) self->tapped();
        }));
    }
    if (const auto verify = verfiyView.lock()) verify->setHidden(true);
}

void BuyTradePwdView::layoutSubviews() {
    View::layoutSubviews();
    // The panel sits in the upper part of the screen, clear of the keyboard.
    if (const auto content = contentView.lock()) {
        // For example, on a 375×667 screen: x = (375 − 300) / 2 = 37.5, and y = max(20, (667 −
        // 236) / 3) ≈ 143.7.
        const double x = (bounds().width() - kPanelWidth) / 2;
        const double y = std::max(20.0, (bounds().height() - kPanelHeight) / 3);
        content->setFrame({x, y, kPanelWidth, kPanelHeight});
    }
}

void BuyTradePwdView::doneAction(Control& sender) {
    // In the plain mode nothing is checked, so even an empty password goes on to the page.
    if (isVerifying()) {
        // The code needs at least three UTF-16 units: "12" is refused and "123" passes.
        if (utf16Length(verifyCode()) <= kMaxRefusedCodeLength) {
            return ProgressHUD::showErrorWithStatus("请输入验证码");
        }
        const size_t length = utf16Length(textOf(vTradePedTX));
        if (length < kMinPasswordLength || length > kMaxPasswordLength) {
            return ProgressHUD::showErrorWithStatus("请输入正确交易密码");
        }
    }
    // Without a live delegate, the tap does nothing and the pop-up stays as it is.
    const auto page = delegate.lock();
    if (!page) return;
    // Only the plain field is told to give up the keyboard; in verification mode that field was
    // already resigned by showVerfiyView.
    if (const auto field = nickName.lock()) field->resignFirstResponder();
    const auto self = sharedSelf<BuyTradePwdView>();  // the page may let go of the pop-up
    page->ModfiyNameView(*this, sender);
}

void BuyTradePwdView::cancelAction() {
    tappedCancel();
}

void BuyTradePwdView::forgetPwdAction(Control& sender) {
    // A strong reference keeps the pop-up alive while the page handles the tap, as in doneAction.
    const auto self = sharedSelf<BuyTradePwdView>();
    if (const auto page = delegate.lock()) page->forgetPwd_withBuyTradePwdView(*this, sender);
}

void BuyTradePwdView::getVerfiyCode() {
    // The server sends the code to the user's registered number; any answer starts the wait
    // (a refusal too, without a message). A failed request has had the road's toast and
    // leaves the button as it is.
    codeRequest_.start([](auto done) { APISDK::getTradeVerifyCallback(done); },
                       [this](const Reply& result) {
                           if (!result.failed()) checkTime();
                       });
}

// The page is not told. The block holds a strong reference to the pop-up until the animation runs
// the removal.
void BuyTradePwdView::tappedCancel() {
    const auto self = sharedSelf<BuyTradePwdView>();
    View::animate(kCloseDuration, [self] { self->removeFromSuperview(); });
}

void BuyTradePwdView::tapped() {
    // Ends editing in any field of the pop-up, which drops the keyboard.
    endEditing(true);
}

bool BuyTradePwdView::isVerifying() const {
    const auto verify = verfiyView.lock();
    // The mode depends only on whether the verification part is visible; if that part is gone, the
    // mode counts as plain.
    return verify && !verify->isHidden();
}

std::string BuyTradePwdView::tradePassword() const {
    // Reads the password field of whichever mode is showing.
    return textOf(isVerifying() ? vTradePedTX : nickName);
}

std::string BuyTradePwdView::verifyCode() const {
    return textOf(verfiyCodeTX);
}

void BuyTradePwdView::showVerfiyView() {
    // In this class only awakeFromNib hides this part, so once shown it stays for the rest of the
    // pop-up's life.
    if (const auto verify = verfiyView.lock()) verify->setHidden(false);
    if (const auto field = nickName.lock()) {
        field->resignFirstResponder();
        field->setHidden(true);
    }
}

void BuyTradePwdView::clearTradePasswords() {
    // Both fields are emptied whatever the mode, so a password typed in the plain mode does not
    // stay behind the verification part.
    for (const auto& field : {nickName.lock(), vTradePedTX.lock()}) {
        if (field) field->setText("");
    }
}

void BuyTradePwdView::clearVerifyCodeForRetry() {
    if (const auto field = verfiyCodeTX.lock()) {
        field->setText("");
        // The cursor goes into the field only while the pop-up is visible and in verification
        // mode; otherwise the field is just emptied.
        if (!isHidden() && isVerifying()) field->becomeFirstResponder();
    }
}

void BuyTradePwdView::clearTradePasswordForRetry() {
    clearTradePasswords();
    const auto field = isVerifying() ? vTradePedTX.lock() : nickName.lock();
    // The field that gets the cursor follows the mode: `vTradePedTX` when verifying, else
    // `nickName`.
    if (field && !isHidden()) field->becomeFirstResponder();
}

void BuyTradePwdView::hide() {
    // Unlike tappedCancel, this removes the pop-up at once, with no animation.
    endEditing(true);
    removeFromSuperview();
}

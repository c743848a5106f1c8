/*
 * Builds the real-name verification form in code: two captioned rows, each a frame image with a
 * text field laid over it, and a confirm button below. As the fields' delegate, the controller
 * swaps the frame images so that only the field about to be edited shows the editing frame.
 * okAction checks both entries by length and sends them through `verify_`, which lets one
 * verification run at a time. didVerify reads the reply and, on success, pops the page before it
 * shows the toast and calls `block`.
 */
#include "Classes/funding/RZViewController.h"

#include "Classes/common/Tools.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/APISDK.h"
#include "Classes/net/SystemBusy.h"
#include "Classes/session/Session.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Utf16.h"

using namespace platform;

namespace {

// The idle frame image and the frame of the field being edited, both looked up with Image::named.
constexpr const char* kFrame = "wenbenkuang";
constexpr const char* kEditingFrame = "lanwenbenkuang";

}  // namespace

void RZViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("实名认证");
    const double width = Screen::main().bounds().width();
    const auto delegate = weakSelf<TextFieldDelegate>();

    // One row from `top`: the caption at top, then the frame and the field 25 below it, both 40
    // high. The field is inset 10 further on each side so its text sits inside the frame. With top
    // 90 the caption spans 90–110 and the frame 115–155. Both views are written into the members
    // passed by reference.
    auto addRow = [&](double top, const std::string& title, const std::string& placeholder,
                      std::shared_ptr<ImageView>& frame, std::shared_ptr<TextField>& field) {
        auto caption = std::make_shared<Label>(Rect{20, top, width - 40, 20});
        caption->setText(title);
        caption->setFont(Font::systemFont(14));
        caption->setTextColor(Color::darkGray());
        view()->addSubview(caption);
        frame = std::make_shared<ImageView>(Rect{20, top + 25, width - 40, 40});
        frame->setImage(Image::named(kFrame));
        view()->addSubview(frame);
        field = std::make_shared<TextField>(Rect{30, top + 25, width - 60, 40});
        field->setPlaceholder(placeholder);
        field->setFont(Font::systemFont(15));
        field->setReturnKeyType(ReturnKeyType::Done);
        field->setDelegate(delegate);
        view()->addSubview(field);
    };
    // The rows are 75 apart, so the second field ends at 230 and the button at 260 sits below it.
    addRow(90, "真实姓名", "请输入真实姓名", nameFrame_, nameTX);
    addRow(165, "身份证号", "请输入身份证号码", idFrame_, idCradTX);
    idCradTX->setKeyboardType(KeyboardType::ASCIICapable);

    okBtn = std::make_shared<Button>(Rect{20, 260, width - 40, 45});
    okBtn->setTitle(kOkTitle);
    okBtn->setTitleColor(Color::white());
    okBtn->setBackgroundColor(Palette::kCardFormBlue);
    okBtn->setCornerRadius(Metrics::kCornerRadius);
    okBtn->addTarget(sharedSelf<RZViewController>(), &RZViewController::okAction,
                     ControlEvent::TouchUpInside);
    view()->addSubview(okBtn);
}

// Both frames are reset first and only then is one set to the editing image. Any field other than
// `nameTX` counts as the identity field. Returning true lets editing always begin.
bool RZViewController::textFieldShouldBeginEditing(TextField& field) {
    nameFrame_->setImage(Image::named(kFrame));
    idFrame_->setImage(Image::named(kFrame));
    (&field == nameTX.get() ? nameFrame_ : idFrame_)->setImage(Image::named(kEditingFrame));
    return true;
}

// The Done key only dismisses the keyboard.
bool RZViewController::textFieldShouldReturn(TextField& field) {
    field.resignFirstResponder();
    return true;
}

void RZViewController::okAction() {
    // A verification on its way is not sent again.
    if (verify_.inFlight()) return;
    const std::string name = nameTX->text();
    const std::string idNumber = idCradTX->text();
    // Lengths count UTF-16 units, so a two-character Chinese name such as "张三" gives 2 and passes,
    // and a single character is refused.
    if (utf16Length(name) < 2) return ProgressHUD::showErrorWithStatus("姓名有误！");
    const size_t idLength = utf16Length(idNumber);
    // Only 15 or 18 units pass: a 17-character entry is refused before any request is sent.
    if (idLength != 18 && idLength != 15) return ProgressHUD::showErrorWithStatus("请输入正确的身份证号码!");
    // The stored session mobile is sent with the two entries. The "请稍后..." spinner shows while the
    // request runs, and the reply goes to didVerify.
    verify_.start([&](auto done) { APISDK::idCardVerfiyMobile(Session::mobile(), idNumber, name, done); },
                  [this](const Reply& result) { didVerify(result); }, Spinner{"请稍后..."});
}

void RZViewController::didVerify(const Reply& result) {
    // A failed request: the road has shown its toast over the spinner; a session that ended
    // leads to the login.
    if (answeredLoggedOut(result) || result.failed()) return;
    // An error reply shows its `errorInfo`, and the page stays open.
    if (result.isError()) return ProgressHUD::showErrorWithStatus(result.error().errorInfo);
    const ValueRef answer = result.dictionary();
    // Anything but `success` 1, a missing key included, is a refusal. The server's `msg` is shown
    // when Tools::isTrueString accepts it; otherwise the busy text is shown.
    if (answer["success"].integerValue() != 1) {
        const ValueRef msg = answer["msg"];
        return ProgressHUD::showErrorWithStatus(Tools::isTrueString(msg) ? msg.text() : kSystemBusy);
    }
    // The page closes first, so that the toast belongs to the screen beneath and stays its time
    // (a page takes what it showed with it); the caller's block may then push the next screen on
    // the same stack.
    const auto keepAlive = sharedSelf<RZViewController>();
    // Without a navigation controller nothing is popped, but the toast and the callback still
    // happen.
    if (const auto navigation = navigationController()) navigation->popViewController(false);
    ProgressHUD::showSuccessWithStatus("认证成功");
    if (block) block(true);
}

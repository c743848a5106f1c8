#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/View.h"

// The forms of the trade-password screens, laid out as their interface files would: captioned
// rows on a white panel, the code button with its countdown beside the code field, and the
// wide button beneath. The screens give the buttons their actions.
namespace TradePasswordForm {

// The texts the forms show (their static texts).
inline constexpr const char* kCodePlaceholder = "请输入短信验证码";
inline constexpr const char* kCurrentPlaceholder = "请输入原交易密码";
inline constexpr const char* kNewPlaceholder = "请输入6位数字交易密码";
inline constexpr const char* kConfirmPlaceholder = "请再次输入交易密码";
inline constexpr const char* kMobilePlaceholder = "请输入手机号";
inline constexpr const char* kNamePlaceholder = "请输入身份证上的姓名";
inline constexpr const char* kIdNumberPlaceholder = "请输入身份证号码";
inline constexpr const char* kNextTitle = "下一步";
inline constexpr const char* kHint = "交易密码为6位数字，用于投资、提现等资金操作";

// A secure, six-digit entry (never shown in clear).
std::shared_ptr<platform::TextField> passwordField(const std::string& placeholder,
                                                   std::weak_ptr<platform::TextFieldDelegate> delegate);
std::shared_ptr<platform::TextField> numberField(const std::string& placeholder,
                                                 std::weak_ptr<platform::TextFieldDelegate> delegate);
std::shared_ptr<platform::TextField> textField(const std::string& placeholder,
                                               std::weak_ptr<platform::TextFieldDelegate> delegate);

// The set and change forms: the masked number in a label; the current password (change
// only), the new one twice and the code row with its button; and "确定".
struct SetForm {
    std::shared_ptr<platform::Label> phone;
    std::shared_ptr<platform::TextField> code;
    std::shared_ptr<platform::Button> codeButton;
    std::shared_ptr<platform::Label> timeLabel;
    std::shared_ptr<platform::TextField> current;  // null on the set form
    std::shared_ptr<platform::TextField> newPwd;
    std::shared_ptr<platform::TextField> confirm;
    std::shared_ptr<platform::Button> done;
};
SetForm addSetForm(platform::View& screenView, const std::weak_ptr<platform::TextFieldDelegate>& delegate,
                   bool withCurrentPassword);

// A form of captioned fields with the wide button titled `doneTitle` beneath; with
// `codeRow`, the code button and its countdown beside that row's field. Its panel starts
// `top` points down the screen's view.
struct Row {
    std::string caption;
    std::shared_ptr<platform::TextField> field;
};
struct FieldsForm {
    std::shared_ptr<platform::Button> codeButton;  // null without a code row
    std::shared_ptr<platform::Label> timeLabel;
    std::shared_ptr<platform::Button> done;
};
inline constexpr double kFormTop = 20;
FieldsForm addFieldsForm(platform::View& screenView, const std::vector<Row>& rows,
                         const std::string& doneTitle, int codeRow = -1, double top = kFormTop);

}  // namespace TradePasswordForm

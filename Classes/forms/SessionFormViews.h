#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/TextInputTraits.h"
#include "Platform/UIKit/View.h"

// The pieces the login, registration and password forms are built from, in the app's colours.
namespace SessionForm {

// A one-point grey line.
std::shared_ptr<platform::View> line(const platform::Rect& frame);
// An image by name.
std::shared_ptr<platform::ImageView> icon(const platform::Rect& frame, const std::string& image);
// An input field with the Done return key, edited through `delegate`.
std::shared_ptr<platform::TextField> field(const platform::Rect& frame, const std::string& placeholder,
                                           platform::KeyboardType keyboard,
                                           std::weak_ptr<platform::TextFieldDelegate> delegate,
                                           bool secure = false);
// A button with a coloured title on a clear background.
std::shared_ptr<platform::Button> textButton(const platform::Rect& frame, const std::string& title,
                                             const platform::Color& color);
// The wide main button: a white title on blue with round corners.
std::shared_ptr<platform::Button> mainButton(const platform::Rect& frame, const std::string& title);
// A left-aligned caption for a form row.
std::shared_ptr<platform::Label> caption(const platform::Rect& frame, const std::string& text);

// The rows of the password and mobile-number forms: a white panel across the screen at `y`
// with `rows` rows of kRowHeight points, lines between them.
inline constexpr double kRowHeight = 50;
std::shared_ptr<platform::View> rowsPanel(double y, double width, int rows);
// Puts a caption and its field into row `index` of such a panel; the field leaves `trailing`
// points free at the right (room for a button). Returns the field's frame.
platform::Rect addRow(platform::View& panel, int index, const std::string& caption,
                      const std::shared_ptr<platform::TextField>& field, double trailing = 15);

// The label the resend countdown shows in place of a code button: hidden until it runs, centred.
std::shared_ptr<platform::Label> countdownLabel(const platform::Rect& frame,
                                                const platform::Color& textColor);

// The "获取验证码" button of the password forms, beside a code field whose row left 115 points
// free for it, and its countdown label in the same place; both are added to `panel`.
struct CodeButton {
    std::shared_ptr<platform::Button> button;
    std::shared_ptr<platform::Label> timeLabel;
};
CodeButton addCodeButton(platform::View& panel, const platform::Rect& codeFieldFrame);

// The wide "确定" button of the password forms, 30 points below their panel.
std::shared_ptr<platform::Button> doneButton(const platform::View& panel);

// The password forms that have a code sent: the captioned rows on a panel 20 points down
// `screenView`, the code button beside the field of row `codeRow`, and "确定" beneath; all
// added to `screenView`. The screen gives the buttons their actions.
struct CaptionedField {
    std::string caption;
    std::shared_ptr<platform::TextField> field;
};
struct CodeForm {
    CodeButton code;
    std::shared_ptr<platform::Button> done;
};
CodeForm addCodeForm(platform::View& screenView, const std::vector<CaptionedField>& rows, size_t codeRow);

// The login forms' white panel at `y`: the number and the password rows with their icons, the
// fields `fieldWidth` wide and edited through `delegate`.
struct LoginPanel {
    std::shared_ptr<platform::View> panel;
    std::shared_ptr<platform::TextField> phone;
    std::shared_ptr<platform::TextField> password;
};
LoginPanel loginPanel(double y, double width, double fieldWidth,
                      const std::weak_ptr<platform::TextFieldDelegate>& delegate);

// The text of a field held weakly (an outlet); empty when the field is gone.
std::string textOf(const std::weak_ptr<platform::TextField>& field);

}  // namespace SessionForm

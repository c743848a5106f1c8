#include "Classes/funding/TradePasswordFormViews.h"

#include "Classes/forms/SessionFormViews.h"
#include "Classes/ui/LabelContentSize.h"
#include "Platform/UIKit/TextInputTraits.h"

using namespace platform;

namespace TradePasswordForm {

namespace {

// Sizes of the forms.
constexpr double kPanelTop = kFormTop;
constexpr double kCodeButtonRoom = 115;  // what a code row leaves free for its button
constexpr double kRowRoom = 15;
constexpr double kCaptionLeft = 15;
constexpr double kValueLeft = 95;
constexpr double kPanelGap = 20;
constexpr double kHintHeight = 40;
constexpr double kHintFont = 14;

int rowIndex(size_t index) {
    return static_cast<int>(index);
}

}  // namespace

std::shared_ptr<TextField> passwordField(const std::string& placeholder,
                                         std::weak_ptr<TextFieldDelegate> delegate) {
    return SessionForm::field({}, placeholder, KeyboardType::NumberPad, std::move(delegate), true);
}

std::shared_ptr<TextField> numberField(const std::string& placeholder,
                                       std::weak_ptr<TextFieldDelegate> delegate) {
    return SessionForm::field({}, placeholder, KeyboardType::NumberPad, std::move(delegate));
}

std::shared_ptr<TextField> textField(const std::string& placeholder,
                                     std::weak_ptr<TextFieldDelegate> delegate) {
    return SessionForm::field({}, placeholder, KeyboardType::Default, std::move(delegate));
}

FieldsForm addFieldsForm(View& screenView, const std::vector<Row>& rows, const std::string& doneTitle,
                         int codeRow, double top) {
    auto panel = SessionForm::rowsPanel(top, screenView.bounds().width(), static_cast<int>(rows.size()));
    FieldsForm form;
    for (size_t index = 0; index < rows.size(); ++index) {
        const bool isCodeRow = rowIndex(index) == codeRow;
        const Rect frame = SessionForm::addRow(*panel, rowIndex(index), rows[index].caption,
                                               rows[index].field, isCodeRow ? kCodeButtonRoom : kRowRoom);
        if (isCodeRow) {
            auto code = SessionForm::addCodeButton(*panel, frame);
            form.codeButton = code.button;
            form.timeLabel = code.timeLabel;
        }
    }
    form.done = SessionForm::doneButton(*panel);
    form.done->setTitle(doneTitle);
    screenView.addSubview(panel);
    screenView.addSubview(form.done);
    return form;
}

SetForm addSetForm(View& screenView, const std::weak_ptr<TextFieldDelegate>& delegate,
                   bool withCurrentPassword) {
    SetForm form;
    form.code = numberField(kCodePlaceholder, delegate);
    if (withCurrentPassword) form.current = passwordField(kCurrentPlaceholder, delegate);
    form.newPwd = passwordField(kNewPlaceholder, delegate);
    form.confirm = passwordField(kConfirmPlaceholder, delegate);

    // A line about the password over the number, which is shown, not typed: it has a panel of
    // its own, with a label in place of a field. The fields come below them, low enough to stay
    // in sight while the form is lifted for the keyboard; the code row comes last.
    std::vector<Row> rows;
    if (form.current) rows.push_back({"原密码", form.current});
    rows.push_back({"新密码", form.newPwd});
    rows.push_back({"确认密码", form.confirm});
    rows.push_back({"验证码", form.code});
    const double width = screenView.bounds().width();
    auto hint = std::make_shared<Label>(Rect{kCaptionLeft, kPanelTop, width - 2 * kCaptionLeft, kHintHeight});
    hint->setText(kHint);
    hint->setFont(Font::systemFont(kHintFont));
    hint->setTextColor(Color::gray());
    // On a narrow screen the line wraps, and the panels below move down with it.
    hint->setNumberOfLines(0);
    growToHoldText(*hint);
    screenView.addSubview(hint);
    auto numberPanel = SessionForm::rowsPanel(hint->frame().maxY() + kPanelGap, width, 1);
    numberPanel->addSubview(SessionForm::caption(
        {kCaptionLeft, 0, kValueLeft - kCaptionLeft, SessionForm::kRowHeight}, "手机号"));
    form.phone =
        std::make_shared<Label>(Rect{kValueLeft, 0, width - kValueLeft - kRowRoom, SessionForm::kRowHeight});
    form.phone->setFont(Font::systemFont(15));
    numberPanel->addSubview(form.phone);
    screenView.addSubview(numberPanel);

    const auto fields = addFieldsForm(screenView, rows, "确定", static_cast<int>(rows.size()) - 1,
                                      numberPanel->frame().maxY() + kPanelGap);
    form.codeButton = fields.codeButton;
    form.timeLabel = fields.timeLabel;
    form.done = fields.done;
    return form;
}

}  // namespace TradePasswordForm

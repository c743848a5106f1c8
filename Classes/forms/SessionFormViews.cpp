/*
 * Builds the session forms' views: small factories for lines, icons, fields, buttons and captions,
 * and layouts that assemble them into row panels, a code form and the login panel. Each layout
 * adds its pieces to their parent and returns the ones the screen must wire up or read; the code
 * button's place depends on the 115 points its row leaves free.
 */
#include "Classes/forms/SessionFormViews.h"

#include <algorithm>
#include <cmath>

#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/TextMeasurer.h"

using namespace platform;

namespace {

// A placeholder wider than its field where the row leaves it little room (a code row on a
// narrow screen, "请输入短信验证码" beside "获取验证码") is drawn in a smaller font, down to the
// name floor, instead of being cut at the field's edge.
void fitPlaceholder(TextField& field) {
    const std::string hint = field.placeholder();
    if (hint.empty()) return;
    const Font font = field.font();
    TextLayoutOptions oneLine;
    oneLine.numberOfLines = 1;
    const TextLayout layout = TextMeasurer::current().layout(hint, font, oneLine);
    // A hint with no measured line counts as zero width, which the next check turns away.
    const double needed = layout.lineWidths.empty() ? 0 : layout.lineWidths.front();
    const double room = field.placeholderRectForBounds(field.bounds()).width();
    // If the hint fits, or could not be measured, the plain placeholder stays.
    if (needed <= room || needed <= 0) return;
    // The font is scaled by room over needed width and floored: a 15-point font, 120 points of
    // room and a 160-point hint give 11 points, unless Metrics::kNameFontFloor is larger.
    const double size = std::max(Metrics::kNameFontFloor, std::floor(font.pointSize() * room / needed));
    TextAttributes smaller;
    smaller.font = font.withSize(size);
    field.setAttributedPlaceholder(AttributedString(hint, smaller));
}

}  // namespace

namespace SessionForm {

std::shared_ptr<View> line(const Rect& frame) {
    auto view = std::make_shared<View>(frame);
    view->setBackgroundColor(Palette::kFormLine);
    return view;
}

std::shared_ptr<ImageView> icon(const Rect& frame, const std::string& image) {
    auto view = std::make_shared<ImageView>(frame);
    view->setImage(Image::named(image));
    return view;
}

std::shared_ptr<TextField> field(const Rect& frame, const std::string& placeholder, KeyboardType keyboard,
                                 std::weak_ptr<TextFieldDelegate> delegate, bool secure) {
    auto view = std::make_shared<TextField>(frame);
    view->setPlaceholder(placeholder);
    view->setKeyboardType(keyboard);
    view->setReturnKeyType(ReturnKeyType::Done);
    view->setSecureTextEntry(secure);
    // The delegate is passed as a weak_ptr, so this call does not keep it alive.
    view->setDelegate(std::move(delegate));
    return view;
}

std::shared_ptr<Button> textButton(const Rect& frame, const std::string& title, const Color& color) {
    auto button = std::make_shared<Button>(frame);
    button->setTitle(title);
    button->setTitleColor(color);
    button->setBackgroundColor(Color::clear());
    return button;
}

std::shared_ptr<Button> mainButton(const Rect& frame, const std::string& title) {
    auto button = std::make_shared<Button>(frame);
    button->setTitle(title);
    button->setTitleColor(Color::white());
    button->setBackgroundColor(Palette::kSessionBlue);
    button->setCornerRadius(Metrics::kCornerRadius);
    return button;
}

std::shared_ptr<Label> caption(const Rect& frame, const std::string& text) {
    auto label = std::make_shared<Label>(frame);
    label->setText(text);
    label->setFont(Font::systemFont(15));
    return label;
}

std::shared_ptr<View> rowsPanel(double y, double width, int rows) {
    // Three rows make a 150-point panel: full-width lines at 0 and 149, and lines inset from x 15
    // at 50 and 100.
    auto panel = std::make_shared<View>(Rect{0, y, width, kRowHeight * rows});
    panel->setBackgroundColor(Color::white());
    panel->addSubview(line({0, 0, width, 1}));
    for (int row = 1; row < rows; ++row) panel->addSubview(line({15, kRowHeight * row, width - 15, 1}));
    panel->addSubview(line({0, kRowHeight * rows - 1, width, 1}));
    return panel;
}

Rect addRow(View& panel, int index, const std::string& text, const std::shared_ptr<TextField>& field,
            double trailing) {
    // Row 2 starts at 100: its caption spans x 15 to 95, and the 30-point field sits at 110,
    // leaving 10 points above and below it in the 50-point row.
    const double top = kRowHeight * index;
    panel.addSubview(caption({15, top, 80, kRowHeight}, text));
    const Rect frame{95, top + 10, panel.bounds().width() - 95 - trailing, 30};
    field->setFrame(frame);
    // This runs after setFrame because it measures against the field's new bounds.
    fitPlaceholder(*field);
    panel.addSubview(field);
    return frame;
}

std::shared_ptr<Label> countdownLabel(const Rect& frame, const Color& textColor) {
    auto label = std::make_shared<Label>(frame);
    label->setHidden(true);
    label->setTextAlignment(TextAlignment::Center);
    label->setTextColor(textColor);
    return label;
}

CodeButton addCodeButton(View& panel, const Rect& codeFieldFrame) {
    // A 5-point gap, the 95-point button and a 15-point margin add up to the 115 points the code
    // row leaves free.
    const Rect frame{codeFieldFrame.maxX() + 5, codeFieldFrame.y(), 95, 30};
    // The button and the label share one frame; the label is added last, so it lies over the
    // button.
    CodeButton code{textButton(frame, "获取验证码", Palette::kSessionBlue),
                    countdownLabel(frame, Palette::kSessionBlue)};
    panel.addSubview(code.button);
    panel.addSubview(code.timeLabel);
    return code;
}

std::shared_ptr<Button> doneButton(const View& panel) {
    // The button is inset 20 points on each side and is 45 points high.
    return mainButton({20, panel.frame().maxY() + 30, panel.frame().width() - 40, 45}, "确定");
}

CodeForm addCodeForm(View& screenView, const std::vector<CaptionedField>& rows, size_t codeRow) {
    auto panel = rowsPanel(20, screenView.bounds().width(), static_cast<int>(rows.size()));
    Rect codeFieldFrame;
    for (size_t index = 0; index < rows.size(); ++index) {
        const Rect frame = addRow(*panel, static_cast<int>(index), rows[index].caption, rows[index].field,
                                  index == codeRow ? 115 : 15);
        if (index == codeRow) codeFieldFrame = frame;
    }
    // The code button goes into the panel after the rows; the panel then goes onto the screen
    // before "确定", which sits outside the panel.
    CodeForm form{addCodeButton(*panel, codeFieldFrame), doneButton(*panel)};
    screenView.addSubview(panel);
    screenView.addSubview(form.done);
    return form;
}

LoginPanel loginPanel(double y, double width, double fieldWidth,
                      const std::weak_ptr<TextFieldDelegate>& delegate) {
    // Two 60-point rows in a 120-point panel: the 30-point fields at 15 and 75 and the 25-point
    // icons at 17.5 and 77.5 are centred in their rows.
    LoginPanel login{
        std::make_shared<View>(Rect{0, y, width, 120}),
        field({60, 15, fieldWidth, 30}, "手机号", KeyboardType::NumbersAndPunctuation, delegate),
        field({60, 75, fieldWidth, 30}, "登录密码", KeyboardType::NumbersAndPunctuation, delegate, true)};
    login.panel->setBackgroundColor(Color::white());
    login.panel->addSubview(line({0, 0, width, 1}));
    // The middle line starts at x 60, where the fields begin.
    login.panel->addSubview(line({60, 60, width - 60, 1}));
    login.panel->addSubview(line({0, 120, width, 1}));
    login.panel->addSubview(icon({20, 17.5, 20, 25}, "shouji"));
    login.panel->addSubview(icon({20, 77.5, 20, 25}, "denglumima"));
    login.panel->addSubview(login.phone);
    login.panel->addSubview(login.password);
    return login;
}

std::string textOf(const std::weak_ptr<TextField>& field) {
    // The field is locked once, so it cannot disappear between the check and the read.
    const auto view = field.lock();
    return view ? view->text() : std::string();
}

}  // namespace SessionForm

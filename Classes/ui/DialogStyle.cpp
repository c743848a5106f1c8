#include "Classes/ui/DialogStyle.h"

using namespace platform;

namespace DialogStyle {

Color accent() {
    return Color::rgb255(236, 106, 0);
}

std::shared_ptr<Label> makeTitleLabel() {
    auto label = std::make_shared<Label>();
    label->setFont(Font::boldSystemFont(17));
    label->setTextColor(Color::rgb255(51, 51, 51));
    label->setTextAlignment(TextAlignment::Center);
    return label;
}

std::shared_ptr<Label> makeDetailLabel() {
    auto label = std::make_shared<Label>();
    label->setFont(Font::systemFont(14));
    label->setTextColor(Color::rgb255(102, 102, 102));
    label->setNumberOfLines(0);
    label->setLineBreakMode(LineBreakMode::WordWrapping);
    return label;
}

std::shared_ptr<Button> makeButton(const std::string& title, bool filled) {
    auto button = std::make_shared<Button>();
    button->setTitle(title);
    button->setTitleColor(filled ? Color::white() : accent());
    button->setBackgroundColor(filled ? accent() : Color::white());
    button->setBorderColor(accent());
    button->setBorderWidth(filled ? 0 : 1);
    button->titleLabel()->setFont(Font::systemFont(16));
    return button;
}

}  // namespace DialogStyle

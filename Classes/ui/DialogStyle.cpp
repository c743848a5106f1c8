/*
 * Factories for the shared dialog look: a bold centred title, a wrapping detail text, and buttons
 * either filled orange with a white title or white with an orange border and title.
 */
#include "Classes/ui/DialogStyle.h"

#include "Classes/ui/Palette.h"

using namespace platform;

namespace DialogStyle {

std::shared_ptr<Label> makeTitleLabel() {
    auto label = std::make_shared<Label>();
    label->setFont(Font::boldSystemFont(17));
    label->setTextColor(Palette::kTextDark);
    label->setTextAlignment(TextAlignment::Center);
    return label;
}

std::shared_ptr<Label> makeDetailLabel() {
    auto label = std::make_shared<Label>();
    label->setFont(Font::systemFont(14));
    label->setTextColor(Palette::kTextMedium);
    // Zero lines lets the detail grow to any number of word-wrapped lines.
    label->setNumberOfLines(0);
    label->setLineBreakMode(LineBreakMode::WordWrapping);
    return label;
}

std::shared_ptr<Button> makeButton(const std::string& title, bool filled) {
    auto button = std::make_shared<Button>();
    button->setTitle(title);
    button->setTitleColor(filled ? Color::white() : Palette::kBrandOrange);
    button->setBackgroundColor(filled ? Palette::kBrandOrange : Color::white());
    button->setBorderColor(Palette::kBrandOrange);
    // A filled button has no border; an outlined one gets a one-point orange border.
    button->setBorderWidth(filled ? 0 : 1);
    button->titleLabel()->setFont(Font::systemFont(16));
    return button;
}

}  // namespace DialogStyle

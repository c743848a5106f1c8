#include "Platform/UIKit/WebPageLayout.h"

#include <algorithm>

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"

namespace platform {

double WebPageStyle::headingFontSize(int level) {
    static constexpr double kSizes[] = {24, 20, 18, 16, 16, 16};
    return kSizes[std::clamp(level, 1, 6) - 1];
}

Color WebPageStyle::textColor() {
    return Color::rgb255(51, 51, 51);
}

Color WebPageStyle::linkColor() {
    return Color::rgb255(48, 125, 201);
}

Color WebPageStyle::buttonColor() {
    return Color::rgb255(48, 125, 201);
}

Color WebPageStyle::fieldBorderColor() {
    return Color::rgb255(204, 204, 204);
}

namespace {

using Style = WebPageStyle;

// Places views line by line within the page's width.
class LineBuilder {
public:
    LineBuilder(View& content, double width) : content_(content), width_(width) {}

    // A view of its own width on the current line, or the next when it does not fit.
    void addInline(const std::shared_ptr<View>& view) {
        const Size size = view->frame().size;
        if (x_ > 0 && x_ + size.width > width_) newLine();
        place(view, size);
        x_ += size.width + Style::kInlineGap;
    }

    // A view across the whole width, on a line of its own.
    void addFullWidth(const std::shared_ptr<View>& view, double height) {
        if (x_ > 0) newLine();
        place(view, {width_, height});
        newLine();
    }

    void newLine() {
        if (lineHeight_ > 0) y_ += lineHeight_ + Style::kLineSpacing;
        x_ = 0;
        lineHeight_ = 0;
    }

    // Ends the block: the next one starts below it.
    void endBlock() {
        newLine();
        if (y_ > 0) y_ += Style::kBlockSpacing - Style::kLineSpacing;
    }

    double remainingWidth() const { return width_ - x_; }
    double height() const { return y_; }
    bool atLineStart() const { return x_ == 0; }

private:
    void place(const std::shared_ptr<View>& view, Size size) {
        view->setFrame({Style::kMargin + x_, Style::kMargin + y_, size.width, size.height});
        content_.addSubview(view);
        lineHeight_ = std::max(lineHeight_, size.height);
    }

    View& content_;
    double width_;
    double x_ = 0;
    double y_ = 0;
    double lineHeight_ = 0;
};

std::shared_ptr<Label> textLabel(const HtmlItem& item, const Font& font, double lineWidth, double fullWidth,
                                 bool atLineStart) {
    auto label = std::make_shared<Label>();
    label->setText(item.text);
    label->setFont(item.bold && !font.isBold() ? Font::boldSystemFont(font.pointSize()) : font);
    label->setTextColor(Style::textColor());
    label->setNumberOfLines(0);
    label->setLineBreakMode(LineBreakMode::WordWrapping);
    // A text that does not fit the rest of the line starts the next one and wraps there.
    const Size natural = label->sizeThatFits({0, 0});
    if (natural.width <= lineWidth) {
        label->setFrame({0, 0, natural.width, natural.height});
    } else {
        const double width = atLineStart ? lineWidth : fullWidth;
        const Size wrapped = label->sizeThatFits({width, 0});
        label->setFrame({0, 0, width, wrapped.height});
    }
    return label;
}

std::shared_ptr<Button> filledButton(const std::string& title) {
    auto button = std::make_shared<Button>();
    button->setTitle(title);
    button->setTitleColor(Color::white());
    button->setBackgroundColor(Style::buttonColor());
    button->setCornerRadius(Style::kCornerRadius);
    button->titleLabel()->setFont(Font::systemFont(16));
    return button;
}

std::shared_ptr<Button> linkButton(const HtmlItem& item, const Font& font, double width) {
    auto button = std::make_shared<Button>();
    button->setTitle(item.text);
    button->setTitleColor(Style::linkColor());
    button->titleLabel()->setFont(item.bold && !font.isBold() ? Font::boldSystemFont(font.pointSize())
                                                              : font);
    const Size natural = button->sizeThatFits({0, 0});
    button->setFrame({0, 0, std::min(natural.width, width), std::max(natural.height, font.lineHeight())});
    return button;
}

std::shared_ptr<TextField> inputField(const HtmlItem& item) {
    auto field = std::make_shared<TextField>();
    field->setText(item.value);
    field->setPlaceholder(item.placeholder);
    field->setFont(Font::systemFont(Style::kBodyFontSize));
    field->setTextColor(Style::textColor());
    field->setBorderStyle(TextBorderStyle::RoundedRect);
    field->setBorderWidth(1);
    field->setBorderColor(Style::fieldBorderColor());
    field->setCornerRadius(Style::kCornerRadius);
    field->setSecureTextEntry(item.fieldType == HtmlFieldType::Password);
    if (item.fieldType == HtmlFieldType::Number) field->setKeyboardType(KeyboardType::NumberPad);
    return field;
}

}  // namespace

WebPageLayout WebPageLayout::make(const HtmlDocument& document, double width, const Actions& actions) {
    WebPageLayout layout;
    layout.content = std::make_shared<View>();
    const double lineWidth = std::max(1.0, width - 2 * Style::kMargin);
    LineBuilder lines(*layout.content, lineWidth);

    for (const auto& block : document.blocks) {
        const Font font = block.headingLevel > 0
                              ? Font::boldSystemFont(Style::headingFontSize(block.headingLevel))
                              : Font::systemFont(Style::kBodyFontSize);
        std::shared_ptr<View> first;
        const auto noteFirst = [&first](const std::shared_ptr<View>& view) {
            if (!first) first = view;
        };
        for (const auto& item : block.items) {
            switch (item.kind) {
                case HtmlItem::Kind::Text: {
                    auto label =
                        textLabel(item, font, lines.remainingWidth(), lineWidth, lines.atLineStart());
                    if (label->frame().width() > lines.remainingWidth()) lines.newLine();
                    lines.addInline(label);
                    noteFirst(label);
                    break;
                }
                case HtmlItem::Kind::Link: {
                    const HtmlItem* link = &item;
                    const auto follow = [link, handler = actions.followLink](Control&) {
                        if (handler) handler(*link);
                    };
                    if (item.button) {
                        auto button = filledButton(item.text);
                        button->addAction(ControlEvent::TouchUpInside, follow);
                        lines.addFullWidth(button, Style::kButtonHeight);
                        noteFirst(button);
                    } else {
                        auto button = linkButton(item, font, lineWidth);
                        button->addAction(ControlEvent::TouchUpInside, follow);
                        lines.addInline(button);
                        noteFirst(button);
                    }
                    break;
                }
                case HtmlItem::Kind::Submit: {
                    const HtmlItem* submit = &item;
                    auto button = filledButton(item.text);
                    button->addAction(ControlEvent::TouchUpInside,
                                      [submit, handler = actions.submit](Control&) {
                                          if (handler) handler(*submit);
                                      });
                    lines.addFullWidth(button, Style::kButtonHeight);
                    noteFirst(button);
                    break;
                }
                case HtmlItem::Kind::Field: {
                    if (item.fieldType == HtmlFieldType::Hidden) break;
                    auto field = inputField(item);
                    lines.addFullWidth(field, Style::kFieldHeight);
                    layout.fields[&item] = field;
                    noteFirst(field);
                    break;
                }
                case HtmlItem::Kind::Break:
                    lines.newLine();
                    break;
            }
        }
        if (first) layout.blockViews.push_back(first);
        lines.endBlock();
    }
    layout.content->setFrame({0, 0, width, lines.height() + 2 * Style::kMargin});
    return layout;
}

}  // namespace platform

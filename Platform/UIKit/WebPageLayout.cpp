#include "Platform/UIKit/WebPageLayout.h"

#include <algorithm>

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TextMeasurer.h"
#include "Platform/UIKit/Utf16.h"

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
        // Widths are rounded up to whole points: a point over is still a fit.
        if (x_ > 0 && x_ + size.width > width_ + 1) newLine();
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

Font textFont(const HtmlItem& item, const Font& blockFont) {
    return item.bold && !blockFont.isBold() ? Font::boldSystemFont(blockFont.pointSize()) : blockFont;
}

// A label for `text`: its natural width when that fits `width`, else `width` wide with the text
// wrapped.
std::shared_ptr<Label> textLabel(const std::string& text, const Font& font, double width) {
    auto label = std::make_shared<Label>();
    label->setText(text);
    label->setFont(font);
    label->setTextColor(Style::textColor());
    label->setNumberOfLines(0);
    label->setLineBreakMode(LineBreakMode::WordWrapping);
    const Size natural = label->sizeThatFits({0, 0});
    if (natural.width <= width) {
        label->setFrame({0, 0, natural.width, natural.height});
    } else {
        label->setFrame({0, 0, width, label->sizeThatFits({width, 0}).height});
    }
    return label;
}

// How much of `text` fits `width` on the rest of a line: (that part, the rest). Latin words are
// not cut: the break goes back to the last space before them.
std::pair<std::string, std::string> splitToFit(const std::string& text, const Font& font, double width) {
    const std::u32string points = codePoints(text);
    const std::u32string_view all(points);
    const TextMeasurer& measurer = TextMeasurer::current();
    size_t fits = 0;
    while (fits < points.size() && measurer.textWidth(all.substr(0, fits + 1), font) <= width) ++fits;
    if (fits == points.size()) return {text, {}};
    const auto wide = [](char32_t c) { return FixedMetricsTextMeasurer::isWide(c); };
    if (fits > 0 && !wide(points[fits]) && !wide(points[fits - 1]) && points[fits] != U' ') {
        const size_t space = points.find_last_of(U' ', fits - 1);
        fits = space == std::u32string::npos ? 0 : space + 1;
    }
    std::u32string_view rest = all.substr(fits);
    while (!rest.empty() && rest.front() == U' ') rest.remove_prefix(1);
    return {toUtf8(all.substr(0, fits)), toUtf8(rest)};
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
    button->titleLabel()->setFont(textFont(item, font));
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
                    // A text that does not fit the rest of the line fills it and goes on below.
                    const Font itemFont = textFont(item, font);
                    std::string text = item.text;
                    if (!lines.atLineStart()) {
                        auto [head, rest] = splitToFit(text, itemFont, lines.remainingWidth());
                        if (!head.empty()) {
                            auto label = textLabel(head, itemFont, lines.remainingWidth());
                            lines.addInline(label);
                            noteFirst(label);
                        }
                        text = std::move(rest);
                        if (text.empty()) break;
                        lines.newLine();
                    }
                    auto label = textLabel(text, itemFont, lineWidth);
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

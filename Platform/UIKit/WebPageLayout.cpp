/*
 * Turns a parsed HTML document into a tree of ordinary views under one content view sized to a
 * given width. WebPageLayout::make walks each block's items in order. Texts and plain links gather
 * into an InlineFlow, which becomes labels and link buttons once a break, a control or the block's
 * end closes it. Button links, submits and visible fields each take a full-width row. PageStack
 * holds the running vertical position that all of these share, adds line spacing after each row
 * and block spacing after each block, and shifts every frame by the page margin.
 */
#include "Platform/UIKit/WebPageLayout.h"

#include <algorithm>
#include <cmath>

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TextMeasurer.h"
#include "Platform/UIKit/WebInlineFlow.h"

namespace platform {

// The level is clamped into 1..6 before indexing, so level 0 reads as 24 and level 9 reads as 16,
// never out of bounds.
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

// Stacks the page's rows down its width: the lines of its texts and links, and the controls
// that fill the width.
class PageStack {
public:
    // `width` is the usable width inside the margins; frames given to place() are in this inner
    // space, starting at 0.
    PageStack(View& content, double width) : content_(content), width_(width) {}

    double width() const { return width_; }

    // The lines of a flow, each view where the flow puts its fragment.
    void addFlow(const InlineFlow& flow, const std::vector<std::shared_ptr<View>>& views) {
        // A flow with no lines adds no row and no spacing, so an empty flow, as endFlow makes when
        // nothing gathered, leaves no gap.
        if (flow.lines.empty()) return;
        // Views and fragments match by index, because endFlow builds one view per fragment in
        // fragment order.
        for (size_t k = 0; k < views.size(); ++k) {
            const InlineFlow::Fragment& fragment = flow.fragments[k];
            const Size size = views[k]->frame().size;
            // Each view keeps the size its builder gave it; only the position comes from the flow:
            // the fragment's x, and the top of the line it starts on.
            place(views[k], {fragment.x, y_ + flow.lines[fragment.line].top, size.width, size.height});
        }
        // The whole flow counts as one row as high as its lines together.
        addRow(flow.height());
    }

    // A view across the whole width, on a row of its own.
    void addFullWidth(const std::shared_ptr<View>& view, double height) {
        place(view, {0, y_, width_, height});
        addRow(height);
    }

    // Ends the block: the next one starts further below.
    void endBlock() {
        // addRow already added a line spacing after the block's last row, so this tops it up to
        // the block spacing: a 20-high row at y 0 leaves y at 24, and this makes it 30, which is
        // 10 below the row. A block without rows adds nothing.
        if (blockHasRows_) y_ += Style::kBlockSpacing - Style::kLineSpacing;
        blockHasRows_ = false;
    }

    double height() const { return y_; }

private:
    void place(const std::shared_ptr<View>& view, const Rect& frame) {
        // The margin is added here once, so every row sits inside the page's margins on the left
        // and top.
        view->setFrame(frame.offsetBy(Style::kMargin, Style::kMargin));
        content_.addSubview(view);
    }
    void addRow(double height) {
        // Spacing goes after every row, including the last of a block; endBlock allows for that.
        y_ += height + Style::kLineSpacing;
        blockHasRows_ = true;
    }

    View& content_;
    double width_;
    double y_ = 0;  // where the next row starts
    bool blockHasRows_ = false;
};

// A label for a fragment of a text: one line of its natural width, or several that it wraps at
// the flow's width.
std::shared_ptr<Label> fragmentLabel(const InlineFlow::Fragment& fragment) {
    // A fragment of several lines gets attributed text with the flow's line spacing, so the label
    // wraps it into the same lines the flow measured.
    auto label = std::make_shared<Label>();
    if (fragment.lineCount > 1) {
        label->setAttributedText(InlineFlow::wrappingText(fragment.text, Style::kLineSpacing));
    } else {
        label->setText(fragment.text);
    }
    label->setFont(fragment.font);
    label->setTextColor(Style::textColor());
    label->setNumberOfLines(0);
    label->setLineBreakMode(LineBreakMode::WordWrapping);
    // The flow measured the lines; a label of them is as high as they are.
    const double lineHeight = TextMeasurer::current().lineHeight(fragment.font);
    // For 3 lines of an 18-point line height this gives 3 × 18 + 2 × 4 = 62; a single line gets no
    // spacing.
    const double height =
        double(fragment.lineCount) * lineHeight + double(fragment.lineCount - 1) * Style::kLineSpacing;
    // Both sides are rounded up so that the frame is never smaller than the measured text.
    label->setFrame({0, 0, std::ceil(fragment.width), std::ceil(height)});
    return label;
}

// Used for both button links and submits; its frame comes from PageStack::addFullWidth, not from
// here.
std::shared_ptr<Button> filledButton(const std::string& title) {
    auto button = std::make_shared<Button>();
    button->setTitle(title);
    button->setTitleColor(Color::white());
    button->setBackgroundColor(Style::buttonColor());
    button->setCornerRadius(Style::kCornerRadius);
    button->titleLabel()->setFont(Font::systemFont(16));
    return button;
}

// A button for a fragment of a link, as wide as its text and a line high.
std::shared_ptr<Button> linkButton(const InlineFlow::Fragment& fragment) {
    auto button = std::make_shared<Button>();
    button->setTitle(fragment.text);
    button->setTitleColor(Style::linkColor());
    button->titleLabel()->setFont(fragment.font);
    const Size natural = button->sizeThatFits({0, 0});
    button->setFrame({0, 0, std::ceil(fragment.width), std::max(natural.height, fragment.font.lineHeight())});
    return button;
}

// The field starts with the item's value; password fields hide their input and number fields bring
// up the number pad.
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

// `width` is the whole page's; the stack lays out inside it with a margin on each side.
WebPageLayout WebPageLayout::make(const HtmlDocument& document, double width, const Actions& actions) {
    WebPageLayout layout;
    layout.content = std::make_shared<View>();
    // At 320 the inner width is 320 − 2 × 16 = 288; a width under 2 margins still leaves 1, so the
    // flow never gets a zero width.
    PageStack stack(*layout.content, std::max(1.0, width - 2 * Style::kMargin));
    // Each action keeps a pointer to its item, so the document must outlive the views, as the
    // header requires.
    const auto follow = [&actions](const HtmlItem& item) {
        return [link = &item, handler = actions.followLink](Control&) {
            if (handler) handler(*link);
        };
    };

    for (const auto& block : document.blocks) {
        // A heading block uses a bold font of its level's size for all its items; level 0 is body
        // text.
        const Font font = block.headingLevel > 0
                              ? Font::boldSystemFont(Style::headingFontSize(block.headingLevel))
                              : Font::systemFont(Style::kBodyFontSize);
        std::shared_ptr<View> first;
        const auto noteFirst = [&first](const std::shared_ptr<View>& view) {
            if (!first) first = view;
        };
        // Texts and links gather into a flow, set at once when a break, a control or the block's
        // end ends it.
        std::vector<const HtmlItem*> inlineItems;
        // Safe to call with nothing gathered: the flow is then empty, makes no views and adds no
        // row, so consecutive breaks or controls add no blank lines.
        const auto endFlow = [&] {
            const InlineFlow flow = InlineFlow::make(inlineItems, font, stack.width(), Style::kLineSpacing);
            inlineItems.clear();
            std::vector<std::shared_ptr<View>> views;
            views.reserve(flow.fragments.size());
            for (const auto& fragment : flow.fragments) {
                if (fragment.item->kind == HtmlItem::Kind::Link) {
                    auto button = linkButton(fragment);
                    button->addAction(ControlEvent::TouchUpInside, follow(*fragment.item));
                    views.push_back(std::move(button));
                } else {
                    views.push_back(fragmentLabel(fragment));
                }
                noteFirst(views.back());
            }
            stack.addFlow(flow, views);
        };
        for (const auto& item : block.items) {
            switch (item.kind) {
                case HtmlItem::Kind::Text:
                    inlineItems.push_back(&item);
                    break;
                case HtmlItem::Kind::Link: {
                    // A link not styled as a button flows inline with the text around it.
                    if (!item.button) {
                        inlineItems.push_back(&item);
                        break;
                    }
                    endFlow();
                    auto button = filledButton(item.text);
                    button->addAction(ControlEvent::TouchUpInside, follow(item));
                    stack.addFullWidth(button, Style::kButtonHeight);
                    noteFirst(button);
                    break;
                }
                case HtmlItem::Kind::Submit: {
                    endFlow();
                    const HtmlItem* submit = &item;
                    auto button = filledButton(item.text);
                    button->addAction(ControlEvent::TouchUpInside,
                                      [submit, handler = actions.submit](Control&) {
                                          if (handler) handler(*submit);
                                      });
                    stack.addFullWidth(button, Style::kButtonHeight);
                    noteFirst(button);
                    break;
                }
                case HtmlItem::Kind::Field: {
                    // A hidden field leaves the flow open, so the text on either side of it stays
                    // in one flow.
                    if (item.fieldType == HtmlFieldType::Hidden) break;
                    endFlow();
                    auto field = inputField(item);
                    stack.addFullWidth(field, Style::kFieldHeight);
                    // Keyed by item pointer, so the caller can find the field of an input later to
                    // read what was typed.
                    layout.fields[&item] = field;
                    noteFirst(field);
                    break;
                }
                case HtmlItem::Kind::Break:
                    endFlow();
                    break;
            }
        }
        endFlow();
        // A block that produced no views adds nothing here, so blockViews may be shorter than the
        // document's blocks.
        if (first) layout.blockViews.push_back(first);
        stack.endBlock();
    }
    // The content spans the full given width; its height is the stack's, which includes the gap
    // after the last block, plus both margins.
    layout.content->setFrame({0, 0, width, stack.height() + 2 * Style::kMargin});
    return layout;
}

}  // namespace platform

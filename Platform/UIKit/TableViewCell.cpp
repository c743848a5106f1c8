/*
 * Builds a table cell's subviews for its style, lays them out around an accessory area, and draws
 * its selection fill, accessory glyph and bottom separator line. The constructor puts the image
 * view and text label inside a content view, adding a detail label in every style but Default.
 * layoutSubviews sizes the content view to leave room for the accessory, then layoutStandardViews
 * places the image and labels inside it. Setters that change what is drawn call setNeedsDisplay,
 * and those that also change placement call setNeedsLayout. A separatorInset set on the cell wins
 * over the inset passed in through setTableSeparator.
 */
#include "Platform/UIKit/TableViewCell.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double kValue2CaptionWidth = 67;
constexpr double kCaptionDetailGap = 6;

Color indicatorGray() {
    return Color::rgb255(199, 199, 204);
}

}  // namespace

TableViewCell::TableViewCell(TableViewCellStyle style, std::string reuseIdentifier)
    : style_(style),
      reuseIdentifier_(std::move(reuseIdentifier)),
      contentView_(std::make_shared<View>()),
      textLabel_(std::make_shared<Label>()),
      imageView_(std::make_shared<ImageView>()) {
    setBackgroundColor(Color::white());
    addSubview(contentView_);
    contentView_->addSubview(imageView_);
    contentView_->addSubview(textLabel_);
    // detailTextLabel_ stays null in the Default style; the switch below and layoutStandardViews
    // touch it only in the other styles.
    if (style_ != TableViewCellStyle::Default) {
        detailTextLabel_ = std::make_shared<Label>();
        contentView_->addSubview(detailTextLabel_);
    }
    switch (style_) {
        case TableViewCellStyle::Default:
            break;
        case TableViewCellStyle::Value1:
            detailTextLabel_->setTextColor(Color::withWhite(0.56));
            detailTextLabel_->setTextAlignment(TextAlignment::Right);
            break;
        case TableViewCellStyle::Value2:
            textLabel_->setFont(Font::boldSystemFont(12));
            textLabel_->setTextColor(Color::systemTint());
            textLabel_->setTextAlignment(TextAlignment::Right);
            detailTextLabel_->setFont(Font::systemFont(15));
            break;
        case TableViewCellStyle::Subtitle:
            detailTextLabel_->setFont(Font::systemFont(12));
            break;
    }
}

void TableViewCell::setAccessoryType(TableViewCellAccessoryType type) {
    accessoryType_ = type;
    setNeedsLayout();
    setNeedsDisplay();
}

void TableViewCell::setAccessoryView(std::shared_ptr<View> view) {
    // Passing the current view again returns at once, so it is not removed and re-added.
    if (view == accessoryView_) return;
    if (accessoryView_) accessoryView_->removeFromSuperview();
    accessoryView_ = std::move(view);
    if (accessoryView_) addSubview(accessoryView_);
    setNeedsLayout();
    setNeedsDisplay();
}

void TableViewCell::setSelectionStyle(TableViewCellSelectionStyle style) {
    selectionStyle_ = style;
    setNeedsDisplay();
}

void TableViewCell::setSelected(bool selected, bool animated) {
    (void)animated;
    // An unchanged state returns without a redraw; animated is ignored, so the change shows at
    // once.
    if (selected == selected_) return;
    selected_ = selected;
    setNeedsDisplay();
}

void TableViewCell::setHighlighted(bool highlighted, bool animated) {
    (void)animated;
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    setNeedsDisplay();
}

// A selected or highlighted cell gets the selection fill only when its selection style is not
// None.
bool TableViewCell::showsSelection() const {
    return (selected_ || highlighted_) && selectionStyle_ != TableViewCellSelectionStyle::None;
}

EdgeInsets TableViewCell::separatorInset() const {
    return separatorInset_.value_or(tableSeparatorInset_);
}

void TableViewCell::setSeparatorInset(const EdgeInsets& inset) {
    separatorInset_ = inset;
    setNeedsDisplay();
}

void TableViewCell::setTableSeparator(bool shown, const Color& color, const EdgeInsets& inset) {
    // Redraws only when one of the three values differs from the stored ones.
    if (shown == separatorShown_ && color == separatorColor_ && inset == tableSeparatorInset_) return;
    separatorShown_ = shown;
    separatorColor_ = color;
    tableSeparatorInset_ = inset;
    setNeedsDisplay();
}

// Clears selection and highlight so a cell taken from the reuse pool starts out unselected.
void TableViewCell::prepareForReuse() {
    setSelected(false);
    setHighlighted(false);
}

// Width of the area kept free at the right: an accessory view's own width plus kMargin on each
// side, else kAccessoryWidth for any accessory type, and 0 for None.
double TableViewCell::accessoryAreaWidth() const {
    if (accessoryView_) return accessoryView_->frame().width() + 2 * kMargin;
    return accessoryType_ == TableViewCellAccessoryType::None ? 0 : kAccessoryWidth;
}

void TableViewCell::layoutSubviews() {
    const Rect b = bounds();
    // Clamped to the cell's width so the content view's width never goes negative.
    const double accessory = std::min(accessoryAreaWidth(), b.width());
    contentView_->setFrame({0, 0, b.width() - accessory, b.height()});
    if (accessoryView_) {
        const Rect a = accessoryView_->frame();
        // The accessory view keeps its size, sits kMargin from the cell's right edge and is
        // centred vertically.
        accessoryView_->setFrame(
            {b.width() - kMargin - a.width(), (b.height() - a.height()) / 2, a.width(), a.height()});
    }
    layoutStandardViews();
}

void TableViewCell::layoutStandardViews() {
    const double width = contentView_->bounds().width();
    const double height = contentView_->bounds().height();
    double textX = kMargin;
    // The image size is read before the null check but used only when there is an image.
    const Size imageSize = imageView_->image().size();
    if (imageView_->image()) {
        imageView_->setFrame({kMargin, (height - imageSize.height) / 2, imageSize.width, imageSize.height});
        textX = kMargin + imageSize.width + kMargin;
    } else {
        // Without an image the image view collapses to zero size and the text starts at kMargin.
        imageView_->setFrame({kMargin, height / 2, 0, 0});
    }
    const double textRight = width - kMargin;
    switch (style_) {
        case TableViewCellStyle::Default:
            textLabel_->setFrame({textX, 0, std::max(0.0, textRight - textX), height});
            break;
        case TableViewCellStyle::Value1: {
            // The detail label gets its natural width, capped at the room between textX and
            // textRight, and is pinned to the right. Example: 200 of room and a detail 80 wide
            // leaves the caption 200 − 80 − 6 = 114; an empty detail drops the gap too.
            const double detailWidth =
                std::min(detailTextLabel_->sizeThatFits({0, 0}).width, std::max(0.0, textRight - textX));
            detailTextLabel_->setFrame({textRight - detailWidth, 0, detailWidth, height});
            const double gap = detailWidth > 0 ? kCaptionDetailGap : 0;
            textLabel_->setFrame({textX, 0, std::max(0.0, textRight - detailWidth - gap - textX), height});
            break;
        }
        case TableViewCellStyle::Value2: {
            // Value2 ignores any image: the caption is a fixed 67 wide at kMargin, and the detail
            // starts 6 past it.
            textLabel_->setFrame({kMargin, 0, kValue2CaptionWidth, height});
            const double detailX = kMargin + kValue2CaptionWidth + kCaptionDetailGap;
            detailTextLabel_->setFrame({detailX, 0, std::max(0.0, textRight - detailX), height});
            break;
        }
        case TableViewCellStyle::Subtitle: {
            const double textWidth = std::max(0.0, textRight - textX);
            const double textHeight = textLabel_->font().lineHeight();
            const double detailHeight =
                detailTextLabel_->text().empty() && !detailTextLabel_->hasAttributedText()
                    ? 0
                    : detailTextLabel_->font().lineHeight();
            const double top = (height - textHeight - detailHeight) / 2;
            textLabel_->setFrame({textX, top, textWidth, textHeight});
            detailTextLabel_->setFrame({textX, top + textHeight, textWidth, detailHeight});
            break;
        }
    }
}

void TableViewCell::drawRect(GraphicsContext& context, const Rect& rect) {
    const Rect b = rect;
    if (showsSelection()) {
        context.setFillColor(selectionColor());
        context.fillRect(b);
    }
    if (!accessoryView_ && accessoryType_ != TableViewCellAccessoryType::None) {
        // The glyph is drawn only without an accessory view, centred in the last kAccessoryWidth
        // of the width: a gray chevron for DisclosureIndicator, otherwise a check-mark stroke in
        // the tint colour.
        const double midX = b.width() - kAccessoryWidth / 2, midY = b.height() / 2;
        Path glyph;
        if (accessoryType_ == TableViewCellAccessoryType::DisclosureIndicator) {
            context.setStrokeColor(indicatorGray());
            glyph.moveTo({midX - 3, midY - 6});
            glyph.lineTo({midX + 3, midY});
            glyph.lineTo({midX - 3, midY + 6});
        } else {
            context.setStrokeColor(tintColor());
            glyph.moveTo({midX - 6, midY});
            glyph.lineTo({midX - 2, midY + 4});
            glyph.lineTo({midX + 6, midY - 5});
        }
        context.setLineWidth(2);
        context.stroke(glyph);
    }
    if (separatorShown_) {
        const EdgeInsets inset = separatorInset();
        // A half-point line along the bottom edge, inset at left and right, with its width clamped
        // at 0.
        const double hairline = 0.5;
        context.setFillColor(separatorColor_);
        context.fillRect({inset.left, b.height() - hairline,
                          std::max(0.0, b.width() - inset.left - inset.right), hairline});
    }
}

}  // namespace platform

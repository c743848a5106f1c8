#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/View.h"

namespace platform {

enum class TableViewCellStyle {
    Default,   // image, text
    Value1,    // text on the left, detail right-aligned on the right
    Value2,    // a narrow right-aligned caption, then the detail
    Subtitle,  // text over a smaller detail line
};

enum class TableViewCellAccessoryType { None, DisclosureIndicator, Checkmark };
enum class TableViewCellSelectionStyle { None, Blue, Gray, Default };

// One row of a table. The standard parts (text label, detail label in the styles that have
// one, image view) sit in the content view, where custom cells add their own views; the
// accessory (a drawn indicator, or a view of the caller's) sits to the right of it.
//
// A cell made with a reuse identifier goes back to its table's pool when its row scrolls out
// or the table reloads, and comes out again through dequeueReusableCellWithIdentifier, after
// prepareForReuse. The fields a row sets must be set again for every row: the base
// prepareForReuse only clears the selection and the highlight.
class TableViewCell : public View {
public:
    static constexpr double kAccessoryWidth = 33;  // the area of a drawn indicator
    static constexpr double kMargin = 15;

    explicit TableViewCell(TableViewCellStyle style = TableViewCellStyle::Default,
                           std::string reuseIdentifier = {});

    TableViewCellStyle style() const { return style_; }
    const std::string& reuseIdentifier() const { return reuseIdentifier_; }

    const std::shared_ptr<View>& contentView() const { return contentView_; }
    const std::shared_ptr<Label>& textLabel() const { return textLabel_; }
    // Null in the Default style, which has no detail line.
    const std::shared_ptr<Label>& detailTextLabel() const { return detailTextLabel_; }
    const std::shared_ptr<ImageView>& imageView() const { return imageView_; }

    TableViewCellAccessoryType accessoryType() const { return accessoryType_; }
    void setAccessoryType(TableViewCellAccessoryType type);
    // A view in place of the drawn accessory.
    const std::shared_ptr<View>& accessoryView() const { return accessoryView_; }
    void setAccessoryView(std::shared_ptr<View> view);

    TableViewCellSelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(TableViewCellSelectionStyle style);
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected, bool animated = false);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted, bool animated = false);
    // Whether the selection colour shows now (selected or highlighted, with a selection style).
    bool showsSelection() const;
    static Color selectionColor() { return Color::withWhite(0.85); }

    // The separator under the cell: inset as set on the cell, else as on its table.
    EdgeInsets separatorInset() const;
    void setSeparatorInset(const EdgeInsets& inset);
    bool showsSeparator() const { return separatorShown_; }
    const Color& separatorColor() const { return separatorColor_; }
    // Set by the table as it shows the cell.
    void setTableSeparator(bool shown, const Color& color, const EdgeInsets& inset);

    // Called before a pooled cell is handed out again.
    virtual void prepareForReuse();

    void layoutSubviews() override;
    void drawRect(GraphicsContext& context, const Rect& rect) override;

private:
    double accessoryAreaWidth() const;
    void layoutStandardViews();

    TableViewCellStyle style_;
    std::string reuseIdentifier_;
    std::shared_ptr<View> contentView_;
    std::shared_ptr<Label> textLabel_;
    std::shared_ptr<Label> detailTextLabel_;
    std::shared_ptr<ImageView> imageView_;
    TableViewCellAccessoryType accessoryType_ = TableViewCellAccessoryType::None;
    std::shared_ptr<View> accessoryView_;
    TableViewCellSelectionStyle selectionStyle_ = TableViewCellSelectionStyle::Default;
    bool selected_ = false;
    bool highlighted_ = false;
    std::optional<EdgeInsets> separatorInset_;
    EdgeInsets tableSeparatorInset_{0, kMargin, 0, 0};
    bool separatorShown_ = false;
    Color separatorColor_;
};

}  // namespace platform

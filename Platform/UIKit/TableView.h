#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UIKit/IndexPath.h"
#include "Platform/UIKit/ScrollView.h"
#include "Platform/UIKit/TableLayout.h"
#include "Platform/UIKit/TableViewCell.h"

namespace platform {

class TableView;

// Where a table's rows come from. Every member is optional: one section, no rows, no titles.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int64_t numberOfSectionsInTableView(TableView& tableView) { return (void)tableView, 1; }
    virtual int64_t numberOfRowsInSection(TableView& tableView, int64_t section) {
        return (void)tableView, (void)section, 0;
    }
    // A cell from dequeueReusableCellWithIdentifier or a new one; null shows an empty cell.
    virtual std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& tableView,
                                                                 const IndexPath& path) {
        return (void)tableView, (void)path, nullptr;
    }
    virtual std::optional<std::string> titleForHeaderInSection(TableView& tableView, int64_t section) {
        return (void)tableView, (void)section, std::nullopt;
    }
    virtual std::optional<std::string> titleForFooterInSection(TableView& tableView, int64_t section) {
        return (void)tableView, (void)section, std::nullopt;
    }
};

// What a table asks about its layout and tells about selection, beside the scrolling it
// reports as a scroll view. Every member is optional: no answer means the table's own value.
class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual std::optional<double> heightForRowAtIndexPath(TableView& tableView, const IndexPath& path) {
        return (void)tableView, (void)path, std::nullopt;
    }
    virtual std::optional<double> heightForHeaderInSection(TableView& tableView, int64_t section) {
        return (void)tableView, (void)section, std::nullopt;
    }
    virtual std::optional<double> heightForFooterInSection(TableView& tableView, int64_t section) {
        return (void)tableView, (void)section, std::nullopt;
    }
    // Asked each time the header (footer) comes into view, and again after a reload.
    virtual std::shared_ptr<View> viewForHeaderInSection(TableView& tableView, int64_t section) {
        return (void)tableView, (void)section, nullptr;
    }
    virtual std::shared_ptr<View> viewForFooterInSection(TableView& tableView, int64_t section) {
        return (void)tableView, (void)section, nullptr;
    }
    virtual void willDisplayCell(TableView& tableView, TableViewCell& cell, const IndexPath& path) {
        (void)tableView, (void)cell, (void)path;
    }
    // A row the user tapped (not one selected in code).
    virtual void didSelectRowAtIndexPath(TableView& tableView, const IndexPath& path) {
        (void)tableView, (void)path;
    }
    // The row that lost its selection to a tap on another row.
    virtual void didDeselectRowAtIndexPath(TableView& tableView, const IndexPath& path) {
        (void)tableView, (void)path;
    }
};

enum class TableViewStyle { Plain, Grouped };
enum class TableViewCellSeparatorStyle { None, SingleLine };
enum class TableViewScrollPosition { None, Top, Middle, Bottom };
// How reloaded rows change; the change is applied at once, so only the request is kept.
enum class TableViewRowAnimation { Fade, Right, Left, Top, Bottom, None, Middle, Automatic };

// A vertical list of rows in sections, between an optional table header view and footer view.
//
// Only the rows in view are built: as the content scrolls, the cells of rows that left the
// view go back to the reuse pool (when they have a reuse identifier) and the data source is
// asked for the rows that came in. Section headers and footers are views (the delegate's, or
// a title's) built the same way; in the plain style a section's header stays at the top of
// the view while its section passes under it.
//
// Heights: the delegate's, else the table's rowHeight. With an estimatedRowHeight the
// delegate is asked only for rows as they come into view (the others count as the estimate);
// without one it is asked for every row at each reload. Section headers and footers take the
// delegate's height, else sectionHeaderHeight / sectionFooterHeight: in the grouped style for
// every section, in the plain style only where there is a title or a view.
//
// The data source is read when the table is first laid out or asked about its rows, and again
// after reloadData (or reloadSections / reloadRowsAtIndexPaths for a part); between reloads
// the table keeps the counts it read. A tap on a row (through the window's touches) selects it
// and tells the delegate; a drag scrolls instead.
//
// In the plain style the separator lines go on below the last row over empty space, unless
// the table has a footer view (an empty one is enough).
class TableView : public ScrollView {
public:
    using CellFactory = std::function<std::shared_ptr<TableViewCell>(const std::string& reuseIdentifier)>;

    static constexpr double kDefaultRowHeight = 44;

    explicit TableView(const Rect& frame = {}, TableViewStyle style = TableViewStyle::Plain);
    ~TableView() override;

    TableViewStyle style() const { return style_; }

    void setDataSource(std::weak_ptr<TableViewDataSource> dataSource);
    std::shared_ptr<TableViewDataSource> dataSource() const { return dataSource_.lock(); }
    // Also the scroll view's delegate.
    void setDelegate(std::weak_ptr<TableViewDelegate> delegate);
    std::shared_ptr<TableViewDelegate> tableDelegate() const { return tableDelegate_.lock(); }

    // --- Heights ---
    double rowHeight() const { return rowHeight_; }
    void setRowHeight(double height);
    // 0: no estimate (every row's height is asked at reload).
    double estimatedRowHeight() const { return estimatedRowHeight_; }
    void setEstimatedRowHeight(double height);
    double sectionHeaderHeight() const { return sectionHeaderHeight_; }
    void setSectionHeaderHeight(double height);
    double sectionFooterHeight() const { return sectionFooterHeight_; }
    void setSectionFooterHeight(double height);

    // --- Table header and footer views (as wide as the table; their heights are kept) ---
    const std::shared_ptr<View>& tableHeaderView() const { return tableHeaderView_; }
    void setTableHeaderView(std::shared_ptr<View> view);
    const std::shared_ptr<View>& tableFooterView() const { return tableFooterView_; }
    void setTableFooterView(std::shared_ptr<View> view);

    // --- Separators ---
    TableViewCellSeparatorStyle separatorStyle() const { return separatorStyle_; }
    void setSeparatorStyle(TableViewCellSeparatorStyle style);
    const Color& separatorColor() const { return separatorColor_; }
    void setSeparatorColor(const Color& color);
    const EdgeInsets& separatorInset() const { return separatorInset_; }
    void setSeparatorInset(const EdgeInsets& inset);

    // --- Cells ---
    // A pooled cell with this identifier (after its prepareForReuse), else a new one from the
    // factory registered for it, else null. While views are made for a reading of the whole
    // content (TableContentForReading), the pool is left alone: only the factory's new cell.
    std::shared_ptr<TableViewCell> dequeueReusableCellWithIdentifier(const std::string& identifier);
    void registerCellFactory(const std::string& identifier, CellFactory factory);

    // --- Data ---
    void reloadData();
    void reloadSections(const std::vector<int64_t>& sections,
                        TableViewRowAnimation animation = TableViewRowAnimation::None);
    void reloadRowsAtIndexPaths(const std::vector<IndexPath>& paths,
                                TableViewRowAnimation animation = TableViewRowAnimation::None);
    std::optional<TableViewRowAnimation> lastRowAnimation() const { return lastRowAnimation_; }
    int64_t numberOfSections();
    int64_t numberOfRowsInSection(int64_t section);

    // --- Rows in view (the table is laid out first) ---
    // The cell of a row in view; null for a row out of view.
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(const IndexPath& path);
    std::optional<IndexPath> indexPathForCell(const TableViewCell& cell);
    // The row at a point in the table's (content) coordinates.
    std::optional<IndexPath> indexPathForRowAtPoint(Point point);
    std::vector<IndexPath> indexPathsForVisibleRows();
    std::vector<std::shared_ptr<TableViewCell>> visibleCells();
    // The header (footer) view of a section in view, if it has one.
    std::shared_ptr<View> headerViewForSection(int64_t section);
    std::shared_ptr<View> footerViewForSection(int64_t section);

    // --- Geometry (content coordinates; an empty rectangle for a row that does not exist) ---
    Rect rectForRowAtIndexPath(const IndexPath& path);
    Rect rectForSection(int64_t section);
    Rect rectForHeaderInSection(int64_t section);
    Rect rectForFooterInSection(int64_t section);
    void scrollToRowAtIndexPath(const IndexPath& path, TableViewScrollPosition position, bool animated);

    // --- Selection (one row at a time) ---
    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool allows);
    std::optional<IndexPath> indexPathForSelectedRow() const { return selected_; }
    // In code: the delegate is not told. Null deselects. An animated change is recorded in the
    // AnimationLog as "selectRow" / "deselectRow".
    void selectRowAtIndexPath(std::optional<IndexPath> path, bool animated,
                              TableViewScrollPosition position = TableViewScrollPosition::None);
    void deselectRowAtIndexPath(const IndexPath& path, bool animated);

    // --- View ---
    void layoutSubviews() override;
    void drawRect(GraphicsContext& context, const Rect& rect) override;
    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    void touchesCancelled(const Touches& touches) override;

protected:
    void contentOffsetDidChange() override;
    void dragDidBegin() override;

private:
    friend class TableContentForReading;

    struct SectionViews {
        std::shared_ptr<View> header;
        std::shared_ptr<View> footer;
        bool headerAsked = false;
        bool footerAsked = false;
    };

    void ensureData();
    void readSection(int64_t section);
    double readRowHeight(const IndexPath& path);
    double sectionViewHeight(int64_t section, bool header);
    void resolveEstimatedHeights();
    void layoutRows();
    void layoutSectionViews();
    void placeTableHeaderAndFooter();
    void recycle(const std::shared_ptr<TableViewCell>& cell);
    void recycleAll();
    void recycleSection(int64_t section);
    std::shared_ptr<TableViewCell> makeCell(const IndexPath& path);
    // The delegate's header (footer) view of a section, else one showing the data source's title.
    std::shared_ptr<View> askSectionView(int64_t section, bool header);
    std::shared_ptr<View> makeSectionView(int64_t section, bool header);
    // The header (footer) view of a section as makeSectionView gives it, but leaving a view
    // asked for while measuring where it is kept.
    std::shared_ptr<View> sectionViewForReading(int64_t section, bool header);
    Rect headerRectInView(int64_t section) const;
    std::shared_ptr<TableViewCell> shownCell(const IndexPath& path) const;
    std::shared_ptr<TableViewCell> cellUnderTouch(const Touch& touch) const;
    void unhighlightPressed();
    void selectFromUser(const IndexPath& path);
    void recordSelectionAnimation(const std::string& name, const IndexPath& path);

    TableViewStyle style_;
    std::weak_ptr<TableViewDataSource> dataSource_;
    std::weak_ptr<TableViewDelegate> tableDelegate_;
    double rowHeight_ = kDefaultRowHeight;
    double estimatedRowHeight_ = 0;
    double sectionHeaderHeight_;
    double sectionFooterHeight_;
    std::shared_ptr<View> tableHeaderView_;
    std::shared_ptr<View> tableFooterView_;
    TableViewCellSeparatorStyle separatorStyle_ = TableViewCellSeparatorStyle::SingleLine;
    Color separatorColor_ = Color::rgb255(200, 199, 204);
    EdgeInsets separatorInset_{0, TableViewCell::kMargin, 0, 0};
    bool allowsSelection_ = true;

    detail::TableLayout layout_;
    bool needsReload_ = true;
    bool inLayout_ = false;
    bool makingForReading_ = false;
    std::optional<TableViewRowAnimation> lastRowAnimation_;
    std::map<IndexPath, std::shared_ptr<TableViewCell>> visibleCells_;
    std::map<int64_t, SectionViews> sectionViews_;
    // Section views asked for while measuring a section, kept for when it comes into view.
    std::map<int64_t, SectionViews> pendingSectionViews_;
    std::map<std::string, std::vector<std::shared_ptr<TableViewCell>>> reusePool_;
    std::map<std::string, CellFactory> factories_;
    std::optional<IndexPath> selected_;
    std::weak_ptr<TableViewCell> pressed_;
    // Where the finger went down on the pressed row, in window coordinates.
    Point pressStart_;
};

}  // namespace platform

/*
 * Runs a scrolling table that asks a data source and a delegate for counts, heights, cells and
 * section views, keeps cells only for rows in view, and reuses cells through pools kept per
 * identifier. Settings and reloads mark the data stale and ask for layout. layoutSubviews then
 * rereads the data, repositions the TableLayout, learns the estimated heights of rows in view, and
 * places the header, footer, cells and section views for the present bounds. The selection is one
 * index path, set in code or by a tap. A touch that starts on a shown cell highlights it and
 * selects it on a release inside the cell without a drag; other touches go to the scroll view.
 */
#include "Platform/UIKit/TableView.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "Platform/UIKit/AnimationLog.h"

namespace platform {

namespace {

// A pool keeps this many cells per identifier; more would only pile up when a data source
// makes new cells instead of dequeuing.
constexpr size_t kMaxPooledCells = 32;
// The length recorded in the animation log for an animated select or deselect.
constexpr double kSelectionAnimationDuration = 0.3;

// The view shown for a section title.
class SectionTitleView : public View {
public:
    // A plain table's title sits on a grey band in bold; a grouped table's title has no background
    // and grey regular text.
    SectionTitleView(const std::string& title, TableViewStyle style) : label_(std::make_shared<Label>()) {
        label_->setText(title);
        if (style == TableViewStyle::Plain) {
            setBackgroundColor(Color::rgb255(247, 247, 247));
            label_->setFont(Font::boldSystemFont(14));
        } else {
            label_->setFont(Font::systemFont(14));
            label_->setTextColor(Color::withWhite(0.43));
        }
        addSubview(label_);
    }

    void layoutSubviews() override {
        const Rect b = bounds();
        // The label is inset by the cell margin on both sides, and its width stops at 0 in a very
        // narrow view.
        label_->setFrame(
            {TableViewCell::kMargin, 0, std::max(0.0, b.width() - 2 * TableViewCell::kMargin), b.height()});
    }

private:
    std::shared_ptr<Label> label_;
};

}  // namespace

// Default section header and footer heights are 22 for a plain table and 18 for a grouped one.
TableView::TableView(const Rect& frame, TableViewStyle style)
    : ScrollView(frame),
      style_(style),
      sectionHeaderHeight_(style == TableViewStyle::Plain ? 22 : 18),
      sectionFooterHeight_(style == TableViewStyle::Plain ? 22 : 18) {
    setBackgroundColor(style == TableViewStyle::Plain ? Color::white() : Color::groupTableViewBackground());
    setAlwaysBounceVertical(true);
}

TableView::~TableView() = default;

// A new data source reloads at once, which also clears the selection. A new delegate only marks
// the data stale, so the selection stays.
void TableView::setDataSource(std::weak_ptr<TableViewDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    reloadData();
}

void TableView::setDelegate(std::weak_ptr<TableViewDelegate> delegate) {
    // The scroll view gets the same delegate, so it hears scroll events; tableDelegate_ is kept
    // for the table's own questions.
    ScrollView::setDelegate(delegate);
    tableDelegate_ = std::move(delegate);
    needsReload_ = true;
    setNeedsLayout();
}

// --- Settings ---

void TableView::setRowHeight(double height) {
    // Negative heights become 0. Any height change forces a full reread at the next layout,
    // because heights decide every position.
    rowHeight_ = std::max(0.0, height);
    needsReload_ = true;
    setNeedsLayout();
}

void TableView::setEstimatedRowHeight(double height) {
    estimatedRowHeight_ = std::max(0.0, height);
    needsReload_ = true;
    setNeedsLayout();
}

void TableView::setSectionHeaderHeight(double height) {
    sectionHeaderHeight_ = std::max(0.0, height);
    needsReload_ = true;
    setNeedsLayout();
}

void TableView::setSectionFooterHeight(double height) {
    sectionFooterHeight_ = std::max(0.0, height);
    needsReload_ = true;
    setNeedsLayout();
}

// Setting the same view again does nothing. Its height is read from its frame at the next layout.
void TableView::setTableHeaderView(std::shared_ptr<View> view) {
    if (view == tableHeaderView_) return;
    if (tableHeaderView_) tableHeaderView_->removeFromSuperview();
    tableHeaderView_ = std::move(view);
    if (tableHeaderView_) addSubview(tableHeaderView_);
    setNeedsLayout();
}

void TableView::setTableFooterView(std::shared_ptr<View> view) {
    if (view == tableFooterView_) return;
    if (tableFooterView_) tableFooterView_->removeFromSuperview();
    tableFooterView_ = std::move(view);
    if (tableFooterView_) addSubview(tableFooterView_);
    setNeedsLayout();
    // Redraws as well, because drawRect draws the empty-row lines only when there is no footer
    // view.
    setNeedsDisplay();
}

void TableView::setSeparatorStyle(TableViewCellSeparatorStyle style) {
    separatorStyle_ = style;
    setNeedsLayout();
    setNeedsDisplay();
}

void TableView::setSeparatorColor(const Color& color) {
    separatorColor_ = color;
    setNeedsLayout();
    setNeedsDisplay();
}

void TableView::setSeparatorInset(const EdgeInsets& inset) {
    separatorInset_ = inset;
    setNeedsLayout();
    setNeedsDisplay();
}

void TableView::setAllowsSelection(bool allows) {
    allowsSelection_ = allows;
    // Turning selection off lets go of a pressed row, so it does not stay highlighted.
    if (!allows) unhighlightPressed();
}

// --- Cells and reuse ---

std::shared_ptr<TableViewCell> TableView::dequeueReusableCellWithIdentifier(const std::string& identifier) {
    auto pool = reusePool_.find(identifier);
    // While content is being made for reading, the pool is never touched, so only the factory's
    // new cell or null comes back. Otherwise the most recently pooled cell is taken and reset.
    if (!makingForReading_ && pool != reusePool_.end() && !pool->second.empty()) {
        auto cell = std::move(pool->second.back());
        pool->second.pop_back();
        cell->prepareForReuse();
        return cell;
    }
    const auto factory = factories_.find(identifier);
    // With no pooled cell and no factory, this gives null; makeCell then puts an empty cell in its
    // place.
    if (factory != factories_.end() && factory->second) return factory->second(identifier);
    return nullptr;
}

void TableView::registerCellFactory(const std::string& identifier, CellFactory factory) {
    factories_[identifier] = std::move(factory);
}

// A pressed cell is let go first. A cell with no identifier is just dropped. A pool holds at most
// kMaxPooledCells cells, and never the same one twice.
void TableView::recycle(const std::shared_ptr<TableViewCell>& cell) {
    if (!cell) return;
    if (pressed_.lock() == cell) unhighlightPressed();
    cell->removeFromSuperview();
    const std::string& identifier = cell->reuseIdentifier();
    if (identifier.empty()) return;
    auto& pool = reusePool_[identifier];
    if (pool.size() < kMaxPooledCells && std::find(pool.begin(), pool.end(), cell) == pool.end())
        pool.push_back(cell);
}

void TableView::recycleAll() {
    // Emptied before recycling, and cleared explicitly because a map that has been moved from is
    // left in an unspecified state.
    auto cells = std::move(visibleCells_);
    visibleCells_.clear();
    for (auto& [path, cell] : cells) recycle(cell);
    // Section views are not pooled. They and any kept-back pending views are dropped, so they are
    // asked for again.
    for (auto& [section, views] : sectionViews_) {
        if (views.header) views.header->removeFromSuperview();
        if (views.footer) views.footer->removeFromSuperview();
    }
    sectionViews_.clear();
    pendingSectionViews_.clear();
}

// Uses the iterator that erase returns, so the walk goes on safely while cells of the section are
// removed.
void TableView::recycleSection(int64_t section) {
    for (auto it = visibleCells_.begin(); it != visibleCells_.end();) {
        if (it->first.section == section) {
            recycle(it->second);
            it = visibleCells_.erase(it);
        } else {
            ++it;
        }
    }
    if (const auto found = sectionViews_.find(section); found != sectionViews_.end()) {
        if (found->second.header) found->second.header->removeFromSuperview();
        if (found->second.footer) found->second.footer->removeFromSuperview();
        sectionViews_.erase(found);
    }
    pendingSectionViews_.erase(section);
}

std::shared_ptr<TableViewCell> TableView::makeCell(const IndexPath& path) {
    // Never gives null: a missing cell, or one still shown for another row, becomes an empty
    // TableViewCell, so layoutRows always has something to place.
    std::shared_ptr<TableViewCell> cell;
    if (const auto source = dataSource()) cell = source->cellForRowAtIndexPath(*this, path);
    // A cell the data source handed out for another row that is still shown cannot be in
    // two places: the row gets an empty cell instead.
    if (!cell || cell->superview().get() == this) cell = std::make_shared<TableViewCell>();
    return cell;
}

// --- Reading the data source ---

double TableView::readRowHeight(const IndexPath& path) {
    // Without a delegate, or when it gives no value, the row takes rowHeight_. Negative values
    // become 0.
    std::optional<double> height;
    if (const auto d = tableDelegate()) height = d->heightForRowAtIndexPath(*this, path);
    return std::max(0.0, height.value_or(rowHeight_));
}

// Order of the answers: the delegate's height, then the standard height for a grouped table, then
// for a plain table the standard height only if a title or a delegate view exists, else 0.
// Example: a plain section with neither a title nor a view gets 0, so it has no header band, while
// a grouped one gets 18 by default.
double TableView::sectionViewHeight(int64_t section, bool header) {
    const auto d = tableDelegate();
    if (d) {
        const auto height = header ? d->heightForHeaderInSection(*this, section)
                                   : d->heightForFooterInSection(*this, section);
        if (height) return std::max(0.0, *height);
    }
    const double standard = header ? sectionHeaderHeight_ : sectionFooterHeight_;
    if (style_ == TableViewStyle::Grouped) return standard;
    // A plain table gives room only to a section view that exists.
    if (const auto source = dataSource()) {
        const auto title = header ? source->titleForHeaderInSection(*this, section)
                                  : source->titleForFooterInSection(*this, section);
        if (title) return standard;
    }
    if (d) {
        auto view =
            header ? d->viewForHeaderInSection(*this, section) : d->viewForFooterInSection(*this, section);
        if (view) {
            // The view asked for while measuring is kept, so makeSectionView hands out this same
            // view later instead of asking the delegate again.
            auto& pending = pendingSectionViews_[section];
            (header ? pending.header : pending.footer) = std::move(view);
            return standard;
        }
    }
    return 0;
}

void TableView::readSection(int64_t section) {
    auto& s = layout_.sections[size_t(section)];
    const auto source = dataSource();
    // A negative row count is treated as 0.
    const int64_t rows = source ? std::max<int64_t>(0, source->numberOfRowsInSection(*this, section)) : 0;
    // With an estimate, every row starts at the estimate and is marked unknown;
    // resolveEstimatedHeights later asks only the rows in view. Without one, every row's height is
    // asked here: 1000 rows means 1000 delegate calls.
    const bool estimated = estimatedRowHeight_ > 0;
    s.rowHeights.assign(size_t(rows), estimatedRowHeight_);
    s.rowHeightKnown.assign(size_t(rows), !estimated);
    if (!estimated) {
        for (int64_t row = 0; row < rows; ++row) s.rowHeights[size_t(row)] = readRowHeight({section, row});
    }
    s.headerHeight = sectionViewHeight(section, true);
    s.footerHeight = sectionViewHeight(section, false);
}

// Does work only when the data is stale. Every shown cell and section view is recycled first,
// because its old path may not exist in the new data.
void TableView::ensureData() {
    if (!needsReload_) return;
    needsReload_ = false;
    recycleAll();
    const auto source = dataSource();
    const int64_t sections = source ? std::max<int64_t>(0, source->numberOfSectionsInTableView(*this)) : 0;
    layout_.sections.assign(size_t(sections), {});
    for (int64_t section = 0; section < sections; ++section) readSection(section);
    layout_.recompute();
}

// Drops the selection. The reread waits for the next layout, or for a count query that calls
// ensureData.
void TableView::reloadData() {
    needsReload_ = true;
    selected_.reset();
    setNeedsLayout();
}

void TableView::reloadSections(const std::vector<int64_t>& sections, TableViewRowAnimation animation) {
    lastRowAnimation_ = animation;
    // While a full reload is pending, rereading single sections would be wasted, because
    // ensureData rereads everything. Sections out of range are skipped.
    if (!needsReload_) {
        for (const int64_t section : sections) {
            if (section < 0 || section >= layout_.sectionCount()) continue;
            recycleSection(section);
            if (selected_ && selected_->section == section) selected_.reset();
            readSection(section);
        }
        layout_.recompute();
    }
    setNeedsLayout();
}

void TableView::reloadRowsAtIndexPaths(const std::vector<IndexPath>& paths, TableViewRowAnimation animation) {
    lastRowAnimation_ = animation;
    if (!needsReload_) {
        for (const auto& path : paths) {
            if (!layout_.contains(path)) continue;
            if (const auto found = visibleCells_.find(path); found != visibleCells_.end()) {
                recycle(found->second);
                visibleCells_.erase(found);
            }
            auto& s = layout_.sections[size_t(path.section)];
            // With estimates, the row is marked unknown and keeps its old height until it comes
            // into view and is asked again.
            if (estimatedRowHeight_ > 0) {
                s.rowHeightKnown[size_t(path.row)] = false;
            } else {
                s.rowHeights[size_t(path.row)] = readRowHeight(path);
            }
        }
        layout_.recompute();
    }
    setNeedsLayout();
}

// Count queries force a pending reread, so they never report stale data.
int64_t TableView::numberOfSections() {
    ensureData();
    return layout_.sectionCount();
}

int64_t TableView::numberOfRowsInSection(int64_t section) {
    ensureData();
    return layout_.rowCount(section);
}

// --- Layout ---

void TableView::resolveEstimatedHeights() {
    // A row is marked known before it is asked, so a row whose real height equals its estimate
    // counts as learned without a new pass. Example: estimate 44, view 0 to 100: rows 0 to 2 are
    // asked; if row 0 turns out to be 20, the rows move up, row 3 enters the view, and the next
    // round asks it.
    if (estimatedRowHeight_ <= 0) return;
    // Rows whose height becomes known move the rows after them: repeat until the rows in view
    // all have their own heights. Every round that changes anything learns at least one row.
    for (;;) {
        bool changed = false;
        const Rect visible = bounds();
        for (const auto& path : layout_.rowsBetween(visible.minY(), visible.maxY())) {
            auto& s = layout_.sections[size_t(path.section)];
            if (s.rowHeightKnown[size_t(path.row)]) continue;
            s.rowHeightKnown[size_t(path.row)] = true;
            const double height = readRowHeight(path);
            if (height != s.rowHeights[size_t(path.row)]) {
                s.rowHeights[size_t(path.row)] = height;
                changed = true;
            }
        }
        if (!changed) return;
        layout_.recompute();
    }
}

void TableView::placeTableHeaderAndFooter() {
    const double width = bounds().width();
    // The table header sits at y 0 at its own height, and the footer sits right after the last
    // section.
    if (tableHeaderView_) tableHeaderView_->setFrame({0, 0, width, layout_.tableHeaderHeight});
    if (tableFooterView_)
        tableFooterView_->setFrame({0, layout_.sectionsBottom(), width, layout_.tableFooterHeight});
}

void TableView::layoutSubviews() {
    // A layout already running is not entered again, for example when a delegate callback asks for
    // layout. keepAlive keeps the table alive if a callback drops its last owner, and Done clears
    // the flag on every way out.
    if (inLayout_) return;
    const auto keepAlive = sharedSelf<TableView>();
    inLayout_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{inLayout_};

    ensureData();
    // The header and footer heights come from the views' present frames. They are in place before
    // resolveEstimatedHeights, because they shift every row.
    layout_.tableHeaderHeight = tableHeaderView_ ? tableHeaderView_->frame().height() : 0;
    layout_.tableFooterHeight = tableFooterView_ ? tableFooterView_->frame().height() : 0;
    layout_.recompute();
    resolveEstimatedHeights();
    placeTableHeaderAndFooter();
    // The content size and the placing below both use the heights just learned.
    setContentSize({bounds().width(), layout_.contentHeight()});
    layoutRows();
    layoutSectionViews();
    setNeedsDisplay();
}

void TableView::layoutRows() {
    const Rect visible = bounds();
    const auto wanted = layout_.rowsBetween(visible.minY(), visible.maxY());
    const std::set<IndexPath> keep(wanted.begin(), wanted.end());
    // Cells leaving the view are recycled first, so the pool can serve the rows that come in
    // during this same pass.
    for (auto it = visibleCells_.begin(); it != visibleCells_.end();) {
        if (keep.count(it->first)) {
            ++it;
            continue;
        }
        recycle(it->second);
        it = visibleCells_.erase(it);
    }
    const bool separators = separatorStyle_ == TableViewCellSeparatorStyle::SingleLine;
    for (const auto& path : wanted) {
        const Rect frame{0, layout_.rowTop(path), visible.width(), layout_.rowHeight(path)};
        if (const auto found = visibleCells_.find(path); found != visibleCells_.end()) {
            // A kept cell still gets its frame again, because rows above it may have changed
            // height.
            found->second->setFrame(frame);
            found->second->setTableSeparator(separators, separatorColor_, separatorInset_);
            continue;
        }
        auto cell = makeCell(path);
        cell->setFrame(frame);
        cell->setTableSeparator(separators, separatorColor_, separatorInset_);
        // Set from selected_, so a selected row that scrolls back into view shows as selected.
        cell->setSelected(selected_ == path);
        // Cells lie under everything else the table holds (section views, header, refresh
        // controls, views a screen added).
        insertSubview(cell, 0);
        visibleCells_[path] = cell;
        // Called only for newly placed cells, not for those kept from the last pass.
        if (const auto d = tableDelegate()) d->willDisplayCell(*this, *cell, path);
    }
}

// Example for a plain table: section top 100, header 22, bottom 300, inset 0. At offset 150 the
// header stands at 150, held at the top of the view. At 290, min(290, 278) gives 278, so the
// section's end pushes it up. At 50 it stays at 100, its own place.
Rect TableView::headerRectInView(int64_t section) const {
    const auto& s = layout_.sections[size_t(section)];
    Rect rect{0, s.top, bounds().width(), s.headerHeight};
    if (style_ == TableViewStyle::Plain) {
        // Held at the top of the view while its section passes under it, pushed up by the end
        // of the section.
        const double pinned = bounds().minY() + contentInset().top;
        rect.origin.y = std::max(s.top, std::min(pinned, s.bottom() - s.headerHeight));
    }
    return rect;
}

// The delegate's view wins; otherwise a title from the data source gets a made SectionTitleView;
// otherwise there is no view.
std::shared_ptr<View> TableView::askSectionView(int64_t section, bool header) {
    if (const auto d = tableDelegate()) {
        auto view =
            header ? d->viewForHeaderInSection(*this, section) : d->viewForFooterInSection(*this, section);
        if (view) return view;
    }
    if (const auto source = dataSource()) {
        const auto title = header ? source->titleForHeaderInSection(*this, section)
                                  : source->titleForFooterInSection(*this, section);
        if (title) return std::make_shared<SectionTitleView>(*title, style_);
    }
    return nullptr;
}

std::shared_ptr<View> TableView::makeSectionView(int64_t section, bool header) {
    auto pending = pendingSectionViews_.find(section);
    if (pending != pendingSectionViews_.end()) {
        auto& slot = header ? pending->second.header : pending->second.footer;
        // The kept view is moved out, so it is handed out once and later layouts ask afresh.
        if (slot) return std::move(slot);
    }
    return askSectionView(section, header);
}

std::shared_ptr<View> TableView::sectionViewForReading(int64_t section, bool header) {
    if (const auto pending = pendingSectionViews_.find(section); pending != pendingSectionViews_.end()) {
        // The kept view is returned but stays in place, so the next normal layout still gets it.
        if (const auto& kept = header ? pending->second.header : pending->second.footer) return kept;
    }
    return askSectionView(section, header);
}

// Section views leaving the view are dropped, along with their asked flags, so they are asked for
// again when the section comes back. While a section stays in view, the flags stop it being asked
// again even if it gave no view.
void TableView::layoutSectionViews() {
    const Rect visible = bounds();
    const auto inView = layout_.sectionsBetween(visible.minY(), visible.maxY());
    const std::set<int64_t> keep(inView.begin(), inView.end());
    for (auto it = sectionViews_.begin(); it != sectionViews_.end();) {
        if (keep.count(it->first)) {
            ++it;
            continue;
        }
        if (it->second.header) it->second.header->removeFromSuperview();
        if (it->second.footer) it->second.footer->removeFromSuperview();
        it = sectionViews_.erase(it);
    }
    for (const int64_t section : inView) {
        const auto& s = layout_.sections[size_t(section)];
        auto& views = sectionViews_[section];
        // Only a band with height gets a view.
        if (s.headerHeight > 0 && !views.headerAsked) {
            views.headerAsked = true;
            views.header = makeSectionView(section, true);
        }
        if (s.footerHeight > 0 && !views.footerAsked) {
            views.footerAsked = true;
            views.footer = makeSectionView(section, false);
        }
        if (views.footer) views.footer->setFrame({0, s.footerTop(), visible.width(), s.footerHeight});
        if (views.header) views.header->setFrame(headerRectInView(section));
    }
    // Above the cells: the footers, then the headers, so a held header covers the rows and
    // the footer passing under it.
    size_t index = visibleCells_.size();
    for (const auto& [section, views] : sectionViews_) {
        if (views.footer) insertSubview(views.footer, index++);
    }
    for (const auto& [section, views] : sectionViews_) {
        if (views.header) insertSubview(views.header, index++);
    }
}

// Example: sections end at 300 and rowHeight_ is 44: half-point lines at 343.5, 387.5 and so on,
// down past the bottom of rect. Lines above rect are skipped.
void TableView::drawRect(GraphicsContext& context, const Rect& rect) {
    // The lines of the empty rows below the last one (plain tables without a footer view).
    if (style_ != TableViewStyle::Plain || separatorStyle_ != TableViewCellSeparatorStyle::SingleLine ||
        tableFooterView_ || rowHeight_ <= 0)
        return;
    context.setFillColor(separatorColor_);
    const double hairline = 0.5;
    const double width = std::max(0.0, rect.width() - separatorInset_.left - separatorInset_.right);
    for (double y = layout_.sectionsBottom() + rowHeight_; y - hairline < rect.maxY(); y += rowHeight_) {
        if (y < rect.minY()) continue;
        context.fillRect({separatorInset_.left, y - hairline, width, hairline});
    }
}

// A new offset changes which rows are in view and where the empty-row lines fall.
void TableView::contentOffsetDidChange() {
    setNeedsLayout();
    setNeedsDisplay();
}

// --- Rows in view ---

std::shared_ptr<TableViewCell> TableView::shownCell(const IndexPath& path) const {
    // No layout happens here: it gives only the cells placed by the last layout.
    const auto found = visibleCells_.find(path);
    return found == visibleCells_.end() ? nullptr : found->second;
}

std::shared_ptr<TableViewCell> TableView::cellForRowAtIndexPath(const IndexPath& path) {
    // Lays out first, so the answer matches the present bounds; a row out of view gives null.
    layoutIfNeeded();
    return shownCell(path);
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell& cell) {
    layoutIfNeeded();
    for (const auto& [path, shown] : visibleCells_) {
        if (shown.get() == &cell) return path;
    }
    return std::nullopt;
}

std::optional<IndexPath> TableView::indexPathForRowAtPoint(Point point) {
    layoutIfNeeded();
    // A point outside the table's width gives no row. The y is matched against the layout, so rows
    // out of view count too.
    if (point.x < 0 || point.x >= bounds().width()) return std::nullopt;
    return layout_.rowAt(point.y);
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() {
    layoutIfNeeded();
    std::vector<IndexPath> paths;
    for (const auto& [path, cell] : visibleCells_) paths.push_back(path);
    return paths;
}

std::vector<std::shared_ptr<TableViewCell>> TableView::visibleCells() {
    layoutIfNeeded();
    std::vector<std::shared_ptr<TableViewCell>> cells;
    for (const auto& [path, cell] : visibleCells_) cells.push_back(cell);
    return cells;
}

std::shared_ptr<View> TableView::headerViewForSection(int64_t section) {
    layoutIfNeeded();
    const auto found = sectionViews_.find(section);
    return found == sectionViews_.end() ? nullptr : found->second.header;
}

std::shared_ptr<View> TableView::footerViewForSection(int64_t section) {
    layoutIfNeeded();
    const auto found = sectionViews_.find(section);
    return found == sectionViews_.end() ? nullptr : found->second.footer;
}

// --- Geometry ---

Rect TableView::rectForRowAtIndexPath(const IndexPath& path) {
    layoutIfNeeded();
    // A path out of range gives an empty rect, as do the section queries below.
    if (!layout_.contains(path)) return {};
    return {0, layout_.rowTop(path), bounds().width(), layout_.rowHeight(path)};
}

Rect TableView::rectForSection(int64_t section) {
    layoutIfNeeded();
    if (section < 0 || section >= layout_.sectionCount()) return {};
    const auto& s = layout_.sections[size_t(section)];
    return {0, s.top, bounds().width(), s.bottom() - s.top};
}

Rect TableView::rectForHeaderInSection(int64_t section) {
    layoutIfNeeded();
    if (section < 0 || section >= layout_.sectionCount()) return {};
    const auto& s = layout_.sections[size_t(section)];
    return {0, s.top, bounds().width(), s.headerHeight};
}

Rect TableView::rectForFooterInSection(int64_t section) {
    layoutIfNeeded();
    if (section < 0 || section >= layout_.sectionCount()) return {};
    const auto& s = layout_.sections[size_t(section)];
    return {0, s.footerTop(), bounds().width(), s.footerHeight};
}

void TableView::scrollToRowAtIndexPath(const IndexPath& path, TableViewScrollPosition position,
                                       bool animated) {
    layoutIfNeeded();
    if (!layout_.contains(path)) return;
    const Rect row = rectForRowAtIndexPath(path);
    const Rect visible = bounds();
    const EdgeInsets inset = contentInset();
    const double viewHeight = visible.height() - inset.top - inset.bottom;
    // With None, the table scrolls only when the row is not wholly inside the inset view: it goes
    // to Top if the row sticks out above, to Bottom if it sticks out below, and otherwise stays.
    if (position == TableViewScrollPosition::None) {
        if (row.minY() < visible.minY() + inset.top) {
            position = TableViewScrollPosition::Top;
        } else if (row.maxY() > visible.maxY() - inset.bottom) {
            position = TableViewScrollPosition::Bottom;
        } else {
            return;
        }
    }
    double y = visible.minY();
    switch (position) {
        case TableViewScrollPosition::Top:
            y = row.minY() - inset.top;
            break;
        case TableViewScrollPosition::Middle:
            // Example: height 500, inset top 64 and bottom 0, row 1000 to 1044. Top gives 936.
            // Middle gives 1022 - 436 / 2 - 64 = 740, which centres the row in the area between
            // the insets.
            y = row.midY() - viewHeight / 2 - inset.top;
            break;
        case TableViewScrollPosition::Bottom:
            // Puts the row's bottom at the view's bottom, just above the bottom inset.
            y = row.maxY() - visible.height() + inset.bottom;
            break;
        case TableViewScrollPosition::None:
            break;
    }
    // Clamped, so a row near either end scrolls only as far as the content allows.
    y = std::clamp(y, minimumContentOffset().y, maximumContentOffset().y);
    setContentOffset({contentOffset().x, y}, animated);
}

// --- Selection ---

void TableView::recordSelectionAnimation(const std::string& name, const IndexPath& path) {
    AnimationRecord record;
    record.name = name;
    record.duration = kSelectionAnimationDuration;
    // A row out of view is recorded with no views.
    if (const auto cell = shownCell(path)) record.views.push_back(cell);
    AnimationLog::shared().record(std::move(record));
}

void TableView::selectRowAtIndexPath(std::optional<IndexPath> path, bool animated,
                                     TableViewScrollPosition position) {
    // A null path clears the present selection.
    if (!path) {
        if (selected_) deselectRowAtIndexPath(*selected_, animated);
        return;
    }
    // Reads stale data first, so a new path can be checked. An invalid path is ignored and the old
    // selection stays. The delegate is not told.
    ensureData();
    if (!layout_.contains(*path)) return;
    if (selected_ && *selected_ != *path) deselectRowAtIndexPath(*selected_, animated);
    selected_ = path;
    if (const auto cell = shownCell(*path)) cell->setSelected(true, animated);
    if (animated) recordSelectionAnimation("selectRow", *path);
    if (position != TableViewScrollPosition::None) scrollToRowAtIndexPath(*path, position, animated);
}

void TableView::deselectRowAtIndexPath(const IndexPath& path, bool animated) {
    // Only the selected path can be deselected; any other path does nothing.
    if (selected_ != path) return;
    selected_.reset();
    if (const auto cell = shownCell(path)) cell->setSelected(false, animated);
    if (animated) recordSelectionAnimation("deselectRow", path);
}

// The delegate hears didDeselect for the old row and then didSelect. Tapping the selected row
// again sends didSelect once more, with no deselect. keepAlive covers a delegate that drops the
// table.
void TableView::selectFromUser(const IndexPath& path) {
    const auto keepAlive = sharedSelf<TableView>();
    const auto d = tableDelegate();
    if (selected_ && *selected_ != path) {
        const IndexPath old = *selected_;
        deselectRowAtIndexPath(old, false);
        if (d) d->didDeselectRowAtIndexPath(*this, old);
    }
    selected_ = path;
    if (const auto cell = shownCell(path)) cell->setSelected(true);
    if (d) d->didSelectRowAtIndexPath(*this, path);
}

// --- Touches: a tap on a row selects it ---

namespace {

// A finger that travels further than this from where it went down is dragging, not tapping:
// the row it pressed is let go and not selected, whichever way it moved (a sideways drag
// across a table that only scrolls up and down never opens a row).
bool movedBeyondTap(Point start, const Touch& touch) {
    const Point p = touch.windowLocation();
    return std::hypot(p.x - start.x, p.y - start.y) > ScrollView::kDragThreshold;
}

}  // namespace

std::shared_ptr<TableViewCell> TableView::cellUnderTouch(const Touch& touch) const {
    // Climbs from the touched view to the table's direct subview. Only a cell shown now counts, so
    // a touch on a section view, the header or another subview gives null.
    for (auto v = touch.view(); v; v = v->superview()) {
        if (v->superview().get() != this) continue;
        auto cell = std::dynamic_pointer_cast<TableViewCell>(v);
        if (!cell) return nullptr;
        for (const auto& [path, shown] : visibleCells_) {
            if (shown == cell) return cell;
        }
        return nullptr;
    }
    return nullptr;
}

void TableView::unhighlightPressed() {
    if (const auto cell = pressed_.lock()) cell->setHighlighted(false);
    pressed_.reset();
}

void TableView::dragDidBegin() {
    unhighlightPressed();
}

void TableView::touchesBegan(const Touches& touches) {
    unhighlightPressed();
    // With no touch, selection off, or no cell under the touch, the scroll view gets the touch. A
    // press on a cell is kept by the table instead.
    const auto cell = touches.empty() || !allowsSelection_ ? nullptr : cellUnderTouch(touches.front());
    if (!cell) {
        ScrollView::touchesBegan(touches);
        return;
    }
    pressed_ = cell;
    pressStart_ = touches.front().windowLocation();
    cell->setHighlighted(true);
}

void TableView::touchesMoved(const Touches& touches) {
    if (pressed_.expired()) {
        ScrollView::touchesMoved(touches);
        return;
    }
    // A drag past the threshold lets go of the press; moves after that go to the scroll view.
    if (!touches.empty() && movedBeyondTap(pressStart_, touches.front())) unhighlightPressed();
}

void TableView::touchesEnded(const Touches& touches) {
    const auto cell = pressed_.lock();
    if (!cell) {
        ScrollView::touchesEnded(touches);
        return;
    }
    unhighlightPressed();
    // A row is selected only if it is still pressed, the finger has not dragged away, and it lifts
    // inside the cell's bounds.
    if (touches.empty() || movedBeyondTap(pressStart_, touches.front()) ||
        !cell->bounds().contains(touches.front().locationInView(cell.get())))
        return;
    for (const auto& [path, shown] : visibleCells_) {
        if (shown == cell) {
            // The path is copied and the loop ends straight after, so nothing from visibleCells_
            // is used once delegate callbacks that may change it have run.
            const IndexPath tapped = path;
            selectFromUser(tapped);
            return;
        }
    }
}

void TableView::touchesCancelled(const Touches& touches) {
    if (pressed_.expired()) {
        ScrollView::touchesCancelled(touches);
        return;
    }
    // A cancelled press only lets go of the row and selects nothing.
    unhighlightPressed();
}

}  // namespace platform

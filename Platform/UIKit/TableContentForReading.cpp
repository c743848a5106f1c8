#include "Platform/UIKit/TableContentForReading.h"

#include <set>

#include "Platform/UIKit/TableView.h"

namespace platform {

TableContentForReading::TableContentForReading(TableView& table)
    : root_(std::make_shared<View>()), copy_(std::make_shared<View>()) {
    table.layoutIfNeeded();
    // The copy stands where the table stands in the window, at its offset, so that a view in it
    // converts to the window as one in the table would. It clips nothing: what the table and
    // the views around it let show is the reader's to judge.
    copy_->setFrame(table.convertRectToView(table.bounds(), nullptr));
    copy_->setBounds(table.bounds());
    root_->addSubview(copy_);

    table.makingForReading_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{table.makingForReading_};

    const detail::TableLayout& layout = table.layout_;
    const double width = table.bounds().width();
    const bool separators = table.separatorStyle_ == TableViewCellSeparatorStyle::SingleLine;
    std::set<const View*> tables;  // the table's own cells and section views
    const auto source = table.dataSource();

    for (int64_t section = 0; section < layout.sectionCount(); ++section) {
        for (int64_t row = 0; row < layout.rowCount(section); ++row) {
            const IndexPath path{section, row};
            if (auto shown = table.shownCell(path)) {
                tables.insert(shown.get());
                parts_.push_back({std::move(shown), true, Stands::AtItsPlace});
                continue;
            }
            auto cell = source ? source->cellForRowAtIndexPath(table, path) : nullptr;
            if (!cell || cell->superview()) continue;
            // At the layout's own place and height (an estimate for a row not yet seen), as the
            // rows it is read among stand: a height read afresh could overlap the next row.
            cell->setTableSeparator(separators, table.separatorColor_, table.separatorInset_);
            cell->setSelected(table.selected_ == path);
            addMade(std::move(cell), {0, layout.rowTop(path), width, layout.rowHeight(path)});
        }
    }
    // Then the footers and the headers, which the table puts over the rows.
    for (const bool header : {false, true}) {
        for (int64_t section = 0; section < layout.sectionCount(); ++section) {
            const auto& s = layout.sections[size_t(section)];
            const Rect place = header ? Rect{0, s.top, width, s.headerHeight}
                                      : Rect{0, s.footerTop(), width, s.footerHeight};
            if (place.height() <= 0) continue;
            if (const auto built = table.sectionViews_.find(section); built != table.sectionViews_.end()) {
                const auto& shown = header ? built->second.header : built->second.footer;
                if (!shown) continue;
                tables.insert(shown.get());
                const bool atItsPlace = shown->frame() == place;
                parts_.push_back({shown, true, atItsPlace ? Stands::AtItsPlace : Stands::HeldInView});
                if (atItsPlace) continue;
            }
            auto view = table.sectionViewForReading(section, header);
            if (view && !view->superview()) addMade(std::move(view), place);
        }
    }
    for (const auto& view : table.subviews()) {
        if (tables.count(view.get())) continue;
        const bool placed = view == table.tableHeaderView() || view == table.tableFooterView();
        parts_.push_back({view, true, placed ? Stands::AtItsPlace : Stands::OnItsOwn});
    }
    root_->layoutIfNeeded();
}

TableContentForReading::~TableContentForReading() {
    for (auto it = made_.rbegin(); it != made_.rend(); ++it) {
        it->view->removeFromSuperview();
        it->view->setFrame(it->frame);
    }
}

void TableContentForReading::addMade(std::shared_ptr<View> view, const Rect& frame) {
    made_.push_back({view, view->frame()});
    view->setFrame(frame);
    copy_->addSubview(view);
    parts_.push_back({std::move(view), false, Stands::AtItsPlace});
}

}  // namespace platform

#pragma once

#include <memory>
#include <vector>

#include "Platform/UIKit/Geometry.h"

namespace platform {

class TableView;
class View;

// A table's whole content as a user reads it once each part is scrolled into view, for the
// checks of what a user reads (readingFaultsOnScreen).
//
// A table builds only the rows in view. This gives, in the order the table draws them, a view
// for every row (its cell) and every section header and footer, then the table's other views:
// the one the table shows where it stands at its place in the content, and otherwise one made
// for the reading by the data source and the delegate, as for display (a row or section out of
// view; a header held at the top of the view while its section passes under it is also made
// again at its section's top). The made views stand in a copy of the table's geometry outside
// the window: their frames converted to the window give where they would stand at the present
// offset, off the screen for most.
//
// The screen is left exactly as it was. Scrolling the table through would not leave it so: the
// delegate would hear it scroll, a load-more control at the end would ask for the next page,
// and the cells in view would be recycled and handed out again. Here the offset never moves,
// nothing is added to the table, its reuse pool is not touched (a dequeue while the views are
// made gives only the registered factory's new cell, or none), and the delegate is not told of
// the made cells as displayed. A view the data source keeps and hands out again is lent: when
// the reading ends it is taken out of the copy and its frame set back. A cell or view that is
// in a view tree already (shown for another row) is not moved: that part is left out.
class TableContentForReading {
public:
    // How a part stands in the content.
    enum class Stands {
        // Where it reads once scrolled into view: a row's cell, a section view at its section,
        // the table's header and footer views.
        AtItsPlace,
        // A header held at the top of the view while its section passes under it: read where it
        // shows now only (a copy made at its place stands for it).
        HeldInView,
        // Another view put in the table itself (by its screen, or a refresh control): it may
        // keep its place in view as the rows pass under it (a band at the status bar), so it
        // moves on its own, neither with the rows nor over them.
        OnItsOwn,
    };

    struct Part {
        std::shared_ptr<View> view;
        // The table shows it now; else it was made for the reading.
        bool shownNow = true;
        Stands stands = Stands::AtItsPlace;
    };

    explicit TableContentForReading(TableView& table);
    ~TableContentForReading();
    TableContentForReading(const TableContentForReading&) = delete;
    TableContentForReading& operator=(const TableContentForReading&) = delete;

    const std::vector<Part>& parts() const { return parts_; }

private:
    void addMade(std::shared_ptr<View> view, const Rect& frame);

    std::shared_ptr<View> root_;
    std::shared_ptr<View> copy_;
    std::vector<Part> parts_;
    struct Lent {
        std::shared_ptr<View> view;
        Rect frame;
    };
    std::vector<Lent> made_;
};

}  // namespace platform

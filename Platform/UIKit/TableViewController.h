#pragma once

#include <memory>

#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/ViewController.h"

namespace platform {

// A screen whose view is a table view filling it, with the screen as the table's data source
// and delegate: subclasses override the TableViewDataSource / TableViewDelegate members.
class TableViewController : public ViewController, public TableViewDataSource, public TableViewDelegate {
public:
    explicit TableViewController(TableViewStyle style = TableViewStyle::Plain);

    // The view, loaded first when needed.
    std::shared_ptr<TableView> tableView();
    // Takes a table (a storyboard's or the screen's own) as the view.
    void setTableView(std::shared_ptr<TableView> table);
    TableViewStyle tableViewStyle() const { return style_; }

    // Each appearance clears the selected row unless told not to.
    bool clearsSelectionOnViewWillAppear() const { return clearsSelection_; }
    void setClearsSelectionOnViewWillAppear(bool clears) { clearsSelection_ = clears; }

    void loadView() override;
    // Subclasses that override it call it too, for the selection clearing.
    void viewWillAppear(bool animated) override;

private:
    TableViewStyle style_;
    bool clearsSelection_ = true;
};

}  // namespace platform

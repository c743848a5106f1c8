#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Platform/UIKit/TableViewController.h"

// What the claim's two information pages share: a grouped static table of four sections, one
// cell each, built when the page loads, on the grouped-table background. A page builds its
// cells and says how tall each row is.
class ClaimInfoPageController : public platform::TableViewController {
public:
    static constexpr int64_t kSections = 4;
    // The tag of the view in the last section that holds the attachment pictures.
    static constexpr int64_t kAttachmentsTag = 3301;

    void viewDidLoad() override;

    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;
    std::optional<double> heightForFooterInSection(platform::TableView& tableView, int64_t section) override;
    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;

protected:
    ClaimInfoPageController();

    // Fills `cells_`.
    virtual void buildCells() = 0;
    // The height of the row of `section` (0 to 3).
    virtual double rowHeight(int64_t section) const = 0;

    std::shared_ptr<platform::TableViewCell> cells_[kSections];
};

#pragma once

#include <memory>
#include <string>

#include "Classes/model/HomeListModel.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/TableViewCell.h"
#include "Platform/UIKit/View.h"

// One product floor of the home page: the floor's title over a thin divider, the product's
// image and name on the left, the yield rate with its "%" and caption in the middle, the term
// with its unit (or 活期 for a demand product) on the right, and the floor's description as a
// small tag at the top right. Distances grow with the screen (homeLayoutScale()).
//
//   auto cell = HomeListCell::listCellWithTableView(tableView);
//   cell->setData(floor, description);
class HomeListCell : public platform::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "Reuse";

    HomeListCell(platform::TableViewCellStyle style, const std::string& reuseIdentifier);

    // A free cell of the table, or a new one.
    static std::shared_ptr<HomeListCell> listCellWithTableView(platform::TableView& tableView);

    // Fills every view from the floor and its description, then lays the cell out. Every text,
    // font, colour, image and visibility is set again, so a reused cell shows only this floor.
    void setData(const DataModel& model, const std::string& String);
    // Places the views in the content view.
    void setFRame();

    void layoutSubviews() override;

    std::shared_ptr<platform::Label> title;
    std::shared_ptr<platform::View> lineView;
    std::shared_ptr<platform::ImageView> shopView;
    std::shared_ptr<platform::Label> shopName;
    std::shared_ptr<platform::Label> earningsLable;
    std::shared_ptr<platform::Label> earningsName;
    std::shared_ptr<platform::Label> expiresLable;
    std::shared_ptr<platform::Label> monthLable;
    std::shared_ptr<platform::Label> percent;
    std::shared_ptr<platform::Label> term;
    std::shared_ptr<platform::Button> imgLable;
    std::shared_ptr<platform::ImageView> imgRight;
    std::shared_ptr<platform::ImageView> imgLeft;
    std::shared_ptr<platform::Label> huoqiLable;
};

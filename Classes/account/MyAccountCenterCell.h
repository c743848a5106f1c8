#pragma once

#include <memory>
#include <string>

#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableViewCell.h"

// A row of the account centre menu: an icon, a title and a grey, right-aligned description,
// laid out in code.
class MyAccountCenterCell : public platform::TableViewCell {
public:
    explicit MyAccountCenterCell(std::string reuseIdentifier);

    const std::shared_ptr<platform::ImageView>& iconImg() const { return iconImg_; }
    const std::shared_ptr<platform::Label>& titleLB() const { return titleLB_; }
    const std::shared_ptr<platform::Label>& desLB() const { return desLB_; }

private:
    std::shared_ptr<platform::ImageView> iconImg_;
    std::shared_ptr<platform::Label> titleLB_;
    std::shared_ptr<platform::Label> desLB_;
};

#pragma once

#include <memory>
#include <string>

#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableViewCell.h"

// An activity's card in the activity centre: its banner picture with its name below.
class ActiveCell : public platform::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "ActiveCell";
    static constexpr double kRowHeight = 193;

    ActiveCell();

    // The name and the picture's address (empty: no picture, also on a reused card).
    void setActivity(const std::string& name, const std::string& pictureUrl);

    const std::shared_ptr<platform::ImageView>& logoView() const { return logoView_; }
    const std::shared_ptr<platform::Label>& titleLB() const { return titleLB_; }

private:
    std::shared_ptr<platform::ImageView> logoView_;
    std::shared_ptr<platform::Label> titleLB_;
};

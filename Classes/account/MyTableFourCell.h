#pragma once

#include <memory>
#include <string>

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableViewCell.h"

// The 我的 tab's services row (110 points): the charity section's banner (鲸公益) and, below
// it, a white band with a telephone icon and the configured hotline in its spaced display form.
// It shows no account data; the icon and the number take no taps, so the band's button gets
// them.
class MyTableFourCell : public platform::TableViewCell {
public:
    explicit MyTableFourCell(const std::string& reuseIdentifier);

    const std::shared_ptr<platform::Button>& charityButton() const { return taobaoBtn; }
    const std::shared_ptr<platform::Button>& hotlineButton() const { return phoneBtn; }

private:
    void setFRame();

    std::shared_ptr<platform::Button> taobaoBtn;
    std::shared_ptr<platform::Button> phoneBtn;
    std::shared_ptr<platform::ImageView> phoneImg;
    std::shared_ptr<platform::Label> phoneLB;
};

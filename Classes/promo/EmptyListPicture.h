#pragma once

#include <memory>
#include <string>

#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/TableView.h"

// The picture a promotion list shows while it has no rows ("wujilu", 200 x 148 points,
// centred in the screen): made the first time it is needed and moved in and out of the table.
class EmptyListPicture {
public:
    static constexpr const char* kImage = "wujilu";

    // Puts the picture on `table` while `empty`, and takes it away otherwise.
    void update(platform::TableView& table, bool empty);

private:
    std::shared_ptr<platform::ImageView> grayCatImgV;
};

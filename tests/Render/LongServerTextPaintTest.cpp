// A home floor with a server's product name and tag far longer than designed, in the app's own
// font: each ends in "…" in its own room and no two texts of the floor meet.
#include <gtest/gtest.h>

#include "Classes/home/HomeListCell.h"
#include "Platform/UIKit/ReadingCheck.h"
#include "RenderTestSupport.h"

namespace {

using render::testing::RenderScope;

TEST(LongServerTextPaintTest, AHomeFloorsLongNameAndTagEndInAnEllipsisInTheAppsFont) {
    RenderScope scope;
    DataModel floor;
    floor.floorName = "新手专享";
    floor.productName = "鲸选稳健·十二个月第二零二六一二期";
    floor.yieldRateCN = "8.5";
    floor.duration = 12;
    floor.durationUnit = 2;
    floor.floorType = 1;
    std::string tag;
    for (int i = 0; i < 6; ++i) tag += "新手专享限购一次加息";
    const auto cell = std::make_shared<HomeListCell>(platform::TableViewCellStyle::Default, "Reuse");
    cell->setFrame({0, 100, 375, 140});
    cell->setData(floor, tag);
    scope.window->addSubview(cell);
    scope.window->layoutAndDisplayIfNeeded();
    scope.paint();

    EXPECT_TRUE(cell->shopName->textLayout().lines.front().ends_with("…"));
    EXPECT_TRUE(cell->imgLable->titleLabel()->textLayout().lines.front().ends_with("…"));
    for (const auto& fault : platform::readingFaultsOnScreen(*scope.window)) {
        const bool cut = fault.message.find("is cut to its label's width") != std::string::npos;
        EXPECT_TRUE(cut && (fault.text == floor.productName || fault.text == tag)) << fault.message;
    }
}

}  // namespace

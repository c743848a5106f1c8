/*
 * Tests the home floor cell's content and layout: the term or the demand mark chosen from duration
 * and unit, the rate with its percent sign, the description tag with its end caps, the product
 * picture by floor type, and distances that scale with screen width. Each test opens a
 * PlatformTestScope, makes a DataModel with floor(), and gets a cell 140 points high, as wide as
 * the main screen, filled and laid out through filledCell before its frames are read.
 */
#include "Classes/home/HomeListCell.h"

#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/Screen.h"

using platform::testing::PlatformTestScope;

namespace {

// Only duration, unit and floor type vary; the remaining fields are fixed so checks on them hold
// in every test.
DataModel floor(int64_t duration, int64_t durationUnit, int64_t floorType = 1) {
    DataModel model;
    model.floorName = "新手专享";
    model.productName = "招财鲸·新手体验";
    model.yieldRateCN = "8.5";
    model.duration = duration;
    model.durationUnit = durationUnit;
    model.floorType = floorType;
    model.iconUrl = "https://img.example/floor.png";
    return model;
}

std::shared_ptr<HomeListCell> filledCell(const DataModel& model, const std::string& description) {
    auto cell = std::make_shared<HomeListCell>(platform::TableViewCellStyle::Default, "Reuse");
    // The width is read from the main screen, so a test that resizes the screen does so before
    // calling this.
    cell->setFrame({0, 0, platform::Screen::main().bounds().width(), 140});
    cell->setData(model, description);
    // Layout runs here so the frames read by the tests are already computed.
    cell->layoutIfNeeded();
    return cell;
}

// Only the hidden flag counts; a view with zero size or alpha still shows by this test.
bool shows(const platform::View& view) {
    return !view.isHidden();
}

}  // namespace

TEST(HomeListCellTest, TermNumberAndUnitOrTheDemandMark) {
    struct Case {
        int64_t duration, unit;
        bool demand;
        std::string number, unitText;
    };
    // Unit 1 gives 天 while units 2 and 0 give 个月; a duration of -1 shows the demand mark instead
    // of any term.
    const Case cases[] = {
        {12, 2, false, "12", "个月"}, {12, 1, false, "12", "天"}, {12, 0, false, "12", "个月"},
        {30, 1, false, "30", "天"},   {-1, 1, true, "", ""},
    };
    for (const Case& c : cases) {
        PlatformTestScope scope;
        const auto cell = filledCell(floor(c.duration, c.unit), "");
        SCOPED_TRACE(std::to_string(c.duration) + " / " + std::to_string(c.unit));
        EXPECT_EQ(shows(*cell->huoqiLable), c.demand);
        EXPECT_EQ(shows(*cell->term), !c.demand);
        EXPECT_EQ(shows(*cell->expiresLable), !c.demand);
        EXPECT_EQ(shows(*cell->monthLable), !c.demand);
        if (c.demand) {
            EXPECT_EQ(cell->huoqiLable->text(), "活期");
            EXPECT_EQ(cell->huoqiLable->textColor(),
                      platform::Color::rgba(253 / 255.0, 140 / 255.0, 19 / 155.0));
        } else {
            EXPECT_EQ(cell->expiresLable->text(), c.number);
            EXPECT_EQ(cell->monthLable->text(), c.unitText);
            EXPECT_EQ(cell->term->text(), "期限");
            // The number stands 1 point left of its unit, the unit 20 × s from the right edge.
            EXPECT_DOUBLE_EQ(cell->expiresLable->frame().maxX(), cell->monthLable->frame().minX() - 1);
            // On the default 375-wide screen that is 375 − 23.4375 = 351.5625.
            EXPECT_DOUBLE_EQ(cell->monthLable->frame().maxX(), 375 - 20 * 375.0 / 320);
        }
    }
}

TEST(HomeListCellTest, TitleNameAndTheRateInLargeOrangeDigitsWithASmallPercentSign) {
    PlatformTestScope scope;
    const auto cell = filledCell(floor(6, 2), "");
    EXPECT_EQ(cell->title->text(), "新手专享");
    EXPECT_EQ(cell->shopName->text(), "招财鲸·新手体验");
    // Wider than its picture, the name stays whole inside the cell instead of under its left edge.
    EXPECT_GE(cell->shopName->frame().minX(), 8);
    EXPECT_GE(cell->shopName->frame().width(), cell->shopName->sizeThatFits({}).width);
    EXPECT_EQ(cell->earningsLable->text(), "8.5") << "shown as it comes, no % added";
    EXPECT_EQ(cell->earningsLable->font(), platform::Font::named("Helvetica", 33));
    EXPECT_EQ(cell->earningsLable->textColor(), platform::Color::rgb255(238, 115, 47));
    EXPECT_EQ(cell->percent->text(), "%");
    EXPECT_EQ(cell->percent->font(), platform::Font::systemFont(12));
    // The percent sign's right edge lies 10 points past the rate's.
    EXPECT_DOUBLE_EQ(cell->percent->frame().maxX(), cell->earningsLable->frame().maxX() + 10);
    EXPECT_DOUBLE_EQ(cell->earningsLable->frame().midX(), 375.0 / 2) << "the rate is centred";
    EXPECT_EQ(cell->earningsName->text(), "年化收益率");
    EXPECT_EQ(cell->lineView->backgroundColor(), platform::Color::rgb255(242, 242, 242));
}

TEST(HomeListCellTest, TheDescriptionShowsAsATagBetweenItsEndCaps) {
    PlatformTestScope scope;
    const auto tagged = filledCell(floor(6, 2), "新手专享");
    EXPECT_TRUE(shows(*tagged->imgLable));
    EXPECT_EQ(tagged->imgLable->currentTitle(), "新手专享");
    EXPECT_EQ(tagged->imgLable->currentTitleColor(), platform::Color::rgb255(250, 118, 104));
    EXPECT_EQ(tagged->imgLable->currentBackgroundImage(), platform::Image::named("biaoqian_center"));
    EXPECT_EQ(tagged->imgLeft->image(), platform::Image::named("biaoqian_left"));
    EXPECT_EQ(tagged->imgRight->image(), platform::Image::named("biaoqian_right"));
    // The left cap overlaps the tag by 1 point, while the right cap starts exactly at the tag's
    // right edge and is centred on it vertically.
    EXPECT_DOUBLE_EQ(tagged->imgLeft->frame().maxX(), tagged->imgLable->frame().minX() + 1);
    EXPECT_DOUBLE_EQ(tagged->imgRight->frame().minX(), tagged->imgLable->frame().maxX());
    EXPECT_DOUBLE_EQ(tagged->imgRight->frame().midY(), tagged->imgLable->frame().midY());

    // The same cell reused for a floor without a description hides the tag and its caps.
    tagged->setData(floor(6, 2), "");
    EXPECT_FALSE(shows(*tagged->imgLable));
    EXPECT_FALSE(shows(*tagged->imgLeft));
    EXPECT_FALSE(shows(*tagged->imgRight));
}

TEST(HomeListCellTest, ProductImagePlaceholderByFloorTypeAndNoStaleImageForOtherTypes) {
    PlatformTestScope scope;
    // Floor types 1, 2 and 3 each have their own placeholder picture.
    const std::pair<int64_t, const char*> placeholders[] = {{1, "zhaocj"}, {2, "yitongj"}, {3, "jingjb"}};
    auto cell = filledCell(floor(6, 2, 1), "");
    for (const auto& [type, name] : placeholders) {
        // The placeholder becomes the image while imageUrl keeps the model's remote address.
        cell->setData(floor(6, 2, type), "");
        EXPECT_EQ(cell->shopView->image(), platform::Image::named(name)) << type;
        EXPECT_EQ(cell->shopView->imageUrl(), "https://img.example/floor.png");
    }
    // A reused cell never keeps the picture of the floor it showed before.
    cell->setData(floor(6, 2, 7), "");
    EXPECT_TRUE(cell->shopView->image().isNull());
    EXPECT_EQ(cell->shopView->imageUrl(), "");
}

TEST(HomeListCellTest, DistancesGrowWithTheScreen) {
    const std::pair<platform::Size, double> screens[] = {
        {{320, 568}, 1.0}, {{375, 667}, 1.171875}, {{414, 736}, 414.0 / 320}};
    for (const auto& [size, s] : screens) {
        PlatformTestScope scope;
        scope.screen().setSize(size);
        const auto cell = filledCell(floor(6, 2), "标签");
        SCOPED_TRACE(size.width);
        EXPECT_DOUBLE_EQ(cell->title->frame().minX(), 15 * s);
        EXPECT_DOUBLE_EQ(cell->title->frame().minY(), 10 * s);
        EXPECT_EQ(cell->lineView->frame(), (platform::Rect{0, 36 * s, size.width, 1}));
        // The line sits 36 × s down and the picture 15 × s below it at a fixed 40 by 40; at 375
        // wide that is 42.1875 and 59.765625.
        EXPECT_EQ(cell->shopView->frame(), (platform::Rect{20 * s, 36 * s + 15 * s, 40, 40}));
        EXPECT_DOUBLE_EQ(cell->earningsLable->frame().minY(), 36 * s + 18 * s);
        // The name's bottom sits 15 × s above the bottom of the 140-high cell.
        EXPECT_DOUBLE_EQ(cell->shopName->frame().maxY(), 140 - 15 * s);
        EXPECT_DOUBLE_EQ(cell->imgLable->frame().maxX(), size.width - 12 * s);
        EXPECT_DOUBLE_EQ(cell->imgLable->frame().minY(), 15 * s);
    }
}

/*
 * Checks the home page's header and footer bands on several screens: the header's height per
 * device, the footer badges placed by the layout scale, badges passing touches to the band, and
 * six captions centred under the badges. Each case opens its own PlatformTestScope and sets the
 * screen before building a view, since the frames checked follow that screen.
 */
#include <gtest/gtest.h>

#include "Classes/home/HomeFooterView.h"
#include "Classes/home/HomeHeaderView.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/Screen.h"

using platform::testing::PlatformTestScope;

TEST(HomeHeaderFooterTest, TheHeaderBandIsAsHighAsTheCarouselPlusTheEntryButtons) {
    struct Case {
        std::shared_ptr<platform::Screen> screen;
        double height;
    };
    // The first two devices share a width of 320 and both expect 237, though their screen heights
    // differ.
    const Case cases[] = {{platform::Screen::iPhone4(), 237},
                          {platform::Screen::iPhone5(), 237},
                          {platform::Screen::iPhone6(), 262},
                          {platform::Screen::iPhone6Plus(), 277}};
    for (const Case& c : cases) {
        PlatformTestScope scope;
        scope.screen().setSize(c.screen->bounds().size);
        // The scale is copied as well as the size, so each case matches its device fully.
        scope.screen().setScale(c.screen->scale());
        const auto header = HomeHeaderView::headerView();
        EXPECT_EQ(header->frame(), (platform::Rect{0, 0, c.screen->bounds().width(), c.height}))
            << c.screen->bounds().height();
        EXPECT_EQ(header->backgroundColor(), platform::Color::rgb255(242, 242, 242));
    }
}

TEST(HomeHeaderFooterTest, TheFooterBadgesSitByTheLayoutScaleAndTakeNoTouches) {
    // s is the width over 320: 1 on the narrow screen, 375 / 320 = 1.171875 on the wider one.
    const std::pair<platform::Size, double> screens[] = {{{320, 568}, 1.0}, {{375, 667}, 1.171875}};
    for (const auto& [size, s] : screens) {
        PlatformTestScope scope;
        scope.screen().setSize(size);
        const auto footer = HomeFooterView::footerView();
        footer->layoutIfNeeded();
        SCOPED_TRACE(size.width);
        EXPECT_EQ(footer->frame(), (platform::Rect{0, size.height - 126, size.width, 126}));
        // Offsets from the edges scale by s, but the badge itself stays 50 by 47 on every screen.
        EXPECT_EQ(footer->moneyBt->frame(), (platform::Rect{20 * s, 18 * s, 50, 47}));
        EXPECT_DOUBLE_EQ(footer->safeBt->frame().midX(), size.width / 2);
        EXPECT_DOUBLE_EQ(footer->highEarnBt->frame().maxX(), size.width - 20 * s);
        EXPECT_EQ(footer->moneyBt->currentImage(), platform::Image::named("yiyuan"));
        EXPECT_EQ(footer->safeBt->currentImage(), platform::Image::named("anquan"));
        EXPECT_EQ(footer->highEarnBt->currentImage(), platform::Image::named("gaosy"));
        for (const auto& badge : {footer->moneyBt, footer->safeBt, footer->highEarnBt}) {
            EXPECT_FALSE(badge->isUserInteractionEnabled());
            // A touch on a badge reaches the band (and through it the table), not the badge.
            EXPECT_EQ(footer->hitTest(badge->frame().center()).get(), footer.get());
        }
    }
}

TEST(HomeHeaderFooterTest, EachFooterBadgeHasItsTitleAndSloganCentredUnderIt) {
    PlatformTestScope scope;
    const auto footer = HomeFooterView::footerView();
    footer->layoutIfNeeded();
    std::vector<std::shared_ptr<platform::Label>> labels;
    // Labels are collected in subview order, so the checks below expect three titles followed by
    // three slogans.
    for (const auto& view : footer->subviews()) {
        if (auto label = std::dynamic_pointer_cast<platform::Label>(view)) labels.push_back(label);
    }
    ASSERT_EQ(labels.size(), 6u);
    const std::string texts[] = {"亿元", "安全", "高收益", "天使投资", "互联网理财", "小钱也有大回报"};
    const std::shared_ptr<platform::Button> badges[] = {footer->moneyBt, footer->safeBt, footer->highEarnBt};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(labels[i]->text(), texts[i]);
        // i % 3 pairs each label with a badge: 亿元 and 天使投资 both sit under moneyBt, 安全 and 互联网理财
        // under safeBt.
        EXPECT_DOUBLE_EQ(labels[i]->frame().midX(), badges[i % 3]->frame().midX()) << texts[i];
    }
    // Titles end 25 points below the badge, slogans 15 below the titles, and labels in one row
    // share a top.
    EXPECT_DOUBLE_EQ(labels[0]->frame().maxY(), footer->moneyBt->frame().maxY() + 25);
    EXPECT_DOUBLE_EQ(labels[3]->frame().maxY(), labels[0]->frame().maxY() + 15);
    EXPECT_EQ(labels[1]->frame().minY(), labels[0]->frame().minY());
    EXPECT_EQ(labels[5]->frame().minY(), labels[3]->frame().minY());
    EXPECT_EQ(labels[3]->font(), platform::Font::systemFont(11));
    EXPECT_EQ(labels[3]->textColor(), platform::Color::rgb255(118, 118, 118));
    EXPECT_EQ(labels[0]->font(), platform::Font::systemFont(16));
}

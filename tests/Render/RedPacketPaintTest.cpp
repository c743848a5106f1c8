#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Classes/promo/HongBaoActivityViewController.h"
#include "Classes/promo/HongBaoController.h"
#include "Classes/promo/HongBaoListCell.h"
#include "Classes/promo/PromoRoutes.h"
#include "Classes/shell/MainNavigationController.h"
#include "Platform/Net/FakeHttpClient.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ViewSearch.h"
#include "RenderTestSupport.h"

namespace {

using render::testing::installClientTestConfig;
using render::testing::RenderScope;

// The send-a-red-packet page with a packet to give: its red "查看活动详情" link stands on the
// picture's light foot, where it can be read (3:1 at least, as for large text), not on the
// picture's dark red.
TEST(RedPacketPaintTest, TheRulesLinkCanBeReadOnThePicture) {
    RenderScope scope;
    installClientTestConfig();
    scope.platform.http().respond(
        HongBaoActivityViewController::kRecordPath,
        platform::FakeHttpClient::Answer::ok(R"({"success":1,"msg":{"remainAmount":12.5,"code":"RP1"}})"));
    scope.platform.http().respond(
        HongBaoActivityViewController::kSharePath,
        platform::FakeHttpClient::Answer::ok(
            R"({"success":1,"msg":{"title":"t","desc":"d","targetUrl":"https://m.test/r.htm"}})"));
    auto page = std::make_shared<HongBaoActivityViewController>();
    scope.window->setRootViewController(std::make_shared<MainNavigationController>(page));
    scope.platform.runUntilIdle();

    std::shared_ptr<platform::Button> link;
    for (const auto& view : platform::showingViews(*page->view())) {
        if (auto button = std::dynamic_pointer_cast<platform::Button>(view);
            button && button->currentTitle() == "查看活动详情")
            link = button;
    }
    ASSERT_TRUE(link);
    const QImage image = scope.paint();
    const QRectF frame = RenderScope::frameOf(*link);
    // The ground beside the title, inside the clear button; the title's own red.
    const QColor ground = image.pixelColor(int((frame.left() + 3) * 2), int(frame.center().y() * 2));
    EXPECT_GE(render::testing::contrastRatio(QColor(255, 0, 0), ground), 3.0)
        << "ground " << ground.red() << "," << ground.green() << "," << ground.blue();
}

// A usable packet's red "￥" and amount stand on the card's light stub, where they can be read
// (3:1 at least), not on the card's red; the amount "1.5" shows whole, shrunk into its label.
TEST(RedPacketPaintTest, APacketsRedFigureCanBeReadOnItsCard) {
    RenderScope scope;
    installClientTestConfig();
    scope.platform.http().respond(
        HongBaoController::kListPath,
        platform::FakeHttpClient::Answer::ok(
            R"({"success":1,"msg":{"page":{"totalPage":1},"data":[{"id":1,"amount":"1.5","status":2,)"
            R"("effectiveTime":1793462400000,"expireTime":1814284800000,"description":"单笔投资满1000元可用"}]}})"));
    scope.window->setRootViewController(std::make_shared<MainNavigationController>(makeHongBaoController()));
    scope.platform.runUntilIdle();

    std::shared_ptr<HongBaoListCell> cell;
    for (const auto& view : platform::showingViews(*scope.window)) {
        if (auto found = std::dynamic_pointer_cast<HongBaoListCell>(view)) cell = found;
    }
    ASSERT_TRUE(cell);
    ASSERT_EQ(cell->moneyLB()->text(), "1.5");
    const QImage image = scope.paint();
    for (const auto& label : {cell->yangLB(), cell->moneyLB()}) {
        SCOPED_TRACE(label->text());
        const QRectF frame = RenderScope::frameOf(*label);
        const QColor ground = image.pixelColor(int((frame.left() + 1) * 2), int((frame.top() + 1) * 2));
        const auto ink = render::testing::commonestInk(image, frame, ground);
        ASSERT_TRUE(ink.has_value());
        EXPECT_TRUE(render::testing::reddish(*ink));
        EXPECT_GE(render::testing::contrastRatio(*ink, ground), 3.0)
            << "ground " << ground.red() << "," << ground.green() << "," << ground.blue();
    }
    // The figure's ink in its label (short of where the "￥" beside it may reach).
    const QRectF money = RenderScope::frameOf(*cell->moneyLB()).adjusted(6, 0, 0, 0);
    const auto figure = render::testing::inkBox(image, render::testing::reddish, money);
    ASSERT_TRUE(figure.has_value());
    EXPECT_GT(figure->width(), 30) << "all of 1.5, not its 1";
}

}  // namespace

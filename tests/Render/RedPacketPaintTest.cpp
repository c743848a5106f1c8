#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Classes/promo/HongBaoActivityViewController.h"
#include "Classes/shell/MainNavigationController.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Net/FakeHttpClient.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ViewSearch.h"
#include "RenderTestSupport.h"

namespace {

using render::testing::RenderScope;

// The relative luminance of a colour, as contrast between text and its ground is measured.
double luminance(QColor c) {
    const auto channel = [](double v) {
        v /= 255;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The send-a-red-packet page with a packet to give: its red "查看活动详情" link stands on the
// picture's light foot, where it can be read (3:1 at least, as for large text), not on the
// picture's dark red.
TEST(RedPacketPaintTest, TheRulesLinkCanBeReadOnThePicture) {
    RenderScope scope;
    platform::Config::install(std::make_shared<platform::Config>(
        platform::Config::fromJson(platform::Value{{"apiBaseURL", "https://api.test/app/"},
                                                   {"webSiteURL", "https://www.test/"},
                                                   {"webPagesBaseURL", "https://m.test/"},
                                                   {"signingSalt", "TestSalt0123456789"}})));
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
    EXPECT_GE(contrast(QColor(255, 0, 0), ground), 3.0)
        << "ground " << ground.red() << "," << ground.green() << "," << ground.blue();
}

}  // namespace

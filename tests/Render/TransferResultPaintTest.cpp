// The wealth tool's transfer results: the state's pictogram on the blue header can be made out.
#include <gtest/gtest.h>

#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/wealth/JJBResultViewController.h"
#include "Platform/Net/FakeHttpClient.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/ViewSearch.h"
#include "RenderTestSupport.h"

namespace {

using render::testing::installClientTestConfig;
using render::testing::RenderScope;

// The check of a transfer done or submitted and the cross of a failed one: 3:1 at least against
// the header beside them, as a picture that tells the outcome must be.
TEST(TransferResultPaintTest, TheStateCanBeSeenOnTheHeader) {
    const struct {
        bool in;
        int status;
        const char* image;
    } cases[] = {{true, 1, "duigou"}, {false, 0, "duigou"}, {true, 2, "shibai"}, {false, 2, "shibai"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.in ? "in " : "out ") + std::to_string(each.status));
        RenderScope scope;
        installClientTestConfig();
        scope.platform.defaults().setObject(platform::Value("login-token"), SessionKey::loginToken);
        const platform::Value answer{{"success", 1},
                                     {"msg",
                                      {{"status", each.status},
                                       {"orderAmountCN", "1,000.00"},
                                       {"outAmount", "500.00"},
                                       {"incomeStatus", 0}}}};
        scope.platform.http().respond(
            each.in ? JJBResultViewController::kInPath : JJBResultViewController::kOutPath,
            platform::FakeHttpClient::Answer::ok(answer.dump()));
        auto page = std::make_shared<JJBResultViewController>();
        page->orderId = "9001";
        page->iszhuanru = each.in;
        page->iszhuanchu = !each.in;
        scope.window->setRootViewController(std::make_shared<MainNavigationController>(page));
        scope.platform.runUntilIdle();

        std::shared_ptr<platform::ImageView> state;
        for (const auto& view : platform::showingViews(*scope.window)) {
            if (auto image = std::dynamic_pointer_cast<platform::ImageView>(view);
                image && image->image().name() == each.image)
                state = image;
        }
        ASSERT_TRUE(state);
        const QImage image = scope.paint();
        const QRectF frame = RenderScope::frameOf(*state);
        const QColor ground = image.pixelColor(int((frame.left() - 6) * 2), int(frame.center().y() * 2));
        EXPECT_GT(ground.blue(), ground.red() + 60) << "the header's blue";
        // The header is a gradient: what stays within a few steps of its colour is header.
        const auto ink = render::testing::commonestInk(image, frame, ground, 2, 12);
        ASSERT_TRUE(ink.has_value());
        EXPECT_GE(render::testing::contrastRatio(*ink, ground), 3.0)
            << "ink " << ink->name().toStdString() << " on " << ground.name().toStdString();
    }
}

}  // namespace

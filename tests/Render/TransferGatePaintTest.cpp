#include <gtest/gtest.h>

#include "Classes/wealth/JJBTransferGate.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/ViewSearch.h"
#include "RenderTestSupport.h"

namespace {

using render::testing::RenderScope;

// A page with the wealth tool's transfer buttons in the product and account pages' style.
class GatePage : public platform::ViewController {
public:
    void enterBtnClick() {}
    void outBtnClick() {}
    JJBTransferGate gate{JJBTransferGate::Style::B};
};

// The 转入 and 转出 icons on their orange halves can be made out: 3:1 at least against the
// button they stand on, as a picture that means something must be.
TEST(TransferGatePaintTest, TheIconsCanBeSeenOnTheirButtons) {
    RenderScope scope;
    auto page = std::make_shared<GatePage>();
    scope.window->setRootViewController(page);
    page->gate.creatBtn(*page);
    const QImage image = scope.paint();

    int icons = 0;
    for (const auto& view : platform::showingViews(*scope.window)) {
        const auto icon = std::dynamic_pointer_cast<platform::ImageView>(view);
        if (!icon || (icon->image().name() != "zhuanru" && icon->image().name() != "zhuanchu")) continue;
        SCOPED_TRACE(icon->image().name());
        ++icons;
        const QRectF frame = RenderScope::frameOf(*icon);
        const QColor ground = image.pixelColor(int((frame.left() - 4) * 2), int(frame.center().y() * 2));
        // The button's orange beside the icon.
        EXPECT_EQ(ground.red(), 255);
        EXPECT_NEAR(ground.green(), 128, 2);
        const auto ink = render::testing::commonestInk(image, frame, ground);
        ASSERT_TRUE(ink.has_value());
        EXPECT_GE(render::testing::contrastRatio(*ink, ground), 3.0)
            << "ink " << ink->red() << "," << ink->green() << "," << ink->blue();
    }
    EXPECT_EQ(icons, 2);
}

}  // namespace

// The desktop window paints each frame into the image it showed last, which it marked with the
// window's pixel ratio: the next frame must come out as a fresh one, not scaled once more.
#include <gtest/gtest.h>

#include "Platform/UIKit/Label.h"
#include "tests/Render/RenderTestSupport.h"

namespace {

TEST(FrameReuseTest, AFramePaintedIntoAShownHighDensityImageIsTheSameAsAFreshOne) {
    render::testing::RenderScope scope;
    auto label = std::make_shared<platform::Label>(platform::Rect{20, 100, 300, 40});
    label->setText("聚财鲸·6个月");
    scope.window->addSubview(label);
    const QImage fresh = scope.paint(2);

    QImage shown;
    scope.renderer().renderInto(*scope.window, 2, shown);
    shown.setDevicePixelRatio(2);
    scope.renderer().renderInto(*scope.window, 2, shown);

    EXPECT_EQ(shown.size(), fresh.size());
    EXPECT_TRUE(shown.convertToFormat(fresh.format()) == fresh) << "the second frame is scaled again";
}

}  // namespace

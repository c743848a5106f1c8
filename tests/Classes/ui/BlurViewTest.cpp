/*
 * Tests for BlurView: how a blur level maps to an odd box size, the box blur over a
 * ScreenSnapshot, and the error logged for a snapshot whose pixel count does not match its size.
 * The blur repeats edge pixels, makes every pixel opaque and keeps the scale. It also tests the
 * cover view, which shows the blurred snapshot from a ScreenSnapshots provider, or a translucent
 * colour when no provider is set or the blur fails. Each test opens a PlatformTestScope first, and
 * a ScopedProvider supplies snapshots only while it is in scope.
 */
#include "Classes/ui/BlurView.h"

#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/Window.h"

using platform::testing::PlatformTestScope;

namespace {

// A 4 x 3 picture at scale 2: black except one white pixel in the middle row.
ScreenSnapshot picture() {
    ScreenSnapshot shot;
    shot.width = 4;
    shot.height = 3;
    shot.scale = 2;
    shot.pixels.assign(12, 0xFF000000u);
    // The grid is row-major with width 4, so index 5 is row 1, column 1; its 3 x 3 box spans rows
    // 0 to 2 and columns 0 to 2, which reaches the corner pixel 0.
    shot.pixels[5] = 0xFFFFFFFFu;
    return shot;
}

// Every pixel in these pictures has equal channels, so the red channel alone tells the grey level.
uint32_t red(uint32_t pixel) {
    return (pixel >> 16) & 0xFF;
}

}  // namespace

TEST(BlurViewTest, BoxSizeFromTheLevel) {
    // An even product of 100 times the level gains one (0.1 gives 10, then 11; 1 gives 101), while
    // 25 stays as it is; 0 gives a box of 1, and both out-of-range levels, 1.5 and -0.2, give 51.
    const std::pair<double, int> cases[] = {{0.1, 11}, {0.25, 25}, {0, 1}, {1.5, 51}, {-0.2, 51}, {1, 101}};
    for (const auto& [level, box] : cases) EXPECT_EQ(BlurView::boxSizeForLevel(level), box) << level;
}

TEST(BlurViewTest, BoxBlurAveragesWithEdgesExtendedAndDropsAlpha) {
    PlatformTestScope scope;
    ScreenSnapshot shot = picture();
    shot.pixels[0] = 0x00000000u;  // a clear corner comes out opaque

    const auto same = BlurView::blurryImage(shot, 0);  // a box of 1 changes nothing
    ASSERT_TRUE(same);
    EXPECT_EQ(same->pixels[5], 0xFFFFFFFFu);
    EXPECT_EQ(same->pixels[0], 0xFF000000u);

    const auto blurred = BlurView::blurryImage(shot, 0.03);  // a 3 x 3 box
    ASSERT_TRUE(blurred);
    ASSERT_EQ(blurred->pixels.size(), 12u);
    // The white pixel's own box holds it and eight black pixels: 255 / 9 rounded to nearest, which
    // is what adding 4 before dividing by 9 does (259 / 9 = 28).
    EXPECT_EQ(red(blurred->pixels[5]), (255 + 4) / 9) << "the white pixel spread over its box";
    EXPECT_EQ(red(blurred->pixels[0]), (255 + 4) / 9) << "the corner's box reaches it";
    // Pixel 3 is row 0, column 3; its box covers columns 2 and 3, with column 3 repeated, and
    // never reaches column 1.
    EXPECT_EQ(red(blurred->pixels[3]), 0) << "two columns away";
    // Alpha comes out as 0xFF here, just as the clear corner did.
    EXPECT_EQ(blurred->pixels[5] >> 24, 0xFFu);
    EXPECT_EQ(blurred->scale, 2);
}

TEST(BlurViewTest, EdgePixelsRepeatBeyondTheBorder) {
    PlatformTestScope scope;
    ScreenSnapshot line;
    line.width = 3;
    line.height = 1;
    line.pixels = {0xFFFF0000u, 0xFF000000u, 0xFF000000u};
    // Level 0.03 gives the 3 x 3 box again; with a height of 1, the single row stands in for the
    // rows above and below.
    const auto blurred = BlurView::blurryImage(line, 0.03);
    ASSERT_TRUE(blurred);
    // The left pixel's box: itself twice (the edge repeated) and the black one, three rows of it.
    EXPECT_EQ(red(blurred->pixels[0]), (2 * 255 * 3 + 4) / 9);
}

TEST(BlurViewTest, AnUnusablePictureIsLoggedAndGivesNothing) {
    PlatformTestScope scope;
    ScreenSnapshot broken = picture();
    // Eleven pixels for a 4 x 3 size cannot be used.
    broken.pixels.pop_back();
    EXPECT_FALSE(BlurView::blurryImage(broken, 0.1));
    ASSERT_FALSE(scope.logLines().empty());
    // The failure reaches the log with this text and gives no image.
    EXPECT_NE(scope.logLines().back().find("error from convolution"), std::string::npos);
}

TEST(BlurViewTest, WithARendererTheCoverShowsTheBlurredLastFrame) {
    PlatformTestScope scope;
    // The provider answers each snapshot request, and only while it is in scope.
    ScreenSnapshots::ScopedProvider provider([] { return picture(); });
    auto window = std::make_shared<platform::Window>();
    auto cover = std::make_shared<BlurView>(window->frame());
    cover->setTag(11111);
    window->addSubview(cover);

    ASSERT_TRUE(cover->isBlurred());
    const platform::Image& image = cover->imageView()->image();
    // The image size in points is the pixel size over scale 2: 4 / 2 wide and 3 / 2 high.
    EXPECT_EQ(image.size(), (platform::Size{2, 1.5})) << "pixels over the scale";
    ASSERT_TRUE(image.data());
    // The data is a binary PPM: a P6 header with the pixel size, then three bytes per pixel with
    // alpha dropped, 12 x 3 bytes after the header.
    EXPECT_EQ(image.data()->rfind("P6\n4 3\n255\n", 0), 0u);
    EXPECT_EQ(image.data()->size(), std::string("P6\n4 3\n255\n").size() + 12 * 3);
    EXPECT_EQ(cover->imageView()->frame(), window->frame());
    EXPECT_EQ(window->viewWithTag(11111), cover);
}

TEST(BlurViewTest, HeadlessOrFailedBlurStillCoversTheWindow) {
    PlatformTestScope scope;
    auto window = std::make_shared<platform::Window>();
    for (int round = 0; round < 2; ++round) {
        // First no renderer, then a renderer whose picture cannot be blurred.
        std::optional<ScreenSnapshots::ScopedProvider> provider;
        // An empty snapshot, with no size and no pixels, cannot be blurred.
        if (round == 1) provider.emplace([] { return ScreenSnapshot{}; });
        auto cover = std::make_shared<BlurView>(window->frame());
        cover->setTag(11111);
        window->addSubview(cover);
        EXPECT_FALSE(cover->isBlurred());
        EXPECT_EQ(cover->frame(), window->frame());
        EXPECT_EQ(cover->imageView()->frame(), window->frame());
        EXPECT_EQ(cover->imageView()->backgroundColor(), BlurView::translucentCoverColor());
        EXPECT_GT(BlurView::translucentCoverColor().alpha(), 0.9);
        // A hit test at an inner point returns the cover itself, so touches stop there instead of
        // reaching the views below.
        EXPECT_EQ(window->hitTest({100, 100}), cover) << "the cover takes the touches";
        // Removing each round's cover leaves the window bare for the next round and for the
        // partial cover.
        cover->removeFromSuperview();
    }
    // A cover placed away from the origin still covers its own place.
    auto partial = std::make_shared<BlurView>(platform::Rect{16, 300, 343, 80});
    window->addSubview(partial);
    // Converted to window coordinates (nullptr), the image view fills the cover's own frame, not
    // the window's.
    EXPECT_EQ(partial->imageView()->convertRectToView(partial->imageView()->bounds(), nullptr),
              (platform::Rect{16, 300, 343, 80}));
    // The round-1 provider in the optional was destroyed at the end of its loop pass.
    EXPECT_FALSE(ScreenSnapshots::hasProvider()) << "the test's provider is gone again";
}

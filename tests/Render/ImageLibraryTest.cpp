/*
 * Checks how the image library finds, sizes and draws pictures, both through the window's painter
 * and on its own. Each test opens a RenderScope, so images are looked up through its library and
 * painted at scale 2. The first test reads the project's registered images. The second builds a
 * private folder whose PNG file and images.json recipes compete for the same name. The third
 * paints image views whose image is unknown, undecodable or downloaded, and reads the frame's
 * pixels.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <fstream>

#include "Platform/UIKit/ImageView.h"
#include "RenderTestSupport.h"

namespace {

using render::testing::RenderScope;

// Encodes a solid-colour image as PNG bytes in memory, used both as a file on disk and as the data
// of a downloaded image.
QByteArray pngBytes(QSize size, QColor color) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(ImageLibraryTest, TheProjectsImagesHaveTheirSizesRegistered) {
    RenderScope scope;
    // More than 50 registered names shows the project's folder was loaded, not an empty library.
    EXPECT_GT(scope.library().count(), 50u);
    // Found with and without the extension, as screens name them.
    EXPECT_EQ(platform::Image::named("logo").size(), (platform::Size{180, 60}));
    EXPECT_EQ(platform::Image::named("zhaoshangyinhang.png").size(), (platform::Size{40, 40}));
    // Asks for the picture's pixels at scale 2; at that scale the named image comes out 50 x 50
    // pixels.
    const QImage tab = scope.library().picture(platform::Image::named("sy"), 2);
    EXPECT_EQ(tab.size(), QSize(50, 50));
}

TEST(ImageLibraryTest, FilesWinOverDrawnImagesAndCountTheirScale) {
    RenderScope scope;
    const auto folder = scope.platform.home() / "images";
    std::filesystem::create_directories(folder);
    const QByteArray twice = pngBytes({60, 40}, Qt::red);
    // The @2x suffix marks the file as drawn at twice the scale, so its 60 x 40 pixels count as 30
    // x 20 points.
    QFile file(QString::fromStdString((folder / "logo@2x.png").string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(twice);
    file.close();
    std::ofstream(folder / "images.json") << R"({"logo": {"size": [180, 60], "draw": "logo"},
                                               "mark": {"size": [10, 10], "draw": "mark", "color": "#ff0000"}})";
    render::ImageLibrary library(folder);
    // The file wins over the recipe's 180 x 60 for the same name.
    EXPECT_EQ(library.sizeOf("logo"), (platform::Size{30, 20}));
    EXPECT_EQ(library.sizeOf("mark.png"), (platform::Size{10, 10}));
    // Even at scale 3 the picture is the file's red, not a drawn logo.
    EXPECT_EQ(library.picture(platform::Image::named("logo"), 3).pixelColor(5, 5), QColor(Qt::red));
    EXPECT_FALSE(library.sizeOf("nothing").has_value());
}

TEST(ImageLibraryTest, UnknownAndUndecodableImagesShowAPlaceholderWithTheName) {
    RenderScope scope;
    auto unknown = std::make_shared<platform::ImageView>(platform::Rect{20, 20, 160, 80});
    unknown->setImage(platform::Image::named("no-such-image"));
    auto broken = std::make_shared<platform::ImageView>(platform::Rect{20, 120, 160, 80});
    broken->setImage(platform::Image::fromData(std::make_shared<const std::string>("not an image"), {160, 80},
                                               "https://x/y.png"));
    auto downloaded = std::make_shared<platform::ImageView>(platform::Rect{20, 220, 160, 80});
    const QByteArray bytes = pngBytes({16, 8}, Qt::green);
    downloaded->setImage(platform::Image::fromData(std::make_shared<const std::string>(bytes.toStdString()),
                                                   {}, "https://x/z.png"));
    for (const auto& v : {unknown, broken, downloaded}) scope.window->addSubview(v);
    const QImage image = scope.paint();

    // The placeholder: a light box with the name written in grey inside.
    EXPECT_EQ(image.pixelColor(100 * 2, 22 * 2), QColor(236, 236, 240));
    // Searching 2 points in from the view's edges finds the grey name text, which is darker than
    // the light box.
    EXPECT_TRUE(render::testing::inkBox(
        image, [](QColor c) { return c.red() < 180; }, QRectF(22, 22, 156, 76)));
    EXPECT_EQ(image.pixelColor(100 * 2, 122 * 2), QColor(236, 236, 240));
    // A decoded download fills its view.
    EXPECT_EQ(image.pixelColor(100 * 2, 260 * 2), QColor(Qt::green));
}

}  // namespace

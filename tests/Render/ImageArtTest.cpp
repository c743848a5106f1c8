#include "Render/ImageArt.h"

#include <gtest/gtest.h>

#include <QColor>

#include "Platform/Foundation/Value.h"

namespace {

using platform::Value;

// A progress line: the stops reached take the colour, the others the second colour.
TEST(ImageArtTest, StepsColourTheStopsReachedAndGreyTheRest) {
    const Value recipe{
        {"draw", "steps"}, {"count", 3}, {"reached", 2}, {"color", "#f08200"}, {"color2", "#c7c7cc"}};
    const QImage image = render::ImageArt::draw(recipe, {300, 40}, 1);
    ASSERT_FALSE(image.isNull());
    // Stops at the centres of three equal columns.
    EXPECT_EQ(image.pixelColor(50, 20).rgb(), QColor("#f08200").rgb());
    EXPECT_EQ(image.pixelColor(150, 20).rgb(), QColor("#f08200").rgb());
    EXPECT_EQ(image.pixelColor(250, 20).rgb(), QColor("#c7c7cc").rgb());
    // The line between the reached stops is coloured, the rest grey; above it nothing.
    EXPECT_EQ(image.pixelColor(100, 20).rgb(), QColor("#f08200").rgb());
    EXPECT_EQ(image.pixelColor(200, 20).rgb(), QColor("#c7c7cc").rgb());
    EXPECT_EQ(image.pixelColor(100, 5).alpha(), 0);
}

}  // namespace

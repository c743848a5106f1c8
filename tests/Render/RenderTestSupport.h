#pragma once

#include <gtest/gtest.h>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/Value.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/StatusBar.h"
#include "Platform/UIKit/Window.h"
#include "Render/FrameRenderer.h"
#include "Render/ImageLibrary.h"
#include "Render/QtTextMeasurer.h"

namespace render::testing {

// The hosts and signing salt of the client's requests, for a screen painted over fake answers.
inline void installClientTestConfig() {
    platform::Config::install(std::make_shared<platform::Config>(
        platform::Config::fromJson(platform::Value{{"apiBaseURL", "https://api.test/app/"},
                                                   {"webSiteURL", "https://www.test/"},
                                                   {"webPagesBaseURL", "https://m.test/"},
                                                   {"signingSalt", "TestSalt0123456789"}})));
}

// Fresh platform objects, the real text measurer, the project's images (sizes registered) and
// a 375 x 667 key window; frames are painted at the screen's scale of 2.
class RenderScope {
public:
    RenderScope() {
        platform::TextMeasurer::install(std::make_shared<QtTextMeasurer>());
        library_ = std::make_shared<ImageLibrary>(ImageLibrary::defaultFolder());
        library_->registerSizes(platform.images());
        renderer_ = std::make_unique<FrameRenderer>(library_);
        window = std::make_shared<platform::Window>();
        window->setBackgroundColor(platform::Color::white());
        window->makeKeyAndVisible();
    }

    // Set JJ_RENDER_TEST_SHOTS to a folder to keep every painted frame there, named by test.
    QImage paint(double scale = 2) {
        QImage image = renderer_->render(*window, scale);
        if (const char* shots = std::getenv("JJ_RENDER_TEST_SHOTS"); shots && *shots) {
            const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
            const std::string name = std::string(test->test_suite_name()) + "." + test->name() + "-" +
                                     std::to_string(++shot_) + ".png";
            savePng(image, std::filesystem::path(shots) / name);
        }
        return image;
    }
    // Where a view is, in window points.
    static QRectF frameOf(const platform::View& view) {
        const platform::Rect r = view.convertRectToView(view.bounds(), nullptr);
        return {r.x(), r.y(), r.width(), r.height()};
    }
    ImageLibrary& library() { return *library_; }
    FrameRenderer& renderer() { return *renderer_; }

    platform::testing::PlatformTestScope platform;
    std::shared_ptr<platform::Window> window;

private:
    std::shared_ptr<ImageLibrary> library_;
    std::unique_ptr<FrameRenderer> renderer_;
    int shot_ = 0;
};

// The bounding box, in points, of the pixels that `ink` picks out within `region` (points;
// the whole image when not given); nothing when no pixel matches.
inline std::optional<QRectF> inkBox(const QImage& image, const std::function<bool(QColor)>& ink,
                                    std::optional<QRectF> region = std::nullopt, double scale = 2) {
    QRect pixels = image.rect();
    if (region) {
        pixels = QRectF(region->x() * scale, region->y() * scale, region->width() * scale,
                        region->height() * scale)
                     .toAlignedRect()
                     .intersected(image.rect());
    }
    int left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (!ink(image.pixelColor(x, y))) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return std::nullopt;
    return QRectF(left / scale, top / scale, (right - left + 1) / scale, (bottom - top + 1) / scale);
}

// Ink of one pure hue on a light background (antialiased edges included).
inline bool reddish(QColor c) {
    return c.red() - c.green() > 60 && c.red() - c.blue() > 60;
}
inline bool greenish(QColor c) {
    return c.green() - c.red() > 60 && c.green() - c.blue() > 60;
}
inline bool bluish(QColor c) {
    return c.blue() - c.red() > 60 && c.blue() - c.green() > 60;
}
inline bool darkInk(QColor c) {
    return c.red() < 120 && c.green() < 120 && c.blue() < 120;
}

// The relative luminance of a colour (WCAG): how light it looks, from 0 (black) to 1 (white).
inline double relativeLuminance(QColor c) {
    const auto channel = [](double v) {
        v /= 255;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The contrast between two colours (WCAG), from 1 (the same) to 21 (black on white). A text or
// an icon below 3 against what lies behind it is hard to make out.
inline double contrastRatio(QColor a, QColor b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How well the status bar's clock and battery stand out from what lies behind them: the ink of
// the battery's solid fill (the clock's ink too) against the ground just left of the battery.
inline double statusBarContrast(const QImage& image, double scale = 2) {
    const platform::Rect body = platform::statusBarBatteryBody(image.width() / scale);
    const double middle = body.y() + body.height() / 2;
    const QColor ink = image.pixelColor(int((body.x() + 5) * scale), int(middle * scale));
    const QColor ground = image.pixelColor(int((body.x() - 8) * scale), int(middle * scale));
    return contrastRatio(ink, ground);
}

// The commonest colour of the pixels in `region` (points) other than `ground`: the ink of an
// icon or a text drawn there (its antialiased edges are each rarer than its core). On a gradient,
// `tolerance` takes every pixel within that much of the ground in each channel for ground.
inline std::optional<QColor> commonestInk(const QImage& image, const QRectF& region, QColor ground,
                                          double scale = 2, int tolerance = 0) {
    const QRect pixels =
        QRectF(region.x() * scale, region.y() * scale, region.width() * scale, region.height() * scale)
            .toAlignedRect()
            .intersected(image.rect());
    std::map<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const bool nearGround = std::abs(qRed(pixel) - ground.red()) <= tolerance &&
                                    std::abs(qGreen(pixel) - ground.green()) <= tolerance &&
                                    std::abs(qBlue(pixel) - ground.blue()) <= tolerance;
            if (!nearGround) ++counts[pixel];
        }
    }
    if (counts.empty()) return std::nullopt;
    const auto commonest = std::max_element(counts.begin(), counts.end(),
                                            [](const auto& a, const auto& b) { return a.second < b.second; });
    return QColor::fromRgba(commonest->first);
}

// How many different colours the image has (a blank frame has one).
inline size_t distinctColors(const QImage& image) {
    std::set<QRgb> seen;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) seen.insert(image.pixel(x, y));
        if (seen.size() > 1000) break;
    }
    return seen.size();
}

}  // namespace render::testing

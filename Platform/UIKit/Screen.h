#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/UIKit/Geometry.h"

namespace platform {

// The device's main screen: its size in points, its scale (pixels per point) and what the
// device says about itself. One per process; tests install one of another size (320 x 480,
// 320 x 568, 414 x 736) to check layouts that depend on it.
class Screen {
public:
    Screen() = default;
    Screen(Size points, double scale) : size_(points), scale_(scale) {}

    static Screen& main();
    static std::shared_ptr<Screen> mainShared();
    // Installing nothing puts the default 375 x 667 screen back.
    static void installMain(std::shared_ptr<Screen> screen);

    // The common devices.
    static std::shared_ptr<Screen> iPhone4() { return std::make_shared<Screen>(Size{320, 480}, 2); }
    static std::shared_ptr<Screen> iPhone5() { return std::make_shared<Screen>(Size{320, 568}, 2); }
    static std::shared_ptr<Screen> iPhone6() { return std::make_shared<Screen>(Size{375, 667}, 2); }
    static std::shared_ptr<Screen> iPhone6Plus() { return std::make_shared<Screen>(Size{414, 736}, 3); }
    // The screens the app is laid out for, every size a phone of its time had, the default
    // first; the programs start as one of them.
    static std::vector<std::shared_ptr<Screen>> phones() { return {iPhone6(), iPhone5(), iPhone6Plus()}; }
    // The one of phones() that is `points` in size, else null.
    static std::shared_ptr<Screen> phone(Size points);

    Rect bounds() const { return {0, 0, size_.width, size_.height}; }
    double scale() const { return scale_; }
    // The size of the current screen mode in pixels (points times scale).
    Size pixelSize() const { return {size_.width * scale_, size_.height * scale_}; }
    void setSize(Size points) { size_ = points; }
    void setScale(double scale) { scale_ = scale; }

    const std::string& deviceModel() const { return deviceModel_; }
    const std::string& systemVersion() const { return systemVersion_; }
    void setDeviceModel(std::string model) { deviceModel_ = std::move(model); }
    void setSystemVersion(std::string version) { systemVersion_ = std::move(version); }

private:
    Size size_{375, 667};
    double scale_ = 2;
    std::string deviceModel_ = "iPhone";
    std::string systemVersion_ = "9.3";
};

}  // namespace platform

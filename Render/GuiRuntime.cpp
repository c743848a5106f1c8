/*
 * Creates a process-wide QGuiApplication on demand. It also provides a single 1x1 image that
 * serves as the fixed-resolution device for font metrics.
 */
#include "Render/GuiRuntime.h"

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <memory>

namespace render {

void ensureGuiApplication() {
    if (QCoreApplication::instance()) return;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // argc and argv are static because QGuiApplication requires them to stay valid for its whole
    // lifetime.
    static int argc = 1;
    static char name[] = "render";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(argc, argv);
}

const QPaintDevice& metricsDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        // 72 dpi exactly as Qt rounds it: 2835 dots per metre.
        image.setDotsPerMeterX(2835);
        image.setDotsPerMeterY(2835);
        return image;
    }();
    return device;
}

}  // namespace render

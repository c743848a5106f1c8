#include "Render/FrameRenderer.h"

#include <QPainter>
#include <cmath>

#include "Platform/UIKit/Banner.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/StatusBar.h"
#include "Platform/UIKit/Window.h"
#include "Render/GuiRuntime.h"
#include "Render/ImageLibrary.h"
#include "Render/ImagePainter.h"
#include "Render/OverlayPainter.h"
#include "Render/QtConversions.h"
#include "Render/ViewPainter.h"

namespace render {

FrameRenderer::FrameRenderer(std::shared_ptr<ImageLibrary> images) : images_(std::move(images)) {
    ensureGuiApplication();
    if (!images_) images_ = std::make_shared<ImageLibrary>();
}

FrameRenderer::~FrameRenderer() = default;

QImage FrameRenderer::render(platform::Window& window, double scale) {
    QImage image;
    renderInto(window, scale, image);
    return image;
}

void FrameRenderer::renderInto(platform::Window& window, double scale, QImage& target) {
    window.layoutAndDisplayIfNeeded();
    const platform::Rect frame = window.frame();
    const QSize pixels(int(std::lround(frame.width() * scale)), int(std::lround(frame.height() * scale)));
    if (target.size() != pixels || target.format() != QImage::Format_ARGB32_Premultiplied)
        target = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    // The painter below scales by `scale` itself: a pixel ratio the image kept from being shown
    // in a high-density window would scale it once more.
    target.setDevicePixelRatio(1);
    // The same 72 dpi as the text measurer, so a font's point is a painter unit.
    target.setDotsPerMeterX(2835);
    target.setDotsPerMeterY(2835);
    // What no view covers is black, as on the device.
    target.fill(Qt::black);

    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    painter.translate(-frame.x(), -frame.y());

    ImagePainter imagePainter(*images_, scale);
    PaintContext context{painter, imagePainter, scale};
    ViewPainter(context).paint(window);

    painter.translate(frame.x(), frame.y());
    const QRectF screen(0, 0, frame.width(), frame.height());
    paintStatusBar(window.statusBarStyle() == platform::StatusBarStyle::LightContent, screen, context);
    if (const auto* hud = window.progressHUD()) paintProgressHUD(*hud, screen, context);
    if (const auto* banner = window.banner()) paintBanner(*banner, screen, context);
    painter.end();
    animating_ = context.animating;
}

bool savePng(const QImage& image, const std::filesystem::path& path) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    return image.save(QString::fromStdString(path.string()), "PNG");
}

}  // namespace render

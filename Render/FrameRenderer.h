#pragma once

#include <QImage>
#include <filesystem>
#include <memory>

namespace platform {
class Window;
}

namespace render {

class ImageLibrary;

// Paints whole frames of a window: runs the window's pending layout and display passes, then
// paints its view tree (root screen, presented screens, popups and HUDs added to it) and over
// it the status bar, and on the key window the progress HUD and the drop-down banner, at
// `scale` pixels per point.
class FrameRenderer {
public:
    explicit FrameRenderer(std::shared_ptr<ImageLibrary> images);
    ~FrameRenderer();

    // A new image of the window's size times `scale`.
    QImage render(platform::Window& window, double scale);
    // Into `target` (reused between frames when it has the right size).
    void renderInto(platform::Window& window, double scale, QImage& target);

    // Whether the last frame showed something that moves (a spinner): a window host paints
    // again soon while this holds.
    bool lastFrameAnimating() const { return animating_; }

    ImageLibrary& images() { return *images_; }

private:
    std::shared_ptr<ImageLibrary> images_;
    bool animating_ = false;
};

// Writes `image` as a PNG, creating the folder; false when it cannot be written.
bool savePng(const QImage& image, const std::filesystem::path& path);

}  // namespace render

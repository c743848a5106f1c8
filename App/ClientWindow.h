#pragma once

#include <QImage>
#include <QRasterWindow>
#include <QTimer>
#include <functional>
#include <memory>

#include "App/InputEventClock.h"

namespace platform {
class Window;
}
namespace render {
class FrameRenderer;
}

// The desktop window that shows the phone's screen (375 x 667 points) and plays the user:
// mouse press, move and release are the finger on the hit-tested view (a press and release
// at one place is a tap; the press is judged at the moment its event happened, not when the
// window gets to it after a paint), the wheel scrolls the scroll view under the pointer, keys,
// pastes and input method commits go to the text field being edited (which takes only what its
// keyboard can type; a field on a pad of digits gets no input method), and the window losing or
// regaining the focus sends the app to the background and back.
class ClientWindow : public QRasterWindow {
public:
    // `shown` gives the platform window to show at each frame (it may change, or be none yet).
    ClientWindow(render::FrameRenderer& renderer, std::function<std::shared_ptr<platform::Window>()> shown);

    // Paints again soon (after the app did something).
    void scheduleFrame();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool handleEvent(QEvent* event);
    void afterInput();
    void activeChanged(bool active);

    render::FrameRenderer& renderer_;
    std::function<std::shared_ptr<platform::Window>()> shown_;
    QImage frame_;
    QTimer animation_;
    InputEventClock eventClock_;
    bool pressed_ = false;
};

#include "App/ClientWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "Platform/Foundation/RunLoop.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/KeyInput.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/ScrollView.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/Window.h"
#include "Render/FrameRenderer.h"

namespace {

// How often a frame with something moving in it (a spinner) is painted again.
constexpr int kAnimationFrameMs = 50;
// Points scrolled per notch of a mouse wheel (120 units).
constexpr double kPointsPerNotch = 40;

platform::Point platformPoint(const QPointF& p) {
    return {p.x(), p.y()};
}

// Whether the field being edited has a pad of digits, where an input method (pinyin) has
// nothing to offer: its keys go to the field as they are.
bool editsOnAPad(const std::shared_ptr<platform::Responder>& responder) {
    const auto field = std::dynamic_pointer_cast<platform::TextField>(responder);
    if (!field) return false;
    using platform::KeyboardType;
    const KeyboardType type = field->keyboardType();
    return type == KeyboardType::NumberPad || type == KeyboardType::DecimalPad ||
           type == KeyboardType::PhonePad;
}

}  // namespace

ClientWindow::ClientWindow(render::FrameRenderer& renderer,
                           std::function<std::shared_ptr<platform::Window>()> shown)
    : renderer_(renderer), shown_(std::move(shown)) {
    const platform::Rect screen = platform::Screen::main().bounds();
    setTitle(QStringLiteral("鲸鲸理财"));
    const QSize size(int(screen.width()), int(screen.height()));
    resize(size);
    setMinimumSize(size);
    setMaximumSize(size);
    animation_.setSingleShot(true);
    QObject::connect(&animation_, &QTimer::timeout, this, [this] { update(); });
}

void ClientWindow::scheduleFrame() {
    update();
}

void ClientWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const auto window = shown_();
    if (!window) {
        painter.fillRect(QRect(QPoint(0, 0), size()), Qt::black);
        return;
    }
    const double ratio = devicePixelRatio();
    renderer_.renderInto(*window, ratio, frame_);
    frame_.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(0, 0), frame_);
    if (renderer_.lastFrameAnimating() && !animation_.isActive()) animation_.start(kAnimationFrameMs);
}

void ClientWindow::afterInput() {
    platform::RunLoop::main().runUntilIdle();
    // A text field may have started or ended editing: the input method asks again.
    QGuiApplication::inputMethod()->update(Qt::ImEnabled);
    update();
}

void ClientWindow::mousePressEvent(QMouseEvent* event) {
    const platform::Duration happened = eventClock_.momentOf(event->timestamp());
    if (event->button() != Qt::LeftButton) return;
    if (const auto window = shown_()) {
        window->touchDown(platformPoint(event->position()), happened);
        pressed_ = true;
    }
    afterInput();
}

void ClientWindow::mouseMoveEvent(QMouseEvent* event) {
    eventClock_.momentOf(event->timestamp());  // every event sharpens the clock's estimate
    if (!pressed_) return;
    if (const auto window = shown_()) window->touchMove(platformPoint(event->position()));
    afterInput();
}

void ClientWindow::mouseReleaseEvent(QMouseEvent* event) {
    eventClock_.momentOf(event->timestamp());
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    if (const auto window = shown_()) window->touchUp(platformPoint(event->position()));
    afterInput();
}

void ClientWindow::wheelEvent(QWheelEvent* event) {
    const auto window = shown_();
    if (!window) return;
    // Rolling the wheel towards the user shows content further down.
    QPointF delta = -event->pixelDelta().toPointF();
    if (delta.isNull()) delta = -event->angleDelta().toPointF() / 120.0 * kPointsPerNotch;
    platform::ScrollView::scrollWheel(*window, platformPoint(event->position()), platformPoint(delta));
    afterInput();
}

void ClientWindow::keyPressEvent(QKeyEvent* event) {
    const auto window = shown_();
    const auto input =
        window ? std::dynamic_pointer_cast<platform::KeyInput>(window->firstResponder()) : nullptr;
    if (!input) return;
    // A paste goes in as one change, which the field judges as a whole (a pad takes no letter).
    if (event->matches(QKeySequence::Paste)) {
        if (const QString text = QGuiApplication::clipboard()->text(); !text.isEmpty())
            input->insertText(text.toStdString());
        afterInput();
        return;
    }
    switch (event->key()) {
        case Qt::Key_Backspace:
            input->deleteBackward();
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            input->pressReturn();
            break;
        default: {
            const QString text = event->text();
            if (!text.isEmpty() && text.at(0).isPrint()) input->insertText(text.toStdString());
            break;
        }
    }
    afterInput();
}

bool ClientWindow::event(QEvent* event) {
    // Touches, keys and paints reach the client here, from outside its run loop: whatever they
    // throw goes where the loop's own tasks' exceptions go (a toast the user reads), never into
    // Qt, which would end the program.
    bool handled = false;
    platform::RunLoop::main().runGuarded([&] { handled = handleEvent(event); });
    return handled;
}

bool ClientWindow::handleEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::InputMethodQuery: {
            // Input methods (Chinese pinyin) are offered while a text field is edited.
            auto* query = static_cast<QInputMethodQueryEvent*>(event);
            const auto window = shown_();
            const auto responder = window ? window->firstResponder() : nullptr;
            const bool editing = std::dynamic_pointer_cast<platform::KeyInput>(responder) != nullptr;
            query->setValue(Qt::ImEnabled, editing && !editsOnAPad(responder));
            query->accept();
            return true;
        }
        case QEvent::InputMethod: {
            auto* input = static_cast<QInputMethodEvent*>(event);
            const auto window = shown_();
            const auto field =
                window ? std::dynamic_pointer_cast<platform::KeyInput>(window->firstResponder()) : nullptr;
            if (field && !input->commitString().isEmpty())
                field->insertText(input->commitString().toStdString());
            afterInput();
            return true;
        }
        case QEvent::FocusIn:
            activeChanged(true);
            break;
        case QEvent::FocusOut:
            activeChanged(false);
            break;
        default:
            break;
    }
    return QRasterWindow::event(event);
}

void ClientWindow::activeChanged(bool active) {
    auto& application = platform::Application::shared();
    using State = platform::Application::State;
    if (active && application.state() == State::Background) {
        application.enterForeground();
    } else if (!active && application.state() == State::Active) {
        application.enterBackground();
    }
    afterInput();
}

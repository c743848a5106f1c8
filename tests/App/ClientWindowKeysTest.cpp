// The desktop window's keyboard on the field being edited: keys, pastes and the input method,
// each judged by the field as the phone's keyboard would be.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputDevice>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>

#include "App/ClientWindow.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/Window.h"
#include "Render/FrameRenderer.h"
#include "Render/GuiRuntime.h"
#include "Render/ImageLibrary.h"

namespace {

class ClientWindowKeysTest : public ::testing::Test {
protected:
    ClientWindowKeysTest() {
        phone = std::make_shared<platform::TextField>(platform::Rect{20, 100, 335, 40});
        phone->setKeyboardType(platform::KeyboardType::NumberPad);
        window->addSubview(phone);
        window->makeKeyAndVisible();
        phone->becomeFirstResponder();
    }

    void key(Qt::Key code, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, code, modifiers, 0, 0, 0, text, false, 1, &keyboard);
        QCoreApplication::sendEvent(&client, &event);
    }
    void paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        key(Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
    }
    bool inputMethodOffered() {
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(&client, &query);
        return query.value(Qt::ImEnabled).toBool();
    }

    // Qt's application comes before the window.
    struct GuiApplication {
        GuiApplication() { render::ensureGuiApplication(); }
    } gui;
    platform::testing::PlatformTestScope scope;
    render::FrameRenderer renderer{std::make_shared<render::ImageLibrary>()};
    std::shared_ptr<platform::Window> window = std::make_shared<platform::Window>();
    ClientWindow client{renderer, [this] { return window; }};
    // The test's own keyboard: Qt's default one would outlive the test and be torn down after
    // the application it belongs to when the program ends.
    QInputDevice keyboard{QStringLiteral("test keyboard"), 1, QInputDevice::DeviceType::Keyboard};
    std::shared_ptr<platform::TextField> phone;
};

TEST_F(ClientWindowKeysTest, ANumberPadFieldTakesDigitsTypedOrPastedAndNothingElse) {
    key(Qt::Key_1, "1");
    key(Qt::Key_A, "a");
    key(Qt::Key_unknown, QString::fromUtf8("😀"));
    key(Qt::Key_3, "3");
    EXPECT_EQ(phone->text(), "13");
    paste("8a");
    EXPECT_EQ(phone->text(), "13");
    paste("800000001");
    EXPECT_EQ(phone->text(), "13800000001");
    key(Qt::Key_Backspace, "");
    EXPECT_EQ(phone->text(), "1380000000");

    // No input method on the pad; a commit that slips through is judged the same way.
    EXPECT_FALSE(inputMethodOffered());
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("鲸"));
    QCoreApplication::sendEvent(&client, &commit);
    EXPECT_EQ(phone->text(), "1380000000");
}

TEST_F(ClientWindowKeysTest, AnOrdinaryFieldTakesAnyTextAndTheInputMethod) {
    phone->setKeyboardType(platform::KeyboardType::Default);
    EXPECT_TRUE(inputMethodOffered());
    key(Qt::Key_A, "a");
    paste(QString::fromUtf8("鲸鲸"));
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("客"));
    QCoreApplication::sendEvent(&client, &commit);
    EXPECT_EQ(phone->text(), "a鲸鲸客");
}

}  // namespace

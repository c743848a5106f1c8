#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Foundation/Clock.h"
#include "Platform/UIKit/AlertView.h"
#include "Platform/UIKit/Banner.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/TextHUD.h"
#include "Platform/UIKit/ViewController.h"
#include "Platform/UIKit/Window.h"

namespace platform {
class Button;
class ScrollView;
class TableView;
class TextField;
struct IndexPath;
}  // namespace platform

namespace platform::testing {

class PlatformTestScope;

// Drives screens the way a user does, for screen tests: an app window of a phone's size with
// a root controller, taps delivered through the window's touch handling at a view's centre (so
// a hidden or covered view does not get them), typing through a text field's delegate, the
// manual clock, and readings of what the user sees. A user looks before touching: every touch
// first lets the views that animations move come to rest (View::isMoving) and the pages in an
// animated push, pop, presentation or dismissal end their transition (Window), letting time pass
// as far as that takes (on the manual clock, or the real one in a test against a live server);
// only a double tap's second tap comes without waiting.
//
//     PlatformTestScope scope;
//     ScreenDriver app(scope,
//     std::make_shared<NavigationController>(std::make_shared<LoginProViewController>()));
//     app.typeInto("手机号", "13800000000");
//     EXPECT_TRUE(app.tap("登录"));
//     EXPECT_EQ(app.hud()->status, "密码至少为6位！");
//
// Finding looks only at what shows (platform::showingViews): views in the window, not hidden,
// not transparent, inside no hidden or transparent ancestor. A view shows text as
// platform::shownTexts reads it: a label with that text (a button's own title label aside), a
// button with that current title, or a text field with that text or placeholder.
class ScreenDriver {
public:
    // Sets the main screen to `screenSize`, makes a key window of that size with `root` as its
    // root controller and shows it (the root appears).
    ScreenDriver(PlatformTestScope& scope, std::shared_ptr<ViewController> root,
                 Size screenSize = {375, 667});
    // Drives a window the app made itself (the application delegate's, at the main screen's
    // size), as a user meets a real start.
    ScreenDriver(PlatformTestScope& scope, std::shared_ptr<Window> appWindow);
    ~ScreenDriver();
    ScreenDriver(const ScreenDriver&) = delete;
    ScreenDriver& operator=(const ScreenDriver&) = delete;

    Window& window() { return *window_; }
    const std::shared_ptr<Window>& windowPtr() const { return window_; }

    // --- Finding (after a layout pass) ---
    // The views showing `text`, back to front.
    std::vector<std::shared_ptr<View>> findAllWithText(const std::string& text);
    // The front-most view showing `text`, or null.
    std::shared_ptr<View> find(const std::string& text);
    bool shows(const std::string& text) { return find(text) != nullptr; }
    // Every showing view of the class, back to front.
    template <class T>
    std::vector<std::shared_ptr<T>> findAll();
    // The first showing view of the class (back to front), or null.
    template <class T>
    std::shared_ptr<T> findFirst();
    // The same inside `container` (itself included): one screen's table among the screens of a
    // pager, say.
    template <class T>
    std::vector<std::shared_ptr<T>> findAllIn(const View& container);
    template <class T>
    std::shared_ptr<T> findFirstIn(const View& container);
    // The first showing view with the tag, or null.
    std::shared_ptr<View> findByTag(int64_t tag);
    // The first showing view of the class with the tag inside `container` (itself included), or
    // null: a view a screen marks with its own tag, read where that screen shows.
    template <class T = View>
    std::shared_ptr<T> findByTagIn(const View& container, int64_t tag);
    // The showing text field with this text or placeholder, or null.
    std::shared_ptr<TextField> findTextField(const std::string& textOrPlaceholder);
    // The texts of every showing label, button and text field, back to front (for messages).
    std::vector<std::string> visibleTexts();
    // What keeps the front-most label showing `text` from being read whole, as the check of the
    // whole screen finds it (cut, standing out of its label, crossing another text); none when it
    // shows whole (see platform::readingFaultsOfText).
    std::vector<std::string> readingFaults(const std::string& text);

    // --- Acting (each runs what is ready on the main loop afterwards) ---
    // Taps the view showing `text` (a control first, then the front-most). True when that
    // view, or a view inside it, took the touch; false when nothing shows the text or
    // something else took the tap (a cover, a mask).
    bool tap(const std::string& text);
    // Taps at the view's centre through the window.
    bool tap(const View& view);
    // A tap at a point of the window; the view that took it.
    std::shared_ptr<View> tapAt(Point point);
    // Two taps at the centre of the view showing `text` (chosen as tap chooses it), `between`
    // apart (PlatformTestScope::letTimePass: on the manual clock, or the real one against a live
    // server), the app running in between; the second tap finds the screen as it is then,
    // whatever is still moving. The view that took the second tap; null when nothing shows the
    // text or nothing took it.
    std::shared_ptr<View> doubleTap(const std::string& text, Duration between);
    // Taps the field (it becomes the first responder through its delegate) and types the
    // text one character at a time. True when all of it went in.
    bool type(TextField& field, const std::string& text);
    bool typeInto(const std::string& textOrPlaceholder, const std::string& text);
    // Presses the return key of the field being edited.
    bool pressReturn();
    // A finger drag through the window from one point to another.
    void drag(Point from, Point to, int steps = 5);
    // A finger through the window along the points in turn: down on the first, up on the last
    // (a gesture drawn on a grid).
    void drag(const std::vector<Point>& path);
    // Drags the scroll view's content by `distance` (positive y shows content further down;
    // negative y pulls down from the top, as for a refresh) with a finger from its centre.
    void scroll(ScrollView& view, Point distance);
    // Scrolls the row into view and taps its cell; false when there is no such row or the
    // tap went elsewhere.
    bool tapCell(TableView& table, const IndexPath& path);

    // --- Time ---
    void advance(Duration duration);
    void runUntilIdle();

    // --- Reading ---
    // What the user looks at: the top of the chosen tab's stack, or the top-most presented
    // controller (descending through navigation and tab bar controllers).
    std::shared_ptr<ViewController> visibleViewController() const;
    template <class T>
    std::shared_ptr<T> visible() const {
        return std::dynamic_pointer_cast<T>(visibleViewController());
    }
    // The navigation stack the visible controller is on (empty when none).
    std::vector<std::shared_ptr<ViewController>> navigationStack() const;
    // The controllers presented over the root, bottom to top.
    std::vector<std::shared_ptr<ViewController>> presentedControllers() const;
    // The progress HUD showing now, or null.
    const ProgressHUD::Item* hud() const { return ProgressHUD::current(); }
    // The text HUDs showing in the window, back to front.
    std::vector<std::shared_ptr<TextHUD>> textHUDs();
    // The spinners turning now, by their texts: the progress HUD's (its status) and the window's
    // text HUDs in spinner mode (their main and detail lines).
    std::vector<std::string> spinners();
    // The alert showing now, or null.
    std::shared_ptr<AlertView> alert() const;
    // Taps the alert's button through the window; false when no alert or no such button.
    bool tapAlertButton(const std::string& title);
    const Banner::Item* banner() const { return Banner::current(); }

private:
    std::vector<std::shared_ptr<View>> showingViews();
    // The view a tap on `text` is meant for: a control first, then the front-most; or null.
    std::shared_ptr<View> tapTarget(const std::string& text);
    // Lets time pass until no view in the window moves and no page is in transition.
    void letMovesEnd();
    // A tap at the point as the screen is now, then what is ready runs; the view that took it.
    std::shared_ptr<View> tapNow(Point point);

    PlatformTestScope& scope_;
    std::shared_ptr<Window> window_;
};

template <class T>
std::vector<std::shared_ptr<T>> ScreenDriver::findAll() {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& view : showingViews()) {
        if (auto t = std::dynamic_pointer_cast<T>(view)) found.push_back(std::move(t));
    }
    return found;
}

template <class T>
std::shared_ptr<T> ScreenDriver::findFirst() {
    const auto all = findAll<T>();
    return all.empty() ? nullptr : all.front();
}

template <class T>
std::vector<std::shared_ptr<T>> ScreenDriver::findAllIn(const View& container) {
    std::vector<std::shared_ptr<T>> found;
    for (auto& view : findAll<T>()) {
        if (view->isDescendantOf(container)) found.push_back(std::move(view));
    }
    return found;
}

template <class T>
std::shared_ptr<T> ScreenDriver::findFirstIn(const View& container) {
    const auto all = findAllIn<T>(container);
    return all.empty() ? nullptr : all.front();
}

template <class T>
std::shared_ptr<T> ScreenDriver::findByTagIn(const View& container, int64_t tag) {
    for (auto& view : findAllIn<T>(container)) {
        if (view->tag() == tag) return std::move(view);
    }
    return nullptr;
}

}  // namespace platform::testing

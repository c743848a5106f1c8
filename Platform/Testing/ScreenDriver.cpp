/*
 * Implements the screen-test driver in three kinds of calls. Finding runs a layout pass and
 * filters platform::showingViews of the window. Acting goes through the window's own touch methods
 * and then runs the scope's loops until idle. Reading walks the window's controller hierarchy.
 * Every tap, drag and scroll first calls letMovesEnd, which lays out, lets the scope pass time
 * until nothing in the window moves, and lays out again, so the hit test sees the settled screen;
 * tapNow is the one path that taps without waiting. The driver keeps only a reference to the
 * PlatformTestScope, so the scope must outlive it.
 */
#include "Platform/Testing/ScreenDriver.h"

#include <algorithm>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ReadingCheck.h"
#include "Platform/UIKit/TabBarController.h"
#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/ViewSearch.h"

namespace platform::testing {

namespace {

Point centreInWindow(const View& view) {
    const Rect b = view.bounds();
    // Converting with a null target view gives the point that is handed to the window's tap and
    // touch calls.
    return view.convertPointToView({b.midX(), b.midY()}, nullptr);
}

// The UTF-8 characters of a text, one string each.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 1;
        // The byte count comes from the lead byte: 0xF0 and above is 4, 0xE0 and above is 3, 0xC0
        // and above is 2, anything else is 1; "手" (lead 0xE6) becomes one 3-byte piece. substr
        // clamps at the end, so a cut-off sequence gives a shorter last piece and the loop still
        // ends.
        if (lead >= 0xF0) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

bool showsText(const View& view, const std::string& text) {
    const auto texts = shownTexts(view);
    // Only an exact match with one of the texts shownTexts reports counts.
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace

ScreenDriver::ScreenDriver(PlatformTestScope& scope, std::shared_ptr<ViewController> root, Size screenSize)
    : scope_(scope) {
    // The screen size is set before the window is made, so anything reading the main screen while
    // the root appears sees the new size.
    scope_.screen().setSize(screenSize);
    window_ = std::make_shared<Window>(Rect{0, 0, screenSize.width, screenSize.height});
    window_->setRootViewController(std::move(root));
    window_->makeKeyAndVisible();
    // Running until idle lets the root's appearance work and layout finish before the first find.
    runUntilIdle();
}

ScreenDriver::ScreenDriver(PlatformTestScope& scope, std::shared_ptr<Window> appWindow)
    : scope_(scope), window_(std::move(appWindow)) {
    // An adopted window is neither resized nor made key here; it is only run until idle.
    runUntilIdle();
}

ScreenDriver::~ScreenDriver() = default;

// --- Finding ---

std::vector<std::shared_ptr<View>> ScreenDriver::showingViews() {
    // The layout pass first makes frames and hidden states current before the views are filtered.
    window_->layoutAndDisplayIfNeeded();
    return platform::showingViews(*window_);
}

std::vector<std::shared_ptr<View>> ScreenDriver::findAllWithText(const std::string& text) {
    std::vector<std::shared_ptr<View>> found;
    for (const auto& view : showingViews()) {
        if (showsText(*view, text)) found.push_back(view);
    }
    return found;
}

std::shared_ptr<View> ScreenDriver::find(const std::string& text) {
    const auto all = findAllWithText(text);
    // The list is back to front, so its last entry is the front-most.
    return all.empty() ? nullptr : all.back();
}

std::shared_ptr<View> ScreenDriver::findByTag(int64_t tag) {
    for (const auto& view : showingViews()) {
        // Returns the first match in back-to-front order, so the back-most view with the tag wins.
        if (view->tag() == tag) return view;
    }
    return nullptr;
}

std::shared_ptr<TextField> ScreenDriver::findTextField(const std::string& textOrPlaceholder) {
    for (const auto& field : findAll<TextField>()) {
        if (field->text() == textOrPlaceholder || field->placeholder() == textOrPlaceholder) return field;
    }
    return nullptr;
}

std::vector<std::string> ScreenDriver::visibleTexts() {
    std::vector<std::string> texts;
    for (const auto& view : showingViews()) {
        for (const auto& text : shownTexts(*view)) {
            // Empty texts are dropped so placeholders-less fields and blank labels add nothing.
            if (!text.empty()) texts.push_back(text);
        }
    }
    return texts;
}

std::vector<std::string> ScreenDriver::readingFaults(const std::string& text) {
    window_->layoutAndDisplayIfNeeded();
    return platform::readingFaultsOfText(*window_, text);
}

// --- Acting ---

std::shared_ptr<View> ScreenDriver::tapTarget(const std::string& text) {
    auto matches = findAllWithText(text);
    if (matches.empty()) return nullptr;
    // The stable partition then puts controls first while keeping front-to-back order within each
    // group: matches [label A, button B, label C] reverse to [C, B, A] and partition to [B, C, A],
    // so B is chosen.
    std::reverse(matches.begin(), matches.end());  // front-most first
    std::stable_partition(matches.begin(), matches.end(), [](const auto& view) {
        return dynamic_cast<const Control*>(view.get()) != nullptr;
    });
    return matches.front();
}

bool ScreenDriver::tap(const std::string& text) {
    // Waiting comes before choosing, so the target is picked on the settled screen.
    letMovesEnd();
    const auto view = tapTarget(text);
    return view && tap(*view);
}

bool ScreenDriver::tap(const View& view) {
    letMovesEnd();
    // A view in another window, or in none, fails without any touch being sent.
    if (view.window() != window_) return false;
    const Point centre = centreInWindow(view);
    // The view meant to take the touch: the target, or, when it takes no touches itself (a
    // label), the first ancestor that does.
    std::shared_ptr<const View> expected = std::dynamic_pointer_cast<const View>(view.shared_from_this());
    while (expected && !expected->isUserInteractionEnabled()) expected = expected->superview();
    const auto hit = tapNow(centre);
    // A subview of the target taking the touch also counts as success; anything else (a cover, a
    // mask) gives false.
    return hit && (hit == expected || hit->isDescendantOf(view));
}

std::shared_ptr<View> ScreenDriver::tapAt(Point point) {
    letMovesEnd();
    return tapNow(point);
}

std::shared_ptr<View> ScreenDriver::tapNow(Point point) {
    // No waiting here: the touch lands on the screen as it is at this moment.
    auto hit = window_->tap(point);
    runUntilIdle();
    return hit;
}

std::shared_ptr<View> ScreenDriver::doubleTap(const std::string& text, Duration between) {
    letMovesEnd();
    const auto view = tapTarget(text);
    if (!view) return nullptr;
    const Point centre = centreInWindow(*view);
    // The first tap runs nothing afterwards; letTimePass is what lets the app react between the
    // two taps.
    window_->tap(centre);
    scope_.letTimePass(between);
    window_->layoutAndDisplayIfNeeded();
    return tapNow(centre);
}

bool ScreenDriver::type(TextField& field, const std::string& text) {
    // The second check catches a field whose delegate refused to start editing.
    if (!field.isFirstResponder()) tap(field);
    if (!field.isFirstResponder()) return false;
    bool all = true;
    // Inserting before the && keeps typing every character after one fails, while still reporting
    // the failure.
    for (const auto& character : characters(text)) all = field.insertText(character) && all;
    runUntilIdle();
    return all;
}

bool ScreenDriver::typeInto(const std::string& textOrPlaceholder, const std::string& text) {
    const auto field = findTextField(textOrPlaceholder);
    return field && type(*field, text);
}

bool ScreenDriver::pressReturn() {
    // The return key reaches only a first responder that is a TextField; anything else gives
    // false.
    const auto field = std::dynamic_pointer_cast<TextField>(window_->firstResponder());
    if (!field) return false;
    const bool answer = field->pressReturn();
    runUntilIdle();
    return answer;
}

void ScreenDriver::drag(Point from, Point to, int steps) {
    letMovesEnd();
    window_->touchDown(from);
    // Clamping to at least one step avoids dividing by zero; with 5 steps the moves land at
    // fractions 0.2 to 1.0, the last exactly on `to`.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        window_->touchMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    window_->touchUp(to);
    runUntilIdle();
}

void ScreenDriver::drag(const std::vector<Point>& path) {
    // An empty path sends no touch; a single point gives a down and an up at that point with no
    // move.
    if (path.empty()) return;
    letMovesEnd();
    window_->touchDown(path.front());
    for (size_t i = 1; i < path.size(); ++i) window_->touchMove(path[i]);
    window_->touchUp(path.back());
    runUntilIdle();
}

void ScreenDriver::scroll(ScrollView& view, Point distance) {
    letMovesEnd();
    const Point from = centreInWindow(view);
    // The finger moves opposite to `distance`: showing content further down (positive y) means
    // dragging upward.
    drag(from, {from.x - distance.x, from.y - distance.y}, 10);
}

bool ScreenDriver::tapCell(TableView& table, const IndexPath& path) {
    // An out-of-range section or row fails before anything scrolls.
    if (path.section < 0 || path.section >= table.numberOfSections() || path.row < 0 ||
        path.row >= table.numberOfRowsInSection(path.section)) {
        return false;
    }
    // Scrolling without animation puts the cell in place at once, and the layout pass lets
    // cellForRowAtIndexPath return it.
    table.scrollToRowAtIndexPath(path, TableViewScrollPosition::None, false);
    window_->layoutAndDisplayIfNeeded();
    const auto cell = table.cellForRowAtIndexPath(path);
    return cell && tap(*cell);
}

// --- Time ---

void ScreenDriver::advance(Duration duration) {
    // Unlike runUntilIdle, no layout pass follows.
    scope_.advance(duration);
}

void ScreenDriver::runUntilIdle() {
    scope_.runUntilIdle();
    // Laying out afterwards makes readings see the results of the work just run.
    window_->layoutAndDisplayIfNeeded();
}

void ScreenDriver::letMovesEnd() {
    // Layout before makes the moving state reflect pending changes; layout after makes the settled
    // frames current for the hit test.
    window_->layoutAndDisplayIfNeeded();
    scope_.letMovesEnd(*window_);
    window_->layoutAndDisplayIfNeeded();
}

// --- Reading ---

std::shared_ptr<ViewController> ScreenDriver::visibleViewController() const {
    auto controller = window_->topPresentedViewController();
    // Descends through each navigation controller's top and each tab bar controller's selection,
    // stopping at any other controller or an empty slot; the cap of 64 levels bounds a loop.
    for (int depth = 0; controller && depth < 64; ++depth) {
        std::shared_ptr<ViewController> inner;
        if (const auto navigation = std::dynamic_pointer_cast<NavigationController>(controller)) {
            inner = navigation->topViewController();
        } else if (const auto tabs = std::dynamic_pointer_cast<TabBarController>(controller)) {
            inner = tabs->selectedViewController();
        }
        if (!inner) break;
        controller = inner;
    }
    return controller;
}

std::vector<std::shared_ptr<ViewController>> ScreenDriver::navigationStack() const {
    const auto visible = visibleViewController();
    if (!visible) return {};
    if (const auto navigation = visible->navigationController()) return navigation->viewControllers();
    return {};
}

std::vector<std::shared_ptr<ViewController>> ScreenDriver::presentedControllers() const {
    std::vector<std::shared_ptr<ViewController>> chain;
    // The condition both steps to the next presented controller and stops at the end, so the root
    // itself is never in the chain.
    auto c = window_->rootViewController();
    while (c && (c = c->presentedViewController())) chain.push_back(c);
    return chain;
}

std::vector<std::shared_ptr<TextHUD>> ScreenDriver::textHUDs() {
    std::vector<std::shared_ptr<TextHUD>> showing;
    for (const auto& hud : findAll<TextHUD>()) {
        if (hud->isShowing()) showing.push_back(hud);
    }
    return showing;
}

std::vector<std::string> ScreenDriver::spinners() {
    std::vector<std::string> turning;
    // The progress HUD comes first, then the text HUDs back to front, each one's main and detail
    // lines joined with no separator.
    if (const auto* item = hud(); item && item->kind == ProgressHUD::Kind::Spinner)
        turning.push_back(item->status);
    for (const auto& text : textHUDs()) {
        if (text->mode() == TextHUD::Mode::Indeterminate)
            turning.push_back(text->labelText() + text->detailsLabelText());
    }
    return turning;
}

std::shared_ptr<AlertView> ScreenDriver::alert() const {
    // Only a popup that is an AlertView counts; any other current popup gives null.
    return std::dynamic_pointer_cast<AlertView>(Application::shared().popups().current());
}

bool ScreenDriver::tapAlertButton(const std::string& title) {
    const auto shown = alert();
    if (!shown) return false;
    const auto button = shown->buttonView(shown->indexOfButton(title));
    // The button is tapped through the window like any view, so a covered button reports false.
    return button && tap(*button);
}

}  // namespace platform::testing

#include "App/TourRunner.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>
#include <sstream>

#include "App/CountingHttpClient.h"
#include "App/ViewFinder.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/KeyInput.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ReadingCheck.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/ScrollView.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/TabBarController.h"
#include "Platform/UIKit/Utf16.h"
#include "Platform/UIKit/ViewController.h"
#include "Platform/UIKit/Window.h"
#include "Render/FrameRenderer.h"

namespace {

using namespace std::chrono_literals;
using platform::Point;

// A timer due sooner than this still counts as work under way (a transition ending, a
// wheel scroll settling); repeating countdowns further off do not.
constexpr auto kSettleHorizon = 600ms;
constexpr auto kIdleLimit = 20s;
constexpr int kDragSteps = 12;
// How often an expect step looks again while its text has not shown yet.
constexpr auto kExpectPoll = 100ms;
constexpr auto kControlTimeout = 10s;
// How many of the texts that do show a failed expect step names.
constexpr size_t kShownInMessage = 40;
// A scrollTo step scrolls a page at a time, a share of the scroll view's height, while the text
// is not among its views (a table builds its rows as they come into view), and brings a view it
// finds this far clear of the edge.
constexpr double kScrollToPage = 0.75;
constexpr double kScrollToMargin = 8;
// A list that loads more as it is scrolled ends somewhere: a text not found after this many
// pages is not there.
constexpr int kScrollToPages = 50;

Point centerInWindow(const platform::View& view) {
    const platform::Rect frame = view.convertRectToView(view.bounds(), nullptr);
    return frame.center();
}

// The navigation stack the user looks at: in the top-most presented controller (or the
// root), through the selected tab.
std::shared_ptr<platform::NavigationController> showingNavigation(const platform::Window& window) {
    auto controller = window.topPresentedViewController();
    if (!controller) controller = window.rootViewController();
    if (const auto tabs = std::dynamic_pointer_cast<platform::TabBarController>(controller)) {
        controller = tabs->selectedViewController();
    }
    return std::dynamic_pointer_cast<platform::NavigationController>(controller);
}

// What of the window a view can show in: the screen, narrowed by each scroll view around it.
platform::Rect shownArea(const platform::View& view, const platform::Rect& screen) {
    platform::Rect area = screen;
    for (auto around = view.superview(); around; around = around->superview()) {
        if (dynamic_cast<const platform::ScrollView*>(around.get()))
            area = area.intersection(around->convertRectToView(around->bounds(), nullptr));
    }
    return area;
}

// The innermost scroll view under `point` whose content reaches further down than it shows.
std::shared_ptr<platform::ScrollView> verticalScrollViewAt(platform::View& root, Point point) {
    for (auto view = root.hitTest(point); view; view = view->superview()) {
        auto scroll = std::dynamic_pointer_cast<platform::ScrollView>(view);
        if (scroll && scroll->isScrollEnabled() &&
            scroll->maximumContentOffset().y > scroll->minimumContentOffset().y)
            return scroll;
    }
    return nullptr;
}

}  // namespace

TourRunner::TourRunner(render::FrameRenderer& renderer, CountingHttpClient& http,
                       std::function<std::shared_ptr<platform::Window>()> window, std::filesystem::path out)
    : renderer_(renderer), http_(http), window_(std::move(window)), out_(std::move(out)) {}

platform::Point TourRunner::onScreen(platform::Point written, platform::Size size) {
    return {written.x < 0 ? size.width + written.x : written.x,
            written.y < 0 ? size.height + written.y : written.y};
}

void TourRunner::waitIdle() {
    auto& loop = platform::RunLoop::main();
    const auto limit = std::chrono::steady_clock::now() + kIdleLimit;
    for (;;) {
        loop.runUntilIdle();
        const auto next = loop.timeUntilNextTimer();
        const bool settling = next && *next <= kSettleHorizon;
        if (http_.inFlight() == 0 && !loop.hasPendingTasks() && !settling) break;
        if (std::chrono::steady_clock::now() > limit) {
            std::cerr << "tour: still busy after " << kIdleLimit.count() << " s, going on\n";
            break;
        }
        loop.runFor(settling ? std::min<platform::Duration>(*next, 50ms) : platform::Duration(10ms));
    }
    if (const auto window = window_()) window->layoutAndDisplayIfNeeded();
}

void TourRunner::letMovesEnd(platform::Window& window) {
    platform::waitUntilAtRest(window,
                              [](platform::Duration span) { platform::RunLoop::main().runFor(span); });
    window.layoutAndDisplayIfNeeded();
}

bool TourRunner::expectText(const TourStep& step, std::string& why) {
    auto& loop = platform::RunLoop::main();
    const auto within =
        std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(step.seconds));
    // Time is counted by what was let pass, so a manual clock and a real one agree.
    platform::Duration waited{0};
    for (;;) {
        const auto window = requireWindow();
        window->layoutAndDisplayIfNeeded();
        if (findViewShowing(*window, step.text)) {
            if (!step.legible) return true;
            const auto faults = platform::readingFaultsOfText(*window, step.text);
            if (faults.empty()) return true;
            why.clear();
            for (const auto& fault : faults) why += (why.empty() ? "" : "; ") + fault;
            return false;
        }
        if (waited >= within) {
            std::ostringstream message;
            message << "nothing on screen shows \"" << step.text << "\" within " << step.seconds
                    << " s; it shows:";
            const auto shown = visibleTexts(*window);
            for (size_t i = 0; i < shown.size() && i < kShownInMessage; ++i)
                message << " \"" << shown[i] << "\"";
            if (shown.size() > kShownInMessage) message << " ...";
            why = message.str();
            return false;
        }
        const auto slice = std::min<platform::Duration>(kExpectPoll, within - waited);
        loop.runFor(slice);
        loop.runUntilIdle();
        waited += slice;
    }
}

bool TourRunner::scrollTo(const TourStep& step, std::string& why) {
    double direction = 1;  // down the content first; back up once its end comes
    for (int pages = 0;; ++pages) {
        const auto window = requireWindow();
        letMovesEnd(*window);
        std::optional<double> by;  // as far as the view found needs, when one is found
        if (const auto view = findViewShowing(*window, step.text)) {
            const platform::Rect frame = view->convertRectToView(view->bounds(), nullptr);
            const platform::Rect area = shownArea(*view, window->bounds());
            // A view taller than what shows is in view from its top.
            const bool tall = frame.height() > area.height();
            if (area.contains(frame) || (tall && frame.minY() >= area.minY() && frame.minY() < area.maxY()))
                return true;
            by = frame.minY() < area.minY() || tall ? frame.minY() - area.minY() - kScrollToMargin
                                                    : frame.maxY() - area.maxY() + kScrollToMargin;
        }
        if (pages == kScrollToPages) {
            why = "nothing showed \"" + step.text + "\" whole after " + std::to_string(pages) + " pages";
            return false;
        }
        const auto scroll = verticalScrollViewAt(*window, onScreen(*step.point, window->bounds().size));
        if (!scroll) {
            why = "nothing under the point scrolls up and down";
            return false;
        }
        const double page = scroll->bounds().height() * kScrollToPage;
        const double delta = by ? std::clamp(*by, -page, page) : direction * page;
        // At the end too: pulling past it may load more (a list's "上拉可以加载更多").
        const double before = scroll->contentOffset().y, length = scroll->contentSize().height;
        scroll->scrollWheel({0, delta});
        waitIdle();
        if (scroll->contentOffset().y != before || scroll->contentSize().height != length) continue;
        if (!by && direction > 0) {
            direction = -1;
            continue;
        }
        why = "the scroll view reached its end before anything showed \"" + step.text + "\" whole";
        return false;
    }
}

// The Sandbox's control path, beside the API the client is configured for: the next answer of
// the step's path as the step says.
bool TourRunner::setFault(const TourStep& step, std::string& why) {
    const std::string api = platform::Config::current().apiBaseURL();
    const size_t scheme = api.find("://");
    const size_t pathStart = scheme == std::string::npos ? std::string::npos : api.find('/', scheme + 3);
    if (pathStart == std::string::npos) {
        why = "no server address in the configuration";
        return false;
    }
    platform::FormFields fields{{"path", step.text}};
    for (const auto& [key, value] : step.fault.items()) {
        fields.emplace_back(key, value.is_string()    ? value.get<std::string>()
                                 : value.is_boolean() ? (value.get<bool>() ? "true" : "false")
                                                      : value.dump());
    }
    const auto answer =
        http_.postBlocking(api.substr(0, pathStart) + "/_control/next", fields, kControlTimeout);
    if (answer.answered() && answer.status == 200) return true;
    why = "the Sandbox's control path did not take the fault (" +
          (answer.answered() ? "HTTP " + std::to_string(answer.status) : answer.errorText) + ")";
    return false;
}

std::shared_ptr<platform::Window> TourRunner::requireWindow() {
    auto window = window_();
    if (!window) throw std::runtime_error("the app shows no window");
    return window;
}

TourRunner::Result TourRunner::run(const TourScript& script, bool strict) {
    Result result;
    std::filesystem::create_directories(out_);
    textCheck_ = std::make_unique<TourTextCheck>(script, out_ / TourTextCheck::kFileName);
    waitIdle();
    for (const TourStep& step : script.steps) {
        std::string why;
        if (!perform(step, result, why)) {
            if (strict || !step.optional)
                throw std::runtime_error("tour step " + step.description + ": " + why);
            std::cerr << "tour: skipped " << step.description << " (" << why << ")\n";
            result.skipped.push_back(step.description);
        }
        waitIdle();
    }
    result.textFindings = textCheck_->findings();
    const auto check = std::move(textCheck_);
    check->finish();
    return result;
}

bool TourRunner::perform(const TourStep& step, Result& result, std::string& why) {
    using Kind = TourStep::Kind;
    auto& loop = platform::RunLoop::main();
    switch (step.kind) {
        case Kind::WaitIdle:
            return true;
        case Kind::Wait:
            loop.runFor(
                std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(step.seconds)));
            return true;
        case Kind::Tap:
        case Kind::DoubleTap: {
            const auto window = requireWindow();
            letMovesEnd(*window);
            Point point;
            if (step.point) {
                point = onScreen(*step.point, window->bounds().size);
            } else {
                // The view the step names: by its image, as a row's switch, or by its text.
                std::shared_ptr<platform::View> view;
                if (!step.image.empty()) {
                    view = findViewShowingImage(*window, step.image);
                    why = "nothing on screen shows the image \"" + step.image + "\"";
                } else if (!step.switchBeside.empty()) {
                    view = findSwitchBeside(*window, step.switchBeside);
                    why = findViewShowing(*window, step.switchBeside)
                              ? "no switch stands in the row of \"" + step.switchBeside + "\""
                              : "nothing on screen shows \"" + step.switchBeside + "\"";
                } else {
                    view = findViewShowing(*window, step.text);
                    why = "nothing on screen shows \"" + step.text + "\"";
                }
                if (!view) return false;
                why.clear();
                point = centerInWindow(*view);
            }
            window->tap(point);
            if (step.kind == Kind::DoubleTap) {
                // The app and its requests run meanwhile (the loop serves the network while it
                // waits); the finger comes down again on the screen as it is then, moving or not.
                loop.runFor(std::chrono::duration_cast<platform::Duration>(
                    std::chrono::duration<double>(step.seconds)));
                const auto now = requireWindow();
                now->layoutAndDisplayIfNeeded();
                now->tap(point);
            }
            return true;
        }
        case Kind::Type: {
            const auto window = requireWindow();
            if (!step.target.empty()) {
                letMovesEnd(*window);
                const auto field = findViewShowing(*window, step.target);
                if (!field) {
                    why = "no field shows \"" + step.target + "\"";
                    return false;
                }
                window->tap(centerInWindow(*field));
                loop.runUntilIdle();
            }
            const auto input = std::dynamic_pointer_cast<platform::KeyInput>(window->firstResponder());
            if (!input) {
                why = "no text field is being edited";
                return false;
            }
            // One character at a time, as a keyboard types.
            for (char32_t c : platform::codePoints(step.text)) {
                input->insertText(platform::toUtf8(std::u32string(1, c)));
                loop.runUntilIdle();
            }
            return true;
        }
        case Kind::Key: {
            const auto window = requireWindow();
            const auto input = std::dynamic_pointer_cast<platform::KeyInput>(window->firstResponder());
            if (!input) {
                why = "no text field is being edited";
                return false;
            }
            if (step.text == "return") {
                input->pressReturn();
            } else {
                input->deleteBackward();
            }
            return true;
        }
        case Kind::Scroll: {
            const auto window = requireWindow();
            letMovesEnd(*window);
            if (!platform::ScrollView::scrollWheel(*window, onScreen(*step.point, window->bounds().size),
                                                   step.vector)) {
                why = "nothing under the point scrolls that way";
                return false;
            }
            return true;
        }
        case Kind::ScrollTo:
            return scrollTo(step, why);
        case Kind::Drag: {
            if (step.path.size() < 2) {
                why = "a drag goes through two points or more";
                return false;
            }
            const auto window = requireWindow();
            letMovesEnd(*window);
            // The finger moves on from each point to the next in small steps, as a finger
            // passes over what lies between.
            Point from = onScreen(step.path.front(), window->bounds().size);
            window->touchDown(from);
            for (size_t leg = 1; leg < step.path.size(); ++leg) {
                const Point to = onScreen(step.path[leg], window->bounds().size);
                for (int i = 1; i <= kDragSteps; ++i) {
                    const double t = double(i) / kDragSteps;
                    window->touchMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
                    loop.runUntilIdle();
                }
                from = to;
            }
            window->touchUp(from);
            return true;
        }
        case Kind::Pattern: {
            const auto window = requireWindow();
            letMovesEnd(*window);
            // From point to point, touching the pattern's points alone.
            const auto path = patternPath(*window, step.text);
            if (path.empty()) {
                why = "no gesture grid on screen to draw \"" + step.text + "\" on";
                return false;
            }
            window->touchDown(path.front());
            for (size_t i = 1; i < path.size(); ++i) {
                window->touchMove(path[i]);
                loop.runUntilIdle();
            }
            window->touchUp(path.back());
            return true;
        }
        case Kind::Background: {
            auto& application = platform::Application::shared();
            application.enterBackground();
            waitIdle();
            // Away for the step's time on the app's own clock, which then tells the app how long
            // it was away.
            if (step.seconds > 0)
                loop.runFor(std::chrono::duration_cast<platform::Duration>(
                    std::chrono::duration<double>(step.seconds)));
            application.enterForeground();
            return true;
        }
        case Kind::Show: {
            const auto window = requireWindow();
            if (!platform::StoryboardRegistry::shared().hasScene(step.target, step.text)) {
                why = "no scene \"" + step.text + "\" in the storyboard \"" + step.target + "\"";
                return false;
            }
            auto controller =
                platform::Storyboard::named(step.target)->instantiateViewControllerWithIdentifier(step.text);
            if (auto top = window->topPresentedViewController()) {
                top->presentViewController(controller, false);
            } else {
                window->setRootViewController(controller);
            }
            return true;
        }
        case Kind::Push: {
            const auto window = requireWindow();
            if (!platform::StoryboardRegistry::shared().hasScene(step.target, step.text)) {
                why = "no scene \"" + step.text + "\" in the storyboard \"" + step.target + "\"";
                return false;
            }
            const auto navigation = showingNavigation(*window);
            if (!navigation) {
                why = "no navigation stack shows";
                return false;
            }
            navigation->pushViewController(
                platform::Storyboard::named(step.target)->instantiateViewControllerWithIdentifier(step.text),
                false);
            return true;
        }
        case Kind::Expect:
            return expectText(step, why);
        case Kind::Fault:
            return setFault(step, why);
        case Kind::Snapshot: {
            const auto window = requireWindow();
            const auto path = out_ / (step.text + ".png");
            if (!render::savePng(renderer_.render(*window, platform::Screen::main().scale()), path)) {
                why = "cannot write " + path.string();
                return false;
            }
            result.snapshots.push_back(path);
            // The texts as the picture shows them (rendering ran the window's layout pass).
            if (textCheck_) textCheck_->check(*window, step.text);
            return true;
        }
    }
    return false;
}

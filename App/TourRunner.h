#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "App/TourScript.h"
#include "App/TourTextCheck.h"
#include "Platform/UIKit/Geometry.h"

namespace platform {
class Window;
}
namespace render {
class FrameRenderer;
}
class CountingHttpClient;

// Follows a tour on the running app: each step acts as a user would (through the window's
// touches and the focused text field's keys), then waits until the app is idle; snapshots
// are painted at the screen's scale into the output folder.
class TourRunner {
public:
    struct Result {
        std::vector<std::filesystem::path> snapshots;
        std::vector<std::string> skipped;  // optional steps that could not run
        // "<snapshot>: <finding>" for each text of a snapshot that cannot be read whole and
        // that the tour does not accept (TourTextCheck; also in <out>/text-findings.txt).
        std::vector<std::string> textFindings;
    };

    TourRunner(render::FrameRenderer& renderer, CountingHttpClient& http,
               std::function<std::shared_ptr<platform::Window>()> window, std::filesystem::path out);

    // Throws std::runtime_error when a step that is not optional cannot run (or, with
    // `strict`, any step), and at the end when the tour fails on its text findings.
    Result run(const TourScript& script, bool strict = false);

    // A step's point on a screen of `size`: a negative coordinate counts back from its right or
    // bottom edge.
    static platform::Point onScreen(platform::Point written, platform::Size size);

    // Runs the main loop until nothing is ready, no request is in flight and no timer is due
    // within a short while (a transition's end), or until the time limit.
    void waitIdle();

private:
    // False when the step cannot run; `why` then says why.
    bool perform(const TourStep& step, Result& result, std::string& why);
    // Runs the main loop until no view of the window moves (View::isMoving) and no page of it
    // is in transition, as a user looks before touching.
    void letMovesEnd(platform::Window& window);

    // True once a view showing the step's text stands whole in view, scrolling the scroll view
    // under the step's point as far as that view needs, or while none shows the text a page at
    // a time further down, then back up once the content's end came first.
    bool scrollTo(const TourStep& step, std::string& why);
    // True once a visible view shows the step's text, looking again as time passes up to the
    // step's limit; for a legible step, and the whole screen's reading check finds no fault of
    // the label showing it (platform::readingFaultsOfText).
    bool expectText(const TourStep& step, std::string& why);
    // Puts the step's fault on the Sandbox that the client is configured for.
    bool setFault(const TourStep& step, std::string& why);
    std::shared_ptr<platform::Window> requireWindow();

    render::FrameRenderer& renderer_;
    CountingHttpClient& http_;
    std::function<std::shared_ptr<platform::Window>()> window_;
    std::filesystem::path out_;
    std::unique_ptr<TourTextCheck> textCheck_;  // while a tour runs
};

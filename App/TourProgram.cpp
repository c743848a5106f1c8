#include "App/TourProgram.h"

#include <optional>

#include "App/ClientProgram.h"
#include "App/SandboxAfresh.h"
#include "App/TemporaryHome.h"
#include "App/WebPageGalleryViewController.h"
#include "App/WidgetGalleryViewController.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/DayHeldClock.h"

TourRunner::Result playTour(const ProgramArguments& given, int argc, const char* const* argv,
                            const TourScript& script, const std::filesystem::path& out) {
    // The app and its Sandbox agree on the day and the hour, as a phone and its server do.
    if (given.heldDayNoon)
        platform::Clock::install(std::make_shared<platform::DayHeldClock>(*given.heldDayNoon));
    std::filesystem::create_directories(out);
    // Without a home of its own the tour starts as a fresh install, so every run shows the same.
    ProgramArguments arguments = given;
    std::optional<TemporaryHome> fresh;
    if (arguments.home.empty()) arguments.home = fresh.emplace().path();
    ClientProgram program(arguments, argc, argv);
    // Before the app asks for its first token: starting afresh forgets every token.
    if (!arguments.keepSandboxState) startSandboxAfresh(platform::Config::current(), program.http());
    WidgetGalleryViewController::registerScene();
    WebPageGalleryViewController::registerScene();
    program.launch();
    TourRunner runner(
        program.renderer(), program.http(), [&program] { return program.shownWindow(); }, out);
    try {
        TourRunner::Result result = runner.run(script, arguments.strict);
        program.shutdown();
        return result;
    } catch (...) {
        // The app's timers and background work go before what they touch does.
        program.shutdown();
        throw;
    }
}

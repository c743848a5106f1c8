#include "App/TourProgram.h"

#include "App/ClientProgram.h"
#include "Classes/common/WidgetGalleryViewController.h"

TourRunner::Result playTour(const ProgramArguments& arguments, int argc, const char* const* argv,
                            const TourScript& script, const std::filesystem::path& out) {
    std::filesystem::create_directories(out);
    ClientProgram program(arguments, argc, argv);
    WidgetGalleryViewController::registerScene();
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

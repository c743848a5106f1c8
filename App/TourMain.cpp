// tour: runs the client headless (Qt's offscreen platform), follows a scripted tour and
// writes the snapshots it asks for as PNGs.

#include <QGuiApplication>
#include <cstdlib>
#include <iostream>

#include "App/ClientProgram.h"
#include "App/TourRunner.h"
#include "App/TourScript.h"
#include "Classes/common/WidgetGalleryViewController.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UIKit/Application.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication qt(argc, argv);
    try {
        const ProgramArguments arguments = ProgramArguments::parse(argc, argv);
        const TourScript script = TourScript::load(arguments.tour.empty() ? JJ_DEFAULT_TOUR : arguments.tour);
        const std::filesystem::path out = arguments.out.empty() ? "tour-shots" : arguments.out;
        std::filesystem::create_directories(out);

        ClientProgram program(arguments, argc, argv);
        // The debug page of the app's widgets, which tours open by its scene name.
        WidgetGalleryViewController::registerScene();
        program.launch();
        TourRunner runner(
            program.renderer(), program.http(), [&program] { return program.shownWindow(); }, out);
        const TourRunner::Result result = runner.run(script, arguments.strict);

        std::cout << "tour " << script.name << ": " << result.snapshots.size() << " snapshots in "
                  << std::filesystem::absolute(out).string() << "\n";
        for (const auto& path : result.snapshots) std::cout << "  " << path.filename().string() << "\n";
        if (!result.skipped.empty())
            std::cout << "  (" << result.skipped.size()
                      << " optional steps skipped: their screens are not there)\n";
        program.shutdown();
        return 0;
    } catch (const platform::ConfigError& error) {
        std::cerr << "tour: " << error.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "tour: " << error.what() << "\n";
        return 1;
    }
}

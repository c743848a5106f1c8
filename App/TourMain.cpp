// tour: runs the client headless (Qt's offscreen platform), follows a scripted tour and
// writes the snapshots it asks for as PNGs.

#include <QGuiApplication>
#include <cstdlib>
#include <iostream>

#include "App/TourProgram.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/Dates.h"

int main(int argc, char** argv) {
    // Help is answered before Qt starts, so it prints without creating the application.
    if (ProgramArguments::asksForHelp(argc, argv)) {
        std::cout << ProgramArguments::tourUsage();
        return 0;
    }
    // The last argument 0 keeps a QT_QPA_PLATFORM that is already set; it must be set before
    // QGuiApplication is constructed, because Qt picks its platform then.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::dates::useChinaStandardTime();
    // QGuiApplication removes Qt's own options from argc and argv, and the program's arguments are
    // parsed afterwards.
    QGuiApplication qt(argc, argv);
    try {
        const ProgramArguments arguments = ProgramArguments::parse(argc, argv);
        // Without a tour or an output folder, the built-in default tour and tour-shots in the
        // working folder are used.
        const TourScript script = TourScript::load(arguments.tour.empty() ? JJ_DEFAULT_TOUR : arguments.tour);
        const std::filesystem::path out = arguments.out.empty() ? "tour-shots" : arguments.out;
        const TourRunner::Result result = playTour(arguments, argc, argv, script, out);

        std::cout << "tour " << script.name << ": " << result.snapshots.size() << " snapshots in "
                  << std::filesystem::absolute(out).string() << "\n";
        for (const auto& path : result.snapshots) std::cout << "  " << path.filename().string() << "\n";
        if (!result.skipped.empty())
            std::cout << "  (" << result.skipped.size()
                      << " optional steps skipped: their screens are not there)\n";
        return 0;
    } catch (const ProgramArguments::UsageError& error) {
        // Bad arguments and configuration errors exit with 2, and bad arguments also print the
        // usage text; every other failure exits with 1.
        std::cerr << "tour: " << error.what() << "\n" << ProgramArguments::tourUsage();
        return 2;
    } catch (const platform::ConfigError& error) {
        std::cerr << "tour: " << error.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "tour: " << error.what() << "\n";
        return 1;
    }
}

// client: the desktop program. Starts the client's application delegate against the
// configured server and shows the phone's screen in a window.

#include <QGuiApplication>
#include <iostream>

#include "App/ClientProgram.h"
#include "App/ClientWindow.h"
#include "App/RunLoopDriver.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/Dates.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UIKit/Application.h"

int main(int argc, char** argv) {
    // Help is checked before the Qt application is built, so the usage prints even where no window
    // system can start.
    if (ProgramArguments::asksForHelp(argc, argv)) {
        std::cout << ProgramArguments::clientUsage();
        return 0;
    }
    platform::dates::useChinaStandardTime();
    QGuiApplication qt(argc, argv);
    try {
        const ProgramArguments arguments = ProgramArguments::parse(argc, argv);
        ClientProgram program(arguments, argc, argv);
        // Both lambdas capture by reference, and locals are destroyed in reverse order, so the
        // driver goes first, then the window, then the program they point into.
        ClientWindow window(program.renderer(), [&program] { return program.shownWindow(); });
        RunLoopDriver driver(platform::RunLoop::main(), [&window] { window.scheduleFrame(); });
        program.launch();
        window.show();
        const int status = qt.exec();
        // shutdown runs after Qt's loop returns, while the window, driver and program still exist.
        program.shutdown();
        return status;
    } catch (const ProgramArguments::UsageError& error) {
        std::cerr << "client: " << error.what() << "\n" << ProgramArguments::clientUsage();
        return 2;
    } catch (const platform::ConfigError& error) {
        std::cerr << "client: " << error.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "client: " << error.what() << "\n";
        return 1;
    }
}

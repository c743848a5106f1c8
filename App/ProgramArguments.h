#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "Platform/Foundation/Clock.h"
#include "Platform/UIKit/Geometry.h"
#include "Platform/UIKit/Screen.h"

// What the programs take on their command line ("--name value" or "--name=value"):
//   --config PATH   the client configuration (else JJ_CONFIG, else client-config.json beside
//                   the program)
//   --home DIR      the app's sandbox home folder (else the default one)
//   --images DIR    the images folder (else JJ_IMAGES_DIR, else the source tree's)
//   --screen WxH    the phone's screen in points, one of platform::Screen::phones() (else
//                   375x667)
//   --tour FILE     tour: the script to follow (else the default tour)
//   --out DIR       tour: where the PNGs go (else ./tour-shots)
//   --strict        tour: a step that cannot run stops the tour with an error
//   --keep-sandbox-state  tour: a local Sandbox keeps its accounts as they are (else they start
//                   afresh from its demo users)
//   --hold-day YYYY-MM-DD  tour: the app's clock holds that China day (platform::DayHeldClock),
//                   as a Sandbox given the same day does (else the real clock)
//   --verbose       also print the info lines of the log (each request's outcome and the
//                   like); warnings and errors print without it
//   --help, -h      print the program's usage and do nothing else
struct ProgramArguments {
    std::filesystem::path home;
    std::filesystem::path images;
    std::filesystem::path tour;
    std::filesystem::path out;
    platform::Size screen = platform::Screen().bounds().size;
    bool strict = false;
    bool keepSandboxState = false;
    bool verbose = false;
    // Noon (China time) of the day --hold-day names; nothing: the real clock.
    std::optional<platform::WallTime> heldDayNoon;

    // A command line the program cannot take: an unknown option, one without its value or with
    // a value it does not take.
    struct UsageError : std::invalid_argument {
        using std::invalid_argument::invalid_argument;
    };
    // Throws UsageError.
    static ProgramArguments parse(int argc, const char* const* argv);

    // The main screen the programs install before the app starts: the phone of `screen`.
    std::shared_ptr<platform::Screen> phoneScreen() const;

    // Whether the command line asks for the usage, read before anything else is started (a
    // window system that is missing must not stand between a user and the help text).
    static bool asksForHelp(int argc, const char* const* argv);
    // The usage texts the programs print for --help and after a wrong option.
    static std::string clientUsage();
    static std::string tourUsage();
};

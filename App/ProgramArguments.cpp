/*
 * Turns the command line into a ProgramArguments and builds the usage texts for both programs.
 * parse walks argv once: three flags set booleans, and every other argument must be a known option
 * whose value follows an '=' or comes as the next argument. --screen and --hold-day values are
 * checked at once and throw UsageError, the four path options are written through a name-to-member
 * map, and --config is only checked for a value. asksForHelp scans separately so help can be
 * answered before anything is parsed. Both usage texts share the common options and a screen line
 * built from the known phones.
 */
#include "App/ProgramArguments.h"

#include <charconv>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "Platform/Foundation/DayHeldClock.h"

namespace {

// Truncates to whole points, so a size of 375 by 667 gives "375x667".
std::string sizeText(platform::Size size) {
    return std::to_string(int(size.width)) + "x" + std::to_string(int(size.height));
}

// "320x568": one of the phones' screens, else a usage error naming them.
platform::Size phoneSize(const std::string& text) {
    // A part counts only if it is non-empty and from_chars took all of it as an int, so "375a" and
    // "" both fail.
    const auto number = [](std::string_view part, int& value) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return error == std::errc() && end == part.data() + part.size() && !part.empty();
    };
    // Splits at the first 'x': "375x667" gives 375 and 667, while "375x667x2" fails because
    // "667x2" is not wholly a number.
    const size_t x = text.find('x');
    int width = 0, height = 0;
    if (x != std::string::npos && number(std::string_view(text).substr(0, x), width) &&
        number(std::string_view(text).substr(x + 1), height)) {
        const platform::Size size{double(width), double(height)};
        // Only a size that Screen::phone recognises is taken; any other well-formed size falls
        // through to the error.
        if (platform::Screen::phone(size)) return size;
    }
    // The error names every known phone, joined by ", " in the order Screen::phones() gives them.
    std::string known;
    for (const auto& phone : platform::Screen::phones())
        known += (known.empty() ? "" : ", ") + sizeText(phone->bounds().size);
    throw ProgramArguments::UsageError("--screen takes one of " + known + ", not " + text);
}

// "2026-12-14": noon (China time) of that day, else a usage error.
platform::WallTime noonOfDayToHold(const std::string& text) {
    // Text that noonOf cannot read gives nothing, which becomes a usage error.
    if (const auto noon = platform::DayHeldClock::noonOf(text)) return *noon;
    throw ProgramArguments::UsageError("--hold-day takes a day written YYYY-MM-DD, not " + text);
}

}  // namespace

ProgramArguments ProgramArguments::parse(int argc, const char* const* argv) {
    ProgramArguments result;
    // One lookup in this map both recognises a path option and finds the member it fills.
    const std::map<std::string, std::filesystem::path*> paths = {{"--home", &result.home},
                                                                 {"--images", &result.images},
                                                                 {"--tour", &result.tour},
                                                                 {"--out", &result.out}};
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Flags take no value: "--strict=1" does not match here, is split below, and fails as the
        // unknown option "--strict".
        if (arg == "--strict") {
            result.strict = true;
            continue;
        }
        if (arg == "--keep-sandbox-state") {
            result.keepSandboxState = true;
            continue;
        }
        if (arg == "--verbose") {
            result.verbose = true;
            continue;
        }
        std::string value;
        bool hasValue = false;
        // Only an argument starting with "--" is split, and only at its first '=': "--home=/a=b"
        // gives the option "--home" and the value "/a=b".
        if (const auto equals = arg.find('='); arg.starts_with("--") && equals != std::string::npos) {
            value = arg.substr(equals + 1);
            arg = arg.substr(0, equals);
            hasValue = true;
        }
        const bool known =
            arg == "--config" || arg == "--screen" || arg == "--hold-day" || paths.contains(arg);
        // Anything else, including a bare word, is refused here.
        if (!known) throw UsageError("unknown option " + arg);
        if (!hasValue) {
            // Without '=', the next argument is taken as the value whatever it looks like, so
            // "--home --verbose" sets home to "--verbose".
            if (i + 1 >= argc) throw UsageError(arg + " needs a value");
            value = argv[++i];
        }
        // "--home=" and an empty next argument both count as a missing value.
        if (value.empty()) throw UsageError(arg + " needs a value");
        if (arg == "--config") continue;  // read by the configuration itself
        if (arg == "--screen") {
            // A repeated option is accepted, and its last value wins.
            result.screen = phoneSize(value);
            continue;
        }
        if (arg == "--hold-day") {
            result.heldDayNoon = noonOfDayToHold(value);
            continue;
        }
        *paths.at(arg) = value;
    }
    return result;
}

std::shared_ptr<platform::Screen> ProgramArguments::phoneScreen() const {
    return platform::Screen::phone(screen);
}

bool ProgramArguments::asksForHelp(int argc, const char* const* argv) {
    // Any position counts, even one where the word would be an option's value: "--home -h" still
    // asks for help.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") return true;
    }
    return false;
}

namespace {

// Shared by both usage texts, so the two programs describe these options the same way.
const char* const kCommonOptions =
    "  --config PATH   the client configuration: the Sandbox prints its path when it starts\n"
    "                  (else JJ_CONFIG, else client-config.json beside the program)\n"
    "  --images DIR    the images folder (else JJ_IMAGES_DIR, else the source tree's Resources/images)\n"
    "  --verbose       also print the log's info lines (each request's outcome and the like);\n"
    "                  warnings and errors print without it\n";

// The phones' screens, each with its pixels per point: "375x667 (default, 2x), 320x568 (2x), ...".
std::string screenOption() {
    std::ostringstream text;
    // Labels the first phone from Screen::phones() as the default and prints each phone's scale
    // after its size.
    text << "  --screen WxH    the phone's screen in points:";
    bool first = true;
    for (const auto& phone : platform::Screen::phones()) {
        text << (first ? " " : ", ") << sizeText(phone->bounds().size) << " (" << (first ? "default, " : "")
             << phone->scale() << "x)";
        first = false;
    }
    text << "\n";
    return text.str();
}

std::string joined(std::initializer_list<std::string> parts) {
    std::ostringstream text;
    for (const auto& part : parts) text << part;
    return text.str();
}

}  // namespace

std::string ProgramArguments::clientUsage() {
    // The client text lists only the options its program takes, and its --home default differs
    // from the tour's.
    return joined(
        {"usage: client [--config PATH] [--home DIR] [--images DIR] [--screen WxH] [--verbose]\n"
         "Shows the phone client in a window against the configured server.\n",
         kCommonOptions, screenOption(),
         "  --home DIR      the app's home folder: its settings and caches (default: the user's\n"
         "                  data folder, kept between runs as on a phone)\n"
         "  --help, -h      this text\n"});
}

std::string ProgramArguments::tourUsage() {
    return joined(
        {"usage: tour [--config PATH] [--home DIR] [--images DIR] [--screen WxH] [--tour FILE] [--out DIR]\n"
         "            [--strict] [--keep-sandbox-state] [--hold-day YYYY-MM-DD] [--verbose]\n"
         "Plays a scripted tour of the client headless and writes its snapshots as PNGs.\n",
         kCommonOptions, screenOption(),
         "  --home DIR      the app's home folder (default: a fresh, empty one made for the run and\n"
         "                  removed afterwards, so every run starts as a new install)\n"
         "  --tour FILE     the tour to follow (default: App/tours/default.json)\n"
         "  --out DIR       where the PNGs go (default: ./tour-shots)\n"
         "  --strict        a step that cannot run stops the tour with an error\n"
         "  --keep-sandbox-state  a local Sandbox keeps its accounts as they are (default: they\n"
         "                  start afresh from its demo users, so every run shows the same)\n"
         "  --hold-day YYYY-MM-DD  the app's clock reads noon (China time) of that China day at the\n"
         "                  start and goes on at the real pace, as the Sandbox's does when given the\n"
         "                  same day (sandbox --hold-day): no midnight moves the demo's figures under\n"
         "                  the tour (default: the real clock)\n"
         "  --help, -h      this text\n"
         "A tour's steps are described in App/TourScript.h; {\"expect\": TEXT, \"within\": SECONDS}\n"
         "stops the tour with an error when no visible view shows TEXT in time (default 3 s);\n"
         "{\"fault\": PATH, \"status\": 502, \"body\": TEXT} has the Sandbox answer PATH's next request "
         "so.\n"});
}

#include "App/ProgramArguments.h"

#include <map>

ProgramArguments ProgramArguments::parse(int argc, const char* const* argv) {
    ProgramArguments result;
    const std::map<std::string, std::filesystem::path*> paths = {{"--home", &result.home},
                                                                 {"--images", &result.images},
                                                                 {"--tour", &result.tour},
                                                                 {"--out", &result.out}};
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--strict") {
            result.strict = true;
            continue;
        }
        std::string value;
        bool hasValue = false;
        if (const auto equals = arg.find('='); arg.starts_with("--") && equals != std::string::npos) {
            value = arg.substr(equals + 1);
            arg = arg.substr(0, equals);
            hasValue = true;
        }
        const bool known = arg == "--config" || paths.contains(arg);
        if (!known) throw std::invalid_argument("unknown option " + arg);
        if (!hasValue) {
            if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
            value = argv[++i];
        }
        if (value.empty()) throw std::invalid_argument(arg + " needs a value");
        if (arg == "--config") continue;  // read by the configuration itself
        *paths.at(arg) = value;
    }
    return result;
}

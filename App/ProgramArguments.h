#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

// What the programs take on their command line ("--name value" or "--name=value"):
//   --config PATH   the client configuration (else JJ_CONFIG, else client-config.json beside
//                   the program)
//   --home DIR      the app's sandbox home folder (else the default one)
//   --images DIR    the images folder (else JJ_IMAGES_DIR, else the source tree's)
//   --tour FILE     tour: the script to follow (else the default tour)
//   --out DIR       tour: where the PNGs go (else ./tour-shots)
//   --strict        tour: a step that cannot run stops the tour with an error
struct ProgramArguments {
    std::filesystem::path home;
    std::filesystem::path images;
    std::filesystem::path tour;
    std::filesystem::path out;
    bool strict = false;

    // Throws std::invalid_argument for an unknown option or one without its value.
    static ProgramArguments parse(int argc, const char* const* argv);
};

/*
 * Maps a resource name and extension to a file in one folder, answering only for files that exist.
 * main() builds one instance on its first call and keeps it for the rest of the process.
 */
#include "Platform/Foundation/Bundle.h"

#include <string>
#include <system_error>
#include <utility>

namespace platform {

Bundle::Bundle(std::filesystem::path resourceDirectory) : resourceDirectory_(std::move(resourceDirectory)) {}

const Bundle& Bundle::main() {
    static const Bundle instance(builtInResourceDirectory());
    return instance;
}

std::optional<std::filesystem::path> Bundle::pathForResource(std::string_view name,
                                                             std::string_view extension) const {
    std::string file(name);
    // An empty extension adds no dot: ("logo", "png") looks for "logo.png", ("readme", "") for
    // "readme".
    if (!extension.empty()) file.append(".").append(extension);
    // A name is one file of the folder, never a way out of it.
    if (file.empty() || file == "." || file == ".." || file.find('/') != std::string::npos)
        return std::nullopt;
    const auto path = resourceDirectory_ / file;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    return path;
}

}  // namespace platform

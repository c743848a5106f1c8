#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// A folder of the app's own read-only resource files, looked up by name and extension. The
// main bundle is the Resources folder of the source tree this build was made from (the
// renderer finds the images there by itself).
class Bundle {
public:
    explicit Bundle(std::filesystem::path resourceDirectory);

    static const Bundle& main();

    const std::filesystem::path& resourceDirectory() const { return resourceDirectory_; }
    // The resource "<name>.<extension>", when the bundle holds it.
    std::optional<std::filesystem::path> pathForResource(std::string_view name,
                                                         std::string_view extension) const;

private:
    // Where this build's resources are (written by the build into a source of its own).
    static std::filesystem::path builtInResourceDirectory();

    std::filesystem::path resourceDirectory_;
};

}  // namespace platform

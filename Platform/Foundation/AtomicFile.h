#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// Reads a whole file. Nothing when it is missing or cannot be read; `error` then says why
// (std::errc::no_such_file_or_directory for a missing file).
std::optional<std::string> readFileBytes(const std::filesystem::path& path, std::error_code& error);
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

// Replaces `path` with `bytes` so that a reader (or the next start after a crash) sees either
// the old file or the whole new one, never a part: the bytes go to an owner-only temporary
// file in the same folder, are flushed to disk, and the temporary file is renamed over the
// target. On failure the target is untouched, the temporary file removed, and false returned
// with `error` set. The file ends up owner-only (0600).
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::error_code& error);
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Removes the temporary files that writeFileAtomically(path, ...) left behind when the process
// ended in the middle of a write, once they are older than `olderThan` (a younger one may be a
// write in progress). Only files named as those writes name them are touched. Gives how many
// were removed.
size_t removeStaleTemporaryFiles(const std::filesystem::path& path, std::chrono::seconds olderThan);

}  // namespace platform

/*
 * Provides whole-file reads and atomic whole-file replacement on POSIX descriptors, plus removal
 * of leftovers from interrupted writes. writeFileAtomically and removeStaleTemporaryFiles share
 * the temporary naming (temporaryPrefix plus six characters), so a change to either must keep them
 * matching. FileDescriptor closes its descriptor on every exit path. Reads and writes retry when a
 * signal interrupts them.
 */
#include "Platform/Foundation/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

std::error_code lastError() {
    return std::error_code(errno, std::generic_category());
}

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { close(); }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and reports whether the close succeeded (a late write error shows here).
    bool close() {
        // A descriptor that is already closed or was never opened counts as success, so the
        // destructor does nothing after an explicit close.
        if (fd_ < 0) return true;
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may accept fewer bytes than asked. The loop drops what was written and sends the
        // rest.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(size_t(written));
    }
    return true;
}

// The temporary file of a write to `path` is ".<name>." followed by six characters.
std::string temporaryPrefix(const std::filesystem::path& path) {
    // For a target "data.json" the prefix is ".data.json.", and mkostemp replaces the six X's that
    // follow it.
    return "." + path.filename().string() + ".";
}
constexpr size_t kTemporarySuffixLength = 6;

}  // namespace

std::optional<std::string> readFileBytes(const std::filesystem::path& path, std::error_code& error) {
    error.clear();
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.valid()) {
        error = lastError();
        return std::nullopt;
    }
    std::string bytes;
    // Reads in 16 KiB chunks until read returns 0 at end of file. An empty file gives an empty
    // string, not nothing.
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            error = lastError();
            return std::nullopt;
        }
        if (count == 0) break;
        bytes.append(buffer, size_t(count));
    }
    return bytes;
}

std::optional<std::string> readFileBytes(const std::filesystem::path& path) {
    std::error_code ignored;
    return readFileBytes(path, ignored);
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::error_code& error) {
    error.clear();
    // A bare file name has no parent, so the temporary file goes in the current folder, which is
    // also where the rename lands.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::string temporary =
        (folder / (temporaryPrefix(path) + std::string(kTemporarySuffixLength, 'X'))).string();
    // mkstemp creates the file with mode 0600.
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.valid()) {
        error = lastError();
        return false;
    }
    auto fail = [&] {
        error = lastError();
        ::unlink(temporary.c_str());
        return false;
    };
    // The fsync comes before the rename, so the new contents are on disk before the name points at
    // them.
    if (!writeAll(file.get(), bytes) || ::fsync(file.get()) != 0) return fail();
    // Checked before the rename, so a close that reports an error never replaces the target.
    if (!file.close()) return fail();
    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail();
    // Make the rename itself durable.
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A failure to open or sync the folder is not reported, because the new file is already in
    // place under its name.
    if (directory.valid()) ::fsync(directory.get());
    return true;
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ignored;
    return writeFileAtomically(path, bytes, ignored);
}

size_t removeStaleTemporaryFiles(const std::filesystem::path& path, std::chrono::seconds olderThan) {
    namespace fs = std::filesystem;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const std::string prefix = temporaryPrefix(path);
    const auto cutoff = fs::file_time_type::clock::now() - olderThan;
    size_t removed = 0;
    std::error_code error;
    // An error opening or advancing through the folder ends the scan, and the count so far is
    // returned.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Only names of exactly the prefix plus six characters match. For "data.json",
        // ".data.json.bak" has three trailing characters and is left alone.
        if (name.size() != prefix.size() + kTemporarySuffixLength || !name.starts_with(prefix)) continue;
        std::error_code fileError;
        // An error reading a file's type or time skips that file instead of ending the scan.
        if (!it->is_regular_file(fileError) || fileError) continue;
        const auto written = it->last_write_time(fileError);
        if (fileError || written > cutoff) continue;
        if (fs::remove(it->path(), fileError) && !fileError) ++removed;
    }
    return removed;
}

}  // namespace platform

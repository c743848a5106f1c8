/*
 * Keeps image bytes on disk, one file per address inside folder_, named by the lowercase hex
 * SHA-256 of the address. store() creates the folder, writes the bytes to a ".part" file beside
 * the target with owner-only permissions, and renames that file over the target. A reader going
 * through find() therefore sees either the old file or the whole new one. find() reads the file
 * back whole and treats a missing, unreadable or empty file as a miss.
 */
#include "Platform/Net/ImageDiskCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include <openssl/evp.h>

#include "Platform/Foundation/Sandbox.h"

namespace platform {

namespace {

// Each digest byte becomes two lowercase hex digits, high nibble first, so SHA-256's 32 bytes give
// a 64-character file name.
std::string sha256Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0xf];
    }
    return hex;
}

// Writes the file readable by the owner alone, like every other file of the app, also when a
// temporary file of an earlier run is there. Not flushed to disk: an image lost in a crash is
// fetched again.
bool writeOwnerOnly(const std::filesystem::path& file, const std::string& bytes) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) return false;
    bool written = ::fchmod(descriptor, 0600) == 0;
    // write() may take fewer bytes than asked, so the loop resumes at `done`; it stops on an error
    // or a zero count.
    for (size_t done = 0; written && done < bytes.size();) {
        const ssize_t count = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        written = count > 0;
        if (written) done += size_t(count);
    }
    return ::close(descriptor) == 0 && written;
}

}  // namespace

std::filesystem::path ImageDiskCache::pathFor(const std::string& url) const {
    return folder_ / sha256Hex(url);
}

std::shared_ptr<const std::string> ImageDiskCache::find(const std::string& url) const {
    if (folder_.empty()) return nullptr;
    std::ifstream in(pathFor(url), std::ios::binary);
    if (!in) return nullptr;
    auto bytes =
        std::make_shared<std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A read error is a miss, and so is an empty file, so a zero-length file is never handed out
    // as an image.
    if (in.bad() || bytes->empty()) return nullptr;
    return bytes;
}

bool ImageDiskCache::store(const std::string& url, const std::string& bytes) const {
    if (folder_.empty()) return false;
    try {
        Sandbox::createPrivateDirectory(folder_);
    } catch (const std::filesystem::filesystem_error&) {
        return false;
    }
    std::error_code error;
    const auto target = pathFor(url);
    // The temporary name is the target's plus ".part", e.g. "<64 hex>.part", in the same folder,
    // so the rename stays within one file system.
    auto temporary = target;
    temporary += ".part";
    if (!writeOwnerOnly(temporary, bytes)) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    // rename replaces an existing target in one step; if it fails, the ".part" file is removed so
    // it does not linger.
    std::filesystem::rename(temporary, target, error);
    if (!error) return true;
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
}

}  // namespace platform

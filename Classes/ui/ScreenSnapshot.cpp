/*
 * Converts snapshots to images and keeps the process-wide snapshot provider in a single slot
 * guarded by a mutex, through which every read or swap goes.
 */
#include "Classes/ui/ScreenSnapshot.h"

#include <memory>
#include <mutex>

using namespace platform;

Image ScreenSnapshot::toImage() const {
    if (!isValid()) return {};
    // After the header each pixel becomes 3 bytes: 0xFF102030 writes 0x10, 0x20, 0x30.
    auto bytes = std::make_shared<std::string>("P6\n" + std::to_string(width) + " " + std::to_string(height) +
                                               "\n255\n");
    const size_t header = bytes->size();
    bytes->resize(header + pixels.size() * 3);
    char* out = bytes->data() + header;
    for (const uint32_t pixel : pixels) {
        *out++ = static_cast<char>((pixel >> 16) & 0xFF);
        *out++ = static_cast<char>((pixel >> 8) & 0xFF);
        *out++ = static_cast<char>(pixel & 0xFF);
    }
    // A 200 by 100 pixel snapshot at scale 2 becomes a 100 by 50 point image.
    return Image::fromData(std::move(bytes), Size{width / scale, height / scale});
}

namespace ScreenSnapshots {

namespace {

struct Slot {
    std::mutex mutex;
    Provider provider;
};

Slot& slot() {
    static Slot instance;
    return instance;
}

Provider exchange(Provider provider) {
    auto& s = slot();
    std::lock_guard lock(s.mutex);
    std::swap(s.provider, provider);
    return provider;
}

}  // namespace

void install(Provider provider) {
    exchange(std::move(provider));
}

bool hasProvider() {
    auto& s = slot();
    std::lock_guard lock(s.mutex);
    return static_cast<bool>(s.provider);
}

std::optional<ScreenSnapshot> current() {
    Provider provider;
    {
        auto& s = slot();
        std::lock_guard lock(s.mutex);
        // The provider is copied under the lock and called after it, so a provider can install or
        // query without deadlocking on the non-recursive mutex.
        provider = s.provider;
    }
    if (!provider) return std::nullopt;
    return provider();
}

ScopedProvider::ScopedProvider(Provider provider) : previous_(exchange(std::move(provider))) {}

// Restores whatever was installed at construction, so scopes must end in the reverse order of
// their start.
ScopedProvider::~ScopedProvider() {
    exchange(std::move(previous_));
}

}  // namespace ScreenSnapshots

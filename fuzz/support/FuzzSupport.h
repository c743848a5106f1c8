#pragma once
// What the fuzz targets share: their entry point, a quiet platform for the targets that drive
// screens, and the pieces an input is cut into.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Testing/PlatformTestScope.h"

// libFuzzer's entry point, also called by the replay program (ReplayMain.cpp) for each file of
// a seed corpus. Returns 0; a crash, a sanitizer report or an exception that escapes is a
// finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzzsupport {

inline std::string_view bytesOf(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The input cut at its first `count - 1` line ends; the last piece keeps the rest, line ends
// and all. Missing pieces are empty.
inline std::vector<std::string_view> pieces(std::string_view input, size_t count) {
    std::vector<std::string_view> cut;
    while (cut.size() + 1 < count) {
        const size_t end = input.find('\n');
        if (end == std::string_view::npos) break;
        cut.push_back(input.substr(0, end));
        input.remove_prefix(end + 1);
    }
    cut.push_back(input);
    cut.resize(count);
    return cut;
}

// Lets no log line through: one per input would slow the fuzzer to a crawl.
inline bool silenceLog() {
    platform::Log::setSink([](platform::LogLevel, const std::string&) {});
    return true;
}

// The configuration the client runs with, pointing at addresses nothing answers.
inline void installConfig() {
    platform::Config::install(std::make_shared<platform::Config>(
        platform::Config::fromJson(platform::Value{{"apiBaseURL", "https://api.fuzz/app/"},
                                                   {"webSiteURL", "https://www.fuzz/"},
                                                   {"webPagesBaseURL", "https://m.fuzz/"},
                                                   {"signingSalt", "FuzzSalt0123456789"}})));
}

// Fresh process-wide objects for one input, as a test has them (manual clock, scripted HTTP
// client, a home folder of its own), with the log silenced.
struct QuietPlatform {
    QuietPlatform() {
        silenceLog();
        installConfig();
    }
    platform::testing::PlatformTestScope scope;
};

}  // namespace fuzzsupport

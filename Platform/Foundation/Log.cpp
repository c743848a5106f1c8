/*
 * Masks secrets in each log line and sends it to an installed sink or, when none is installed, to
 * standard error tagged with its level name. The shared state is one function-local static: the
 * sink sits behind a mutex, while the debug and info switches are atomics read without locking.
 */
#include "Platform/Foundation/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "Platform/Foundation/SecretMasking.h"

namespace platform {

namespace {

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    std::atomic<bool> debug{false};
    std::atomic<bool> info{true};
};

LogState& state() {
    static LogState instance;
    return instance;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "";
}

}  // namespace

// Info lines are dropped before any masking work. The sink is copied under the lock and called
// outside it, so a sink may log again or call setSink without blocking on the mutex.
void Log::write(LogLevel level, std::string_view message) {
    if (level == LogLevel::Info && !infoEnabled()) return;
    const std::string line = maskSecrets(message);
    Sink sink;
    {
        std::lock_guard lock(state().mutex);
        sink = state().sink;
    }
    if (sink) {
        sink(level, line);
        return;
    }
    std::fprintf(stderr, "[jj %s] %s\n", levelName(level), line.c_str());
}

void Log::debug(std::string_view message) {
    if (debugEnabled()) write(LogLevel::Debug, message);
}

void Log::debugRequest(std::string_view address, const Value& fields) {
    if (!debugEnabled()) return;
    write(LogLevel::Debug,
          std::string("request ") + std::string(address) + " " + maskSecretFields(fields).dump());
}

void Log::debugAnswer(std::string_view address, const Value& answer) {
    if (!debugEnabled()) return;
    write(LogLevel::Debug,
          std::string("answer ") + std::string(address) + " " + maskSecretFields(answer).dump());
}

void Log::setDebugEnabled(bool enabled) {
    state().debug = enabled;
}
bool Log::debugEnabled() {
    return state().debug;
}

void Log::setInfoEnabled(bool enabled) {
    state().info = enabled;
}
bool Log::infoEnabled() {
    return state().info;
}

// After the swap the parameter holds the previous sink, which is what the caller gets back.
Log::Sink Log::setSink(Sink sink) {
    std::lock_guard lock(state().mutex);
    std::swap(state().sink, sink);
    return sink;
}

}  // namespace platform

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Platform/Foundation/Value.h"

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

// The diagnostic log. Messages are short texts written by this program's own code; every
// message passes through maskSecrets() all the same. A whole request or answer can only be
// logged through debugRequest() / debugAnswer(), which print nothing unless the debug
// setting is on and then mask tokens, passwords, signatures, identity and card numbers.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string& line)>;

    static void info(std::string_view message) { write(LogLevel::Info, message); }
    static void warning(std::string_view message) { write(LogLevel::Warning, message); }
    static void error(std::string_view message) { write(LogLevel::Error, message); }
    // Only when the debug setting is on.
    static void debug(std::string_view message);
    static void debugRequest(std::string_view address, const Value& fields);
    static void debugAnswer(std::string_view address, const Value& answer);

    static void setDebugEnabled(bool enabled);
    static bool debugEnabled();
    // Whether info lines are written at all (on unless turned off): the programs keep the
    // running commentary of their requests for --verbose, while warnings and errors always go.
    static void setInfoEnabled(bool enabled);
    static bool infoEnabled();

    // Where lines go: standard error unless a sink is installed (nullptr puts standard error
    // back). Returns the previous sink. Any thread.
    static Sink setSink(Sink sink);

    static void write(LogLevel level, std::string_view message);
};

}  // namespace platform

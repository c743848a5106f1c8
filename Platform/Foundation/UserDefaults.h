#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Foundation/Value.h"

namespace platform {

// The user-defaults store: small property-list values (text, integer, real, boolean, date,
// array, dictionary) under text keys, kept in an XML property-list file. Every change is
// written at once, atomically and owner-only, so nothing needs a "synchronise" call and a
// crash never leaves half a file; temporary files that such a crash left behind are removed
// when the store opens. A file that cannot be read or parsed (or that the property-list
// reader refuses: too large, too deep, a NUL in a text, a date it cannot read exactly) is
// reported in the log and the store starts empty; before the first write the file is moved
// aside in its folder (owner-only, named "<file>.unreadable-<UTC time>"), so that nothing in
// it is lost. It never throws.
//
// The readings follow the platform: boolForKey is true for a non-zero number or a text that
// reads as true ("1", "YES", "true"); integerForKey truncates numbers and reads a text by its
// leading digits; a missing key reads as nothing, "", false or 0.
class UserDefaults {
public:
    // The file name of the standard store inside the sandbox's Library/Preferences.
    static constexpr std::string_view kStandardFileName = "jingjing-client.plist";

    // A store kept in `file` (read now when it exists).
    explicit UserDefaults(std::filesystem::path file);
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    // The process-wide store, opened on first use in the sandbox's Library/Preferences.
    static UserDefaults& standard();
    static std::shared_ptr<UserDefaults> standardShared();
    // Replaces the process-wide store and returns the previous one (nothing when none was
    // opened yet); nullptr makes the next standard() open the file of the sandbox home set at
    // that time.
    static std::shared_ptr<UserDefaults> installStandard(std::shared_ptr<UserDefaults> defaults);

    // The stored value, or nothing. A date reads back as a date (ValueRef::dateValue()).
    std::optional<Value> objectForKey(std::string_view key) const;
    // A text as is, a number as its decimal text, anything else (or nothing) "".
    std::string stringForKey(std::string_view key) const;
    bool boolForKey(std::string_view key) const;
    int64_t integerForKey(std::string_view key) const;
    double doubleForKey(std::string_view key) const;
    std::optional<std::chrono::system_clock::time_point> dateForKey(std::string_view key) const;

    // Stores a value; a null removes the key. A value that a property list cannot hold (a null
    // inside an array or dictionary, a date outside the years 1933 to 2069, nesting deeper
    // than kMaxNestingDepth) is refused with a log line and the key keeps its value.
    void setObject(const Value& value, std::string_view key);
    void setBool(bool value, std::string_view key) { setObject(Value(value), key); }
    void setInteger(int64_t value, std::string_view key) { setObject(Value(value), key); }
    void setDouble(double value, std::string_view key) { setObject(Value(value), key); }
    void setDate(std::chrono::system_clock::time_point value, std::string_view key) {
        setObject(makeDate(value), key);
    }
    void removeObjectForKey(std::string_view key);

    // Every key and value, in the order they were first stored.
    Value dictionaryRepresentation() const;
    // Writes the file now (every change already does); false when it cannot be written.
    bool synchronize();
    const std::filesystem::path& filePath() const { return file_; }

private:
    void load();
    bool saveLocked();
    // Moves the unreadable file aside; false (and logged) when it cannot be.
    bool moveUnreadableAsideLocked();
    // The XML of the values; a value that cannot be written is dropped with a log line.
    std::string writableXmlLocked();

    const std::filesystem::path file_;
    mutable std::mutex mutex_;
    Value values_ = Value::object();
    bool reportedWriteFailure_ = false;
    // The file exists but could not be read: it is moved aside before the first write.
    bool unreadableFile_ = false;
};

}  // namespace platform

/*
 * Keeps a property-list dictionary in memory behind one mutex and writes the whole dictionary back
 * to its file after every change. The constructor clears stale temporary files, then loads the
 * file. When the file cannot be loaded, the store starts empty and a flag makes saveLocked move
 * the file aside before the first write would replace it. Setters validate values before taking
 * the lock. saveLocked serialises through writableXmlLocked, which drops keys it cannot write,
 * then writes atomically and logs a failure once until a save succeeds again. The process-wide
 * store lives in a slot, made on first use and replaceable through installStandard.
 */
#include "Platform/Foundation/UserDefaults.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/ProcessSlot.h"
#include "Platform/Foundation/PropertyList.h"
#include "Platform/Foundation/PropertyListCheck.h"
#include "Platform/Foundation/Sandbox.h"

namespace platform {

namespace {

// A function-local static, so the slot is constructed on the first call, and the language makes
// that first construction thread-safe.
detail::ProcessSlot<UserDefaults>& standardSlot() {
    static detail::ProcessSlot<UserDefaults> slot;
    return slot;
}

// Searches at any depth: an array's elements and a dictionary's values are both visited, because
// iterating a structured value yields its elements.
bool holdsNull(const Value& value) {
    if (value.is_null()) return true;
    if (value.is_structured()) {
        for (const auto& element : value) {
            if (holdsNull(element)) return true;
        }
    }
    return false;
}

}  // namespace

UserDefaults::UserDefaults(std::filesystem::path file) : file_(std::move(file)) {
    // Writes that a crash cut short leave their temporary file; one older than this is no
    // write in progress.
    constexpr std::chrono::minutes kStaleAfter{1};
    // Cleaned before load(), so leftovers of an interrupted write are gone before the file is
    // read.
    removeStaleTemporaryFiles(file_, kStaleAfter);
    load();
}

void UserDefaults::load() {
    std::error_code error;
    // The error_code overload does not throw. A missing file returns here with the store empty and
    // unreadableFile_ false, so the first write simply creates it.
    const auto size = std::filesystem::file_size(file_, error);
    if (error == std::errc::no_such_file_or_directory) return;
    std::optional<std::string> bytes;
    std::string refusal;
    // The size is checked before reading, so an oversized file is never loaded into memory. If
    // file_size failed for another reason, reading is still tried and reports its own error.
    if (!error && size > kMaxPropertyListBytes) {
        refusal = "larger than " + std::to_string(kMaxPropertyListBytes) + " bytes";
    } else if (!(bytes = readFileBytes(file_, error))) {
        // The file vanished between the size check and the read, so it is treated as absent.
        if (error == std::errc::no_such_file_or_directory) return;
        refusal = "cannot be read: " + error.message();
    } else if (auto parsed = parsePropertyList(*bytes, refusal); !parsed) {
        // The parser may refuse without a reason, and a generic one is then logged.
        if (refusal.empty()) refusal = "not a property list";
    } else if (!parsed->is_object()) {
        refusal = "not a property-list dictionary";
    } else {
        values_ = std::move(*parsed);
        return;
    }
    // Only a file is moved aside: anything else in its place (a folder) is left as it is, and
    // writes then fail and are reported.
    unreadableFile_ = std::filesystem::is_regular_file(file_, error);
    Log::error("user defaults " + file_.string() + " is not readable (" + refusal + "); starting empty" +
               (unreadableFile_ ? ", the file is moved aside before the first write" : ""));
}

UserDefaults& UserDefaults::standard() {
    return *standardShared();
}

std::shared_ptr<UserDefaults> UserDefaults::standardShared() {
    // Made on first use, so that it opens the file of the sandbox home set at that time.
    return standardSlot().get(
        [] { return std::make_shared<UserDefaults>(Sandbox::preferencesDirectory() / kStandardFileName); });
}

std::shared_ptr<UserDefaults> UserDefaults::installStandard(std::shared_ptr<UserDefaults> defaults) {
    return standardSlot().exchange(std::move(defaults));
}

// The lock is held only for the lookup. A copy is returned, so later changes never reach what the
// caller holds.
std::optional<Value> UserDefaults::objectForKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return *found;
}

std::string UserDefaults::stringForKey(std::string_view key) const {
    auto value = objectForKey(key);
    // An absent key becomes a missing ValueRef, which reads as "", false, 0 or nothing.
    ValueRef reading(value ? &*value : nullptr);
    // Booleans, dates and containers give "" here, rather than the "1", "0" or formatted text that
    // stringValue would print.
    return reading.isString() || reading.isNumber() ? reading.stringValue() : std::string();
}

bool UserDefaults::boolForKey(std::string_view key) const {
    auto value = objectForKey(key);
    return ValueRef(value ? &*value : nullptr).boolValue();
}

int64_t UserDefaults::integerForKey(std::string_view key) const {
    auto value = objectForKey(key);
    return ValueRef(value ? &*value : nullptr).integerValue();
}

double UserDefaults::doubleForKey(std::string_view key) const {
    auto value = objectForKey(key);
    return ValueRef(value ? &*value : nullptr).doubleValue();
}

std::optional<std::chrono::system_clock::time_point> UserDefaults::dateForKey(std::string_view key) const {
    auto value = objectForKey(key);
    return ValueRef(value ? &*value : nullptr).dateValue();
}

void UserDefaults::setObject(const Value& value, std::string_view key) {
    // This returns before any lock is taken, because removeObjectForKey locks the same
    // non-recursive mutex itself.
    if (value.is_null()) return removeObjectForKey(key);
    // Both checks run on the caller's value before locking. A refusal leaves the key's earlier
    // value in place.
    if (holdsNull(value)) {
        Log::error("user defaults: the value for \"" + std::string(key) +
                   "\" holds a null, which a property list cannot store; not stored");
        return;
    }
    if (!propertyListXml(value)) {
        Log::error("user defaults: the value for \"" + std::string(key) +
                   "\" cannot be written to a property list (a date outside 1933-2069, or nested too "
                   "deeply); not stored");
        return;
    }
    std::lock_guard lock(mutex_);
    // operator[] replaces an existing key in its position or appends a new key at the end, which
    // keeps dictionaryRepresentation's order.
    values_[std::string(key)] = value;
    // The result is not needed here: a failed save is logged inside, and the value stays in
    // memory.
    saveLocked();
}

void UserDefaults::removeObjectForKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    auto found = values_.find(key);
    // Removing a key that is absent writes nothing.
    if (found == values_.end()) return;
    values_.erase(found);
    saveLocked();
}

Value UserDefaults::dictionaryRepresentation() const {
    std::lock_guard lock(mutex_);
    // Returns a copy taken under the lock, so it is consistent even while other threads write.
    return values_;
}

bool UserDefaults::synchronize() {
    std::lock_guard lock(mutex_);
    return saveLocked();
}

std::string UserDefaults::writableXmlLocked() {
    // The common case: everything serialises in one pass.
    if (auto xml = propertyListXml(values_)) return std::move(*xml);
    // One value that cannot be written must not keep every other change from the file.
    for (auto it = values_.begin(); it != values_.end();) {
        // Each value is tried on its own. A bad one is erased from values_ itself, so it
        // disappears from memory as well as from the file.
        if (propertyListXml(it.value())) {
            ++it;
            continue;
        }
        Log::error("user defaults: the value for \"" + it.key() +
                   "\" cannot be written to a property list; it is dropped, the other keys are saved");
        // erase returns the next position, which keeps the loop valid.
        it = values_.erase(it);
    }
    // Empty text when even the reduced dictionary fails. saveLocked treats that as a failure.
    return propertyListXml(values_).value_or(std::string());
}

bool UserDefaults::moveUnreadableAsideLocked() {
    // The stamp is UTC, formatted as year, month and day, then hour, minute and second, all
    // digits.
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string base = file_.string() + ".unreadable-" + stamp;
    // Tries the plain name, then "-1" through "-99", so several moves within the same second each
    // get their own name.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string aside = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        // Never over an earlier file moved aside.
        if (::renameat2(AT_FDCWD, file_.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            ::chmod(aside.c_str(), S_IRUSR | S_IWUSR);
            // The flag is cleared only once the file is out of the way, so a failed move is tried
            // again on every save.
            unreadableFile_ = false;
            Log::error("user defaults: the unreadable file is kept as " + aside);
            return true;
        }
        if (errno == ENOENT) {  // gone meanwhile: nothing to keep
            unreadableFile_ = false;
            return true;
        }
        // Any error other than a taken name ends the attempts. After 100 taken names, the message
        // below reports EEXIST.
        if (errno != EEXIST) break;
    }
    Log::error("user defaults: the unreadable file " + file_.string() + " cannot be moved aside (" +
               std::error_code(errno, std::generic_category()).message() +
               "); changes are kept in memory only");
    return false;
}

bool UserDefaults::saveLocked() {
    std::error_code error;
    bool saved = false;
    // Built before the move, so a failed move still returns before anything is written and the
    // unreadable file is never overwritten.
    const std::string xml = writableXmlLocked();
    // Returns without setting reportedWriteFailure_, because moveUnreadableAsideLocked has already
    // logged.
    if (unreadableFile_ && !moveUnreadableAsideLocked()) return false;  // logged there
    // Empty XML means nothing writable remains, and it is reported as an invalid argument.
    if (xml.empty()) {
        error = std::make_error_code(std::errc::invalid_argument);
    } else {
        try {
            // The folder may have been removed underneath (a cleared cache, a test).
            if (file_.has_parent_path()) Sandbox::createPrivateDirectory(file_.parent_path());
            saved = writeFileAtomically(file_, xml, error);
        } catch (const std::filesystem::filesystem_error& failure) {
            error = failure.code();
        }
    }
    // Logged once per run of failures: the flag stays set until a save succeeds, and the success
    // clears it so the next failure is logged again.
    if (!saved && !reportedWriteFailure_) {
        reportedWriteFailure_ = true;
        Log::error("user defaults cannot be saved to " + file_.string() + " (" + error.message() +
                   "); changes are kept in memory only");
    }
    if (saved) reportedWriteFailure_ = false;
    return saved;
}

}  // namespace platform

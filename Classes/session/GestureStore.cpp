/*
 * Keeps gesture patterns as hashed records in two places: a property-list array in the caches
 * directory, keyed by mobile number, and the current record plus an on/off flag in user defaults.
 * File readers go through readEntries and firstPatternEntry, so a missing file, or one that is not
 * an array, reads as no pattern, and save rewrites the whole array. setCurrentPattern hashes once,
 * writes the file, then the defaults key. restoreForLogin and clearGesturePwd move a number's
 * record between the two stores.
 */
#include "Classes/session/GestureStore.h"

#include <exception>

#include "Classes/session/GestureHash.h"
#include "Classes/session/Session.h"
#include "Classes/session/SessionKeys.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/PropertyList.h"
#include "Platform/Foundation/Sandbox.h"
#include "Platform/Foundation/UserDefaults.h"

using platform::Value;
using platform::ValueRef;

namespace {

// The file as an array of entries; nothing when it is missing, unreadable or not an array.
std::optional<Value> readEntries() {
    auto entries = platform::readPropertyListFile(GestureStore::filePath());
    // A file holding a dictionary or a bare string is treated like a missing one.
    if (!entries || !entries->is_array()) return std::nullopt;
    return entries;
}

bool holdsValueFor(const Value& entry, std::string_view mobile) {
    // Having the key is enough, whatever its value; save relies on this to drop every old entry
    // for the number.
    return entry.is_object() && entry.find(mobile) != entry.end();
}

// The index of the first entry with a non-empty text for the number.
std::optional<size_t> firstPatternEntry(const Value& entries, std::string_view mobile) {
    for (size_t i = 0; i < entries.size(); ++i) {
        // Entries with an empty text for the number are skipped, so an emptied entry never hides a
        // later real one.
        if (!ValueRef(entries[i])[mobile].text().empty()) return i;
    }
    return std::nullopt;
}

}  // namespace

std::filesystem::path GestureStore::filePath() {
    return platform::Sandbox::cachesDirectory() / kFileName;
}

std::optional<std::string> GestureStore::patternFor(std::string_view mobile) {
    const auto entries = readEntries();
    if (!entries) return std::nullopt;
    const auto index = firstPatternEntry(*entries, mobile);
    if (!index) return std::nullopt;
    return ValueRef((*entries)[*index])[mobile].text();
}

bool GestureStore::save(std::string_view mobile, std::string_view storedPattern) {
    // An unreadable file starts over as an empty array, so the save replaces it rather than
    // failing.
    Value entries = readEntries().value_or(Value::array());
    Value kept = Value::array();
    for (auto& entry : entries) {
        if (!holdsValueFor(entry, mobile)) kept.push_back(std::move(entry));
    }
    Value entry = Value::object();
    entry[std::string(mobile)] = std::string(storedPattern);
    // The new entry goes last: for [{A}, {B: old}, {C}] and number B, the result is [{A}, {C}, {B:
    // new}].
    kept.push_back(std::move(entry));
    return platform::writePropertyListFile(filePath(), kept);
}

bool GestureStore::remove(std::string_view mobile) {
    auto entries = readEntries();
    if (!entries) return false;
    const auto index = firstPatternEntry(*entries, mobile);
    if (!index) return false;
    // Only the first entry with a pattern is erased, then the whole array is written back.
    entries->erase(entries->begin() + static_cast<std::ptrdiff_t>(*index));
    return platform::writePropertyListFile(filePath(), *entries);
}

bool GestureStore::isLockOn() {
    return platform::UserDefaults::standard().boolForKey(SessionKey::setGesture);
}

void GestureStore::switchLockOn() {
    // isLockOn's boolForKey reads both this number 1 and switchLockOff's false, so either setter
    // works with it.
    platform::UserDefaults::standard().setInteger(1, SessionKey::setGesture);
}

void GestureStore::switchLockOff() {
    platform::UserDefaults::standard().setBool(false, SessionKey::setGesture);
}

bool GestureStore::restoreForLogin(std::string_view mobile) {
    const auto stored = patternFor(mobile);
    if (!stored) return false;
    // The file's record is copied as it is; it carries its own salt and count, so
    // matchesCurrentPattern can check it unchanged.
    platform::UserDefaults::standard().setObject(Value(*stored), SessionKey::kGesturePwd);
    switchLockOn();
    return true;
}

std::string GestureStore::ownerMobile() {
    return Session::isLoggedIn() ? Session::mobile() : std::string();
}

bool GestureStore::setCurrentPattern(std::string_view pattern) {
    const std::string mobile = ownerMobile();
    if (mobile.empty()) return false;
    std::string stored;
    try {
        // Hashing happens before any write, so a failure leaves both stores as they were.
        stored = GestureHash::make(pattern);
    } catch (const std::exception& error) {
        platform::Log::error(std::string("gesture pattern not hashed: ") + error.what());
        return false;
    }
    // The file is written first: if that fails, kGesturePwd keeps its old record rather than one
    // the next login could not restore.
    if (!save(mobile, stored)) return false;
    platform::UserDefaults::standard().setObject(Value(stored), SessionKey::kGesturePwd);
    return true;
}

bool GestureStore::matchesCurrentPattern(std::string_view pattern) {
    // An empty drawing is refused before the slow derivation runs.
    if (pattern.empty()) return false;
    return GestureHash::matches(pattern,
                                platform::UserDefaults::standard().stringForKey(SessionKey::kGesturePwd));
}

bool GestureStore::clearGesturePwd() {
    auto& defaults = platform::UserDefaults::standard();
    const auto mobile = defaults.objectForKey(SessionKey::kUserMobile);
    // The number comes straight from kUserMobile rather than from ownerMobile, so no login token
    // is needed here.
    if (!mobile || !mobile->is_string()) return false;
    if (!remove(mobile->get<std::string>())) return false;
    defaults.setObject(Value(""), SessionKey::kGesturePwd);
    // Stored as 0 rather than removed, which isLockOn reads as off.
    defaults.setInteger(0, SessionKey::setGesture);
    return true;
}

#include "Platform/Foundation/UserDefaults.h"

#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/ProcessSlot.h"
#include "Platform/Foundation/PropertyList.h"
#include "Platform/Foundation/Sandbox.h"

namespace platform {

namespace {

detail::ProcessSlot<UserDefaults>& standardSlot() {
    static detail::ProcessSlot<UserDefaults> slot;
    return slot;
}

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
    load();
}

void UserDefaults::load() {
    std::error_code error;
    auto bytes = readFileBytes(file_, error);
    if (!bytes) {
        if (error != std::errc::no_such_file_or_directory) {
            Log::error("user defaults " + file_.string() + " cannot be read (" + error.message() +
                       "); starting empty");
        }
        return;
    }
    auto parsed = parsePropertyList(*bytes);
    if (!parsed || !parsed->is_object()) {
        Log::error("user defaults " + file_.string() + " is not a property-list dictionary; starting empty");
        return;
    }
    values_ = std::move(*parsed);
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

std::optional<Value> UserDefaults::objectForKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return *found;
}

std::string UserDefaults::stringForKey(std::string_view key) const {
    auto value = objectForKey(key);
    ValueRef reading(value ? &*value : nullptr);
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
    if (value.is_null()) return removeObjectForKey(key);
    if (holdsNull(value)) {
        Log::error("user defaults: the value for \"" + std::string(key) +
                   "\" holds a null, which a property list cannot store; not stored");
        return;
    }
    std::lock_guard lock(mutex_);
    values_[std::string(key)] = value;
    saveLocked();
}

void UserDefaults::removeObjectForKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    saveLocked();
}

Value UserDefaults::dictionaryRepresentation() const {
    std::lock_guard lock(mutex_);
    return values_;
}

bool UserDefaults::synchronize() {
    std::lock_guard lock(mutex_);
    return saveLocked();
}

bool UserDefaults::saveLocked() {
    std::error_code error;
    bool saved = false;
    if (auto xml = propertyListXml(values_)) {
        try {
            // The folder may have been removed underneath (a cleared cache, a test).
            if (file_.has_parent_path()) Sandbox::createPrivateDirectory(file_.parent_path());
            saved = writeFileAtomically(file_, *xml, error);
        } catch (const std::filesystem::filesystem_error& failure) {
            error = failure.code();
        }
    }
    if (!saved && !reportedWriteFailure_) {
        reportedWriteFailure_ = true;
        Log::error("user defaults cannot be saved to " + file_.string() + " (" + error.message() +
                   "); changes are kept in memory only");
    }
    if (saved) reportedWriteFailure_ = false;
    return saved;
}

}  // namespace platform

/*
 * Converts between libplist node trees and Value trees in both directions, and builds parsing, XML
 * rendering and file reading and writing on top of that. Incoming bytes are first screened by
 * propertyListRefusal, then parsed by the library, then walked by toValue. Outgoing Values are
 * built into a node tree by toPlist and rendered as XML. Both walks stop past kMaxNestingDepth and
 * report any failure as an empty result rather than a partial value. Library nodes and buffers are
 * held by unique_ptr deleters, so each early return frees them.
 */
#include "Platform/Foundation/PropertyList.h"

#include <plist/plist.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/PropertyListCheck.h"

namespace platform {

namespace {

// Property-list dates count seconds from 2001-01-01 00:00:00 UTC.
constexpr int64_t kReferenceDateUnixSeconds = 978307200;

// Frees a whole node tree. Once an item is attached to a dict or array, it is released from its
// own PlistPtr so that only the container frees it.
struct PlistDeleter {
    void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

struct FreeDeleter {
    void operator()(void* memory) const { std::free(memory); }
};

// Depth counts from 0 at the root. Any child that cannot be read makes the whole result empty, so
// a caller never gets part of a file.
std::optional<Value> toValue(plist_t node, int depth) {
    if (depth > int(kMaxNestingDepth)) return std::nullopt;  // a hostile file must not exhaust the stack
    switch (plist_get_node_type(node)) {
        case PLIST_DICT: {
            Value object = Value::object();
            plist_dict_iter rawIterator = nullptr;
            plist_dict_new_iter(node, &rawIterator);
            // The library-made iterator is released with free on every exit, including the early
            // return inside the loop.
            std::unique_ptr<void, FreeDeleter> iterator(rawIterator);
            for (;;) {
                char* rawKey = nullptr;
                plist_t item = nullptr;
                plist_dict_next_item(node, rawIterator, &rawKey, &item);
                if (rawKey == nullptr) break;
                std::unique_ptr<char, FreeDeleter> key(rawKey);
                auto element = toValue(item, depth + 1);
                if (!element) return std::nullopt;
                object[key.get()] = std::move(*element);
            }
            return object;
        }
        case PLIST_ARRAY: {
            Value array = Value::array();
            const uint32_t count = plist_array_get_size(node);
            for (uint32_t i = 0; i < count; ++i) {
                auto element = toValue(plist_array_get_item(node, i), depth + 1);
                if (!element) return std::nullopt;
                array.push_back(std::move(*element));
            }
            return array;
        }
        case PLIST_STRING: {
            // Read with its length: a text holding a NUL is refused, never cut short (the
            // library's own reading aborts on it).
            uint64_t length = 0;
            const char* text = plist_get_string_ptr(node, &length);
            if (text == nullptr) return Value(std::string());
            // char_traits length stops at the first NUL, so a shorter count than the stored length
            // means the text holds one. For example, "a\0b" has length 3 but counts 1.
            if (std::char_traits<char>::length(text) != length) return std::nullopt;
            return Value(std::string(text, size_t(length)));
        }
        case PLIST_BOOLEAN: {
            uint8_t flag = 0;
            plist_get_bool_val(node, &flag);
            return Value(flag != 0);
        }
        case PLIST_UINT: {
            // The library keeps signed integers in two's complement.
            uint64_t bits = 0;
            plist_get_uint_val(node, &bits);
            // Bits above the signed range come back negative, so 2^64-1 reads as -1.
            return Value(static_cast<int64_t>(bits));
        }
        case PLIST_UID: {
            uint64_t uid = 0;
            plist_get_uid_val(node, &uid);
            return Value(uid);
        }
        case PLIST_REAL: {
            double real = 0;
            plist_get_real_val(node, &real);
            return Value(real);
        }
        case PLIST_DATE: {
            // The library reads dates as 32-bit seconds around 2001 (the years 1933 to 2069) and
            // gives a limit for any date beyond them; such a date is refused rather than moved
            // to that limit. The two limits themselves are taken as beyond.
            int32_t seconds = 0, micros = 0;
            plist_get_date_val(node, &seconds, &micros);
            if (seconds == std::numeric_limits<int32_t>::min() ||
                seconds == std::numeric_limits<int32_t>::max() || micros < 0 || micros > 999999) {
                return std::nullopt;
            }
            // Example: seconds -1 and micros 500000 give 978307199.5 seconds since 1970, which is
            // half a second before 2001 began.
            const auto since1970 =
                std::chrono::seconds(kReferenceDateUnixSeconds + seconds) + std::chrono::microseconds(micros);
            return makeDate(std::chrono::system_clock::time_point(
                std::chrono::duration_cast<std::chrono::system_clock::duration>(since1970)));
        }
        case PLIST_DATA: {
            char* raw = nullptr;
            uint64_t length = 0;
            plist_get_data_val(node, &raw, &length);
            std::unique_ptr<char, FreeDeleter> data(raw);
            const auto* bytes = reinterpret_cast<const uint8_t*>(raw);
            // A node with no data pointer yields an empty binary instead of reading from null.
            return Value::binary(std::vector<uint8_t>(bytes, bytes + (raw ? length : 0)));
        }
        default:
            return std::nullopt;
    }
}

// Returns null for any value that has no form or lies too deep. A failing child drops the partly
// built container along with it.
PlistPtr toPlist(const Value& value, int depth) {
    if (depth > int(kMaxNestingDepth)) return nullptr;
    switch (value.type()) {
        case Value::value_t::object: {
            PlistPtr dict(plist_new_dict());
            for (const auto& [key, element] : value.items()) {
                PlistPtr item = toPlist(element, depth + 1);
                if (!item) return nullptr;
                plist_dict_set_item(dict.get(), key.c_str(), item.release());
            }
            return dict;
        }
        case Value::value_t::array: {
            PlistPtr array(plist_new_array());
            for (const auto& element : value) {
                PlistPtr item = toPlist(element, depth + 1);
                if (!item) return nullptr;
                plist_array_append_item(array.get(), item.release());
            }
            return array;
        }
        case Value::value_t::string:
            return PlistPtr(plist_new_string(value.get_ref<const std::string&>().c_str()));
        case Value::value_t::boolean:
            return PlistPtr(plist_new_bool(value.get<bool>() ? 1 : 0));
        case Value::value_t::number_integer:
            // Negative integers are stored as their two's complement bits, and toValue turns those
            // back into the same signed number.
            return PlistPtr(plist_new_uint(static_cast<uint64_t>(value.get<int64_t>())));
        case Value::value_t::number_unsigned: {
            const auto number = value.get<uint64_t>();
            // Above the signed range the file format would read back negative.
            if (number > uint64_t(std::numeric_limits<int64_t>::max())) {
                return PlistPtr(plist_new_real(static_cast<double>(number)));
            }
            return PlistPtr(plist_new_uint(number));
        }
        case Value::value_t::number_float:
            return PlistPtr(plist_new_real(value.get<double>()));
        case Value::value_t::binary: {
            // Dates are binary values that dateValue recognises; any other binary is written as
            // data.
            if (auto date = ValueRef(value).dateValue()) {
                const auto micros =
                    std::chrono::duration_cast<std::chrono::microseconds>(date->time_since_epoch()).count();
                int64_t seconds = micros / 1000000 - kReferenceDateUnixSeconds;
                int64_t fraction = micros % 1000000;
                // Division truncates toward zero, so a time before 1970 gets a negative fraction,
                // and borrowing one second makes it positive. Example: micros -1500000 gives -1
                // second and -500000, which becomes -2 seconds and 500000, each less the 2001
                // offset.
                if (fraction < 0) {
                    fraction += 1000000;
                    seconds -= 1;
                }
                // A date outside 32 bits cannot be stored, so the whole value is refused.
                if (seconds < std::numeric_limits<int32_t>::min() ||
                    seconds > std::numeric_limits<int32_t>::max()) {
                    return nullptr;
                }
                return PlistPtr(plist_new_date(int32_t(seconds), int32_t(fraction)));
            }
            const auto& bytes = value.get_binary();
            return PlistPtr(plist_new_data(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        }
        default:
            return nullptr;  // null and discarded values have no property-list form
    }
}

}  // namespace

// refusal is cleared first, so it is empty whenever a value comes back.
std::optional<Value> parsePropertyList(std::string_view bytes, std::string& refusal) {
    refusal.clear();
    if (bytes.empty()) {
        refusal = "empty";
        return std::nullopt;
    }
    // Size, depth and NULs are checked before the library sees the bytes: it would exhaust the
    // stack or abort on them.
    if (auto why = propertyListRefusal(bytes)) {
        refusal = *why;
        return std::nullopt;
    }
    plist_t raw = nullptr;
    // A failed parse leaves raw null, and the check below turns that into a refusal.
    plist_from_memory(bytes.data(), uint32_t(bytes.size()), &raw);
    PlistPtr root(raw);
    if (!root) {
        refusal = "not a property list";
        return std::nullopt;
    }
    auto value = toValue(root.get(), 0);
    if (!value) refusal = "a value that cannot be read exactly (a date beyond 1933-2069, a NUL in a text)";
    return value;
}

std::optional<Value> parsePropertyList(std::string_view bytes) {
    std::string ignored;
    return parsePropertyList(bytes, ignored);
}

std::optional<std::string> propertyListXml(const Value& value) {
    PlistPtr root = toPlist(value, 0);
    if (!root) return std::nullopt;
    char* raw = nullptr;
    uint32_t length = 0;
    plist_to_xml(root.get(), &raw, &length);
    if (raw == nullptr) return std::nullopt;
    std::string xml(raw, length);
    // The library's buffer is copied into the string and then freed with the library's own
    // function.
    plist_to_xml_free(raw);
    return xml;
}

std::optional<Value> readPropertyListFile(const std::filesystem::path& path) {
    std::error_code error;
    // A size above the limit is refused without reading. If the size cannot be found, the error is
    // set and reading goes ahead, leaving a missing or unreadable file to readFileBytes.
    if (std::filesystem::file_size(path, error) > kMaxPropertyListBytes && !error) return std::nullopt;
    auto bytes = readFileBytes(path);
    if (!bytes) return std::nullopt;
    return parsePropertyList(*bytes);
}

bool writePropertyListFile(const std::filesystem::path& path, const Value& value) {
    auto xml = propertyListXml(value);
    // Nothing is written when the value has no property-list form, so any existing file stays as
    // it was.
    return xml && writeFileAtomically(path, *xml);
}

}  // namespace platform

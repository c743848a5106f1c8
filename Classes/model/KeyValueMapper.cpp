/*
 * Implements the lenient reads of ByNameRules. Every read returns true, so a fill by a key-value
 * table never stops at a field, and a value the field cannot hold leaves it unchanged.
 */
#include "Classes/model/KeyValueMapper.h"

#include "Classes/model/JsonNumber.h"

bool ByNameRules::read(std::string& field, const platform::Value& value, Accept) {
    if (value.is_string()) {
        field = value.get_ref<const std::string&>();
    } else if (value.is_number() || value.is_boolean()) {
        // Numbers and booleans go through JsonNumber's decimal text, so 0.5 gives "0.5".
        field = JsonNumber::fromJson(value).decimalText();
    }
    return true;
}

bool ByNameRules::read(int64_t& field, const platform::Value& value, Accept) {
    if (value.is_number() || value.is_boolean() || value.is_string()) {
        field = platform::ValueRef(value).integerValue();
    }
    return true;
}

bool ByNameRules::read(uint64_t& field, const platform::Value& value, Accept) {
    // Unsigned JSON numbers are read directly so values above INT64_MAX keep all 64 bits; other
    // kinds go through the signed conversion, with a negative result clamped to 0.
    if (value.is_number_unsigned()) {
        field = value.get<uint64_t>();
    } else if (value.is_number() || value.is_boolean() || value.is_string()) {
        const int64_t signedValue = platform::ValueRef(value).integerValue();
        field = signedValue < 0 ? 0 : uint64_t(signedValue);
    }
    return true;
}

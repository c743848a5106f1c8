/*
 * Implements the strict rules' reads and the wording of failure reports. Each read returns false
 * to refuse a JSON value, and mapRecord reports the refused table entry that fill hands back.
 * jsonKindName names the kind that was found, and description() joins record, key and kinds into
 * one log line.
 */
#include "Classes/model/KeyPathMapper.h"

bool StrictRules::read(std::string& field, const platform::Value& value, Accept accept) {
    if (value.is_string()) {
        field = value.get_ref<const std::string&>();
        return true;
    }
    if (accept == Accept::numberAsText && value.is_number()) {
        field = JsonNumber::fromJson(value).decimalText();
        return true;
    }
    return false;
}

// Booleans pass here, unlike in the text read, so true lands as the number 1; the Accept argument
// changes nothing for number fields.
bool StrictRules::read(JsonNumber& field, const platform::Value& value, Accept) {
    if (!value.is_number() && !value.is_boolean()) return false;
    field = JsonNumber::fromJson(value);
    return true;
}

// All three JSON number kinds report as "number", the same word StrictRules::kindName<JsonNumber>
// gives, so a report's expected and found kinds use one vocabulary.
const char* jsonKindName(const platform::Value& value) {
    switch (value.type()) {
        case platform::Value::value_t::string:
            return "text";
        case platform::Value::value_t::number_integer:
        case platform::Value::value_t::number_unsigned:
        case platform::Value::value_t::number_float:
            return "number";
        case platform::Value::value_t::boolean:
            return "boolean";
        case platform::Value::value_t::array:
            return "list";
        case platform::Value::value_t::object:
            return "dictionary";
        case platform::Value::value_t::null:
            return "null";
        default:
            return "unknown";
    }
}

// An empty key is how mapRecord marks an element that was not a dictionary; e.g. record "Claim",
// found "list", expected "dictionary" gives "Claim: the element is a list, expected dictionary".
std::string MappingFailure::description() const {
    if (key.empty()) return record + ": the element is a " + found + ", expected " + expected;
    return record + ": \"" + key + "\" is a " + found + ", expected " + expected;
}

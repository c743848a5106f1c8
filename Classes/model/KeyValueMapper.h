#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/model/FieldTable.h"
#include "Platform/Foundation/Value.h"

// The JSON-to-record mapper by property name, lenient on types, for records that screens fill
// from a dictionary they already checked. It never fails:
// - a text field takes a text unchanged, a number as its decimal text ("3", "0.5"), a boolean
//   as "1" or "0";
// - an integer field takes a number (truncated toward zero), a text read by its leading decimal
//   digits, a boolean as 1 or 0;
// - a list of records takes each dictionary of a JSON array, in order, by that record's table;
// - a missing key, a JSON null, and any value the field cannot hold (a list for a text, ...)
//   leave the field empty (no text, 0, no elements).
//
// A record declares its table as `static const KeyValueTable<Record>& keyValues();`, usually
// with each key spelled as the field's name.
struct ByNameRules {
    static bool read(std::string& field, const platform::Value& value, Accept accept);
    static bool read(int64_t& field, const platform::Value& value, Accept accept);
    static bool read(uint64_t& field, const platform::Value& value, Accept accept);
    template <class Nested>
    static bool read(std::vector<Nested>& field, const platform::Value& value, Accept accept);

    template <class Field>
    static const char* kindName() {
        return "any";
    }
};

template <class Record>
using KeyValueTable = FieldTable<Record, ByNameRules>;

template <class Record>
concept KeyValueRecord = requires {
    { Record::keyValues() } -> std::same_as<const KeyValueTable<Record>&>;
};

// A new record filled from the keys of a dictionary; anything but a dictionary gives an empty
// record.
template <KeyValueRecord Record>
Record recordWithKeyValues(platform::ValueRef dictionary) {
    Record record;
    if (dictionary.isDictionary()) Record::keyValues().fill(record, *dictionary.get());
    return record;
}

template <class Nested>
bool ByNameRules::read(std::vector<Nested>& field, const platform::Value& value, Accept) {
    static_assert(KeyValueRecord<Nested>, "a list field holds records with a key-value table");
    field.clear();
    if (!value.is_array()) return true;
    field.reserve(value.size());
    for (const platform::Value& element : value) {
        if (element.is_object()) field.push_back(recordWithKeyValues<Nested>(element));
    }
    return true;
}

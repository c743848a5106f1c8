#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Foundation/Value.h"

// What a table entry accepts beyond its field's own type.
enum class Accept {
    declaredType,  // only the field's declared type
    numberAsText,  // a text field that also takes a JSON number, stored as its decimal text
};

// A record's declarative table from JSON keys to its fields, read by one generic mapper. Each
// entry names a JSON key of the element and the member it fills:
//
//   static const KeyPathTable<TradeLog> table = {
//       "TradeLog",
//       {
//           {"amount", &TradeLog::amount},
//           {"amountF", &TradeLog::amountF},
//       },
//   };
//
// `Rules` says how a JSON value is read into each kind of field: a set of static
// `bool read(Field&, const platform::Value&, Accept)` overloads, false for a value of the wrong
// type, and `kindName<Field>()` for failure reports. Both mappers (the strict one by key table
// and the lenient one by property name) are this class with their own rules.
template <class Record, class Rules>
class FieldTable {
public:
    class Entry {
    public:
        template <class Field>
        Entry(const char* key, Field Record::*member, Accept accept = Accept::declaredType)
            : key_(key),
              expected_(Rules::template kindName<Field>()),
              read_([member, accept](Record& record, const platform::Value& value) {
                  return Rules::read(record.*member, value, accept);
              }) {}

        std::string_view key() const { return key_; }
        // The kind of JSON value the field takes ("text", "number"), for failure reports.
        const char* expected() const { return expected_; }

    private:
        friend class FieldTable;
        std::string_view key_;  // a literal: tables live as long as the program
        const char* expected_;
        std::function<bool(Record&, const platform::Value&)> read_;
    };

    FieldTable(const char* recordName, std::initializer_list<Entry> entries)
        : recordName_(recordName), entries_(entries) {}

    const char* recordName() const { return recordName_; }
    const std::vector<Entry>& entries() const { return entries_; }

    // Fills `record` from the keys of the dictionary `object`. A missing key or a JSON null
    // leaves its field as it is. Returns the first entry whose value the rules refused (the
    // record is then only partly filled), or nullptr when every value was taken.
    const Entry* fill(Record& record, const platform::Value& object) const {
        if (!object.is_object()) return nullptr;
        const auto end = object.end();
        for (const Entry& entry : entries_) {
            const auto found = object.find(entry.key_);
            if (found == end || found->is_null()) continue;
            if (!entry.read_(record, *found)) return &entry;
        }
        return nullptr;
    }

private:
    const char* recordName_;
    std::vector<Entry> entries_;
};

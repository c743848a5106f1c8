#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "Classes/model/FieldTable.h"
#include "Classes/model/JsonNumber.h"
#include "Platform/Foundation/Value.h"

// The JSON-to-record mapper by key table, strict on types: a text field takes only a JSON
// text, a number field only a JSON number (a JSON boolean counts as the number 1 or 0, as the
// platform's numbers do). A JSON null or a missing key leaves the field empty; keys not in the
// table are ignored. Any other value makes the whole record fail, which the caller learns as a
// value (`MappingFailure`), never as an exception.
//
// A record declares its table as `static const KeyPathTable<Record>& keyPaths();`.
struct StrictRules {
    static bool read(std::string& field, const platform::Value& value, Accept accept);
    static bool read(JsonNumber& field, const platform::Value& value, Accept accept);

    template <class Field>
    static const char* kindName();
};

template <>
inline const char* StrictRules::kindName<std::string>() {
    return "text";
}
template <>
inline const char* StrictRules::kindName<JsonNumber>() {
    return "number";
}

template <class Record>
using KeyPathTable = FieldTable<Record, StrictRules>;

template <class Record>
concept KeyPathRecord = requires {
    { Record::keyPaths() } -> std::same_as<const KeyPathTable<Record>&>;
};

// Why one element could not be mapped. It names the record, the key and the kinds of value,
// never the value itself: answers carry personal data, and this text goes to the log.
struct MappingFailure {
    std::string record;    // "Claim"
    std::string key;       // the refused key; empty when the element is not a dictionary
    std::string expected;  // "text", "number", "dictionary"
    std::string found;     // the kind of JSON value received: "text", "number", "boolean", ...

    // `Claim: "investorNum" is a number, expected text`
    std::string description() const;
    bool operator==(const MappingFailure&) const = default;
};

// The kind of a JSON value in failure reports.
const char* jsonKindName(const platform::Value& value);

// One element mapped: either the record or why it failed.
template <class Record>
class Mapped {
public:
    Mapped(Record record) : outcome_(std::move(record)) {}            // NOLINT: implicit by design
    Mapped(MappingFailure failure) : outcome_(std::move(failure)) {}  // NOLINT: implicit by design

    bool ok() const { return std::holds_alternative<Record>(outcome_); }
    explicit operator bool() const { return ok(); }
    // nullptr when the mapping failed.
    Record* record() { return std::get_if<Record>(&outcome_); }
    const Record* record() const { return std::get_if<Record>(&outcome_); }
    // nullptr when the mapping succeeded.
    const MappingFailure* failure() const { return std::get_if<MappingFailure>(&outcome_); }

private:
    std::variant<Record, MappingFailure> outcome_;
};

// The elements of a JSON array mapped in order: the records that mapped, and for each element
// that did not, its index in the array and why.
struct RowFailure {
    size_t row = 0;
    MappingFailure failure;
    bool operator==(const RowFailure&) const = default;
};

template <class Record>
struct MappedList {
    std::vector<Record> records;
    std::vector<RowFailure> failures;
};

// Maps one JSON dictionary into a `Record` by its key table.
template <KeyPathRecord Record>
Mapped<Record> mapRecord(platform::ValueRef element) {
    const KeyPathTable<Record>& table = Record::keyPaths();
    if (!element.isDictionary()) {
        return MappingFailure{table.recordName(), "", "dictionary",
                              element.isMissing() ? "nothing" : jsonKindName(*element.get())};
    }
    Record record;
    if (const auto* refused = table.fill(record, *element.get())) {
        return MappingFailure{table.recordName(), std::string(refused->key()), refused->expected(),
                              jsonKindName(*element[refused->key()].get())};
    }
    return record;
}

// Maps each element of a JSON array, in order. Anything but an array gives an empty list.
template <KeyPathRecord Record>
MappedList<Record> mapRecords(platform::ValueRef array) {
    MappedList<Record> list;
    const size_t count = array.isArray() ? array.size() : 0;
    list.records.reserve(count);
    for (size_t row = 0; row < count; ++row) {
        Mapped<Record> mapped = mapRecord<Record>(array[row]);
        if (Record* record = mapped.record()) {
            list.records.push_back(std::move(*record));
        } else {
            list.failures.push_back(RowFailure{row, *mapped.failure()});
        }
    }
    return list;
}

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Platform/Foundation/Decimal.h"
#include "Platform/Foundation/Value.h"

// Where a screen whose money action has an unknown outcome finds the action among the records.
// A page of dated records is the server's list of sections, each {"date", "list"}, newest first.
namespace RecordLookup {

// The newest row of the page that `matches` accepts; nothing when none does or the page is not a
// list of sections.
std::optional<platform::Value> newest(platform::ValueRef sections,
                                      const std::function<bool(platform::ValueRef)>& matches);
// Whether a row's `amountCN` ("1,000.00") reads as `amount`.
bool listsAmount(platform::ValueRef record, const platform::Decimal& amount);
// A row's `key` as text (empty when missing or null).
std::string textOf(platform::ValueRef record, const char* key);

}  // namespace RecordLookup

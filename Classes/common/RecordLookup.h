#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Platform/Foundation/Decimal.h"
#include "Platform/Foundation/Value.h"

// Where a screen whose money action has an unknown outcome finds the action among the records:
// the id (`idKey`) of the newest row of a page of dated records (the sections of the server's
// lists, each {"date", "list"}, newest first) whose `amountCN` ("1,000.00") reads as `amount`
// and that `kind` accepts (every row when empty). Nothing when no row matches or the page is
// not a list of sections.
std::optional<std::string> newestRecordOf(platform::ValueRef sections, const platform::Decimal& amount,
                                          const std::string& idKey,
                                          const std::function<bool(platform::ValueRef)>& kind = {});

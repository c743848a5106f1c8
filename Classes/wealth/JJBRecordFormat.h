#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Decimal.h"
#include "Platform/Foundation/Value.h"

// What the wealth tool's record lists (the records page and the account page) show of
// "jjb/queryRecord.htm": pure functions, tested on their own.

enum class JJBRecordKind { in, out, income };

// One record's row.
struct JJBRecordRow {
    JJBRecordKind kind = JJBRecordKind::income;
    std::string title;     // "转入", "转出" or "收益"
    std::string money;     // `amountCN`, behind "-" for a transfer out
    std::string cash;      // "余额" followed by `currentBalCN`
    std::string recordId;  // as the result page identifies the record
    // Transfers open their result; income opens nothing.
    bool opensResult() const { return kind != JJBRecordKind::income; }
};

JJBRecordRow jjbRecordRow(platform::ValueRef record);

// The `recordId` of the newest transfer out of `amount` in a page of records (`data`: the date
// sections, newest first), if any.
std::optional<std::string> jjbNewestTransferOut(platform::ValueRef sections, const platform::Decimal& amount);

// Whether section `index` of `sections` shows its date header: the first two always do; from
// the third on, a section dated like the one before it hides its header (a page that starts on
// the date the page before ended on).
bool jjbRecordHeaderShown(const std::vector<platform::Value>& sections, size_t index);

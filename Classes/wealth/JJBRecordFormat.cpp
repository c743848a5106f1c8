/*
 * Turns the wealth tool's record answers into display rows, finds a transfer out by its amount for
 * the transfer-out check, and decides which date headers a paged list shows.
 */
#include "Classes/wealth/JJBRecordFormat.h"

#include "Classes/common/RecordLookup.h"
#include "Classes/wealth/JJBFormat.h"

using platform::Value;
using platform::ValueRef;

JJBRecordRow jjbRecordRow(ValueRef record) {
    JJBRecordRow row;
    // Type 0 is a transfer in and 1 a transfer out; any other value is income.
    switch (record["type"].integerValue()) {
        case 0:
            row.kind = JJBRecordKind::in;
            break;
        case 1:
            row.kind = JJBRecordKind::out;
            break;
        default:
            row.kind = JJBRecordKind::income;
            break;
    }
    row.title = row.kind == JJBRecordKind::in ? "转入" : row.kind == JJBRecordKind::out ? "转出" : "收益";
    const std::string amount = jjbText(record["amountCN"]);
    // A transfer out whose amountCN reads 12.00 shows as "-12.00".
    row.money = row.kind == JJBRecordKind::out ? "-" + amount : amount;
    row.cash = "余额" + jjbText(record["currentBalCN"]);
    row.recordId = jjbText(record["recordId"]);
    return row;
}

std::optional<std::string> jjbNewestTransferOut(ValueRef sections, const platform::Decimal& amount) {
    const auto record = RecordLookup::newest(sections, [&](ValueRef row) {
        // Records with an empty recordId are passed over, so the id handed back is never empty.
        return row["type"].integerValue() == 1 && RecordLookup::listsAmount(row, amount) &&
               !RecordLookup::textOf(row, "recordId").empty();
    });
    if (!record) return std::nullopt;
    return RecordLookup::textOf(ValueRef(*record), "recordId");
}

bool jjbRecordHeaderShown(const std::vector<Value>& sections, size_t index) {
    // Indexes out of range also show their header. With dates A, B, B, section 2 matches section 1
    // and hides its header; with A, A, section 1 still shows.
    if (index < 2 || index >= sections.size()) return true;
    const ValueRef date = ValueRef(sections[index])["date"];
    const ValueRef before = ValueRef(sections[index - 1])["date"];
    return jjbText(date) != jjbText(before);
}

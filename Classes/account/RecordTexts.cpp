/*
 * Turns record answers into the texts and colours the lists and the receipt page show. Most fields
 * come from a dynamic answer value, and a missing field yields blank text instead of failing.
 */
#include "Classes/account/RecordTexts.h"

#include <algorithm>
#include <climits>

#include "Classes/net/SignedQuery.h"
#include "Classes/ui/Palette.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Net/FormEncoding.h"

using platform::Color;
using platform::ValueRef;

namespace {

// The value's text as "%@" prints it; blank when the answer does not give it.
std::string recordShown(ValueRef value) {
    return value.isNil() ? std::string() : value.stringValue();
}

}  // namespace

// The title is joined as "type:description". The fourth field is true only when tradeType's
// integer value is 44.
TradeRowTexts tradeRowTexts(const TradeLog& log) {
    return {log.tradeTypeCn + ":" + log.desc, log.createTime, log.amountF,
            log.tradeType.integerValue() == 44};
}

ReceiptStatusText receiptStatusText(ValueRef status) {
    const Color waiting = Palette::kBrandOrange;
    const Color received = Palette::kBrandBlue;
    // Any status that is neither a number nor a string gives an empty text, as does any number
    // outside 1 to 4.
    if (!status.isNumber() && !status.isString()) return {};
    switch (status.integerValue()) {
        case 1:
            return {"正常待收", waiting};
        case 2:
            return {"正常已收", received};
        case 3:
            return {"逾期待收", waiting};
        case 4:
            return {"预期已收", received};
        default:
            return {};
    }
}

ReceiptRowTexts receiptRowTexts(ValueRef row) {
    const ValueRef periodNo = row["periodNo"];
    // A periodNo of 3 gives "第3期"; a missing one gives blank.
    return {periodNo.isNil() ? std::string() : "第" + periodNo.stringValue() + "期",
            recordShown(row["amountF"]), recordShown(row["expireDate"]), recordShown(row["incomeDate"]),
            receiptStatusText(row["status"])};
}

ReceiveHeaderTexts receiveHeaderTexts(ValueRef msg) {
    const ValueRef unit = msg["durationUnit"];
    const ValueRef rate = msg["rate"];
    // A true durationUnit gives "日" and a false one gives "个月". A missing unit or rate is blank;
    // otherwise the rate's text gets "%" appended.
    return {recordShown(msg["duration"]), unit.isNil() ? std::string() : (unit.boolValue() ? "日" : "个月"),
            rate.isNil() ? std::string() : rate.stringValue() + "%", recordShown(msg["inverstmentAmountF"]),
            recordShown(msg["anticipatedIncomeF"])};
}

std::optional<ReceiptProgress> receiptProgress(ValueRef msg) {
    const ValueRef plan = msg["receiveLogs"];
    // Without a non-empty receiveLogs array there is no progress at all, not even a zero one.
    if (!plan.isArray() || plan.size() == 0) return std::nullopt;
    const int64_t percent = msg["progressBar"].integerValue();
    // The bar's value is clamped to fit int32. The text still uses the full 64-bit value.
    return ReceiptProgress{int32_t(std::clamp<int64_t>(percent, INT32_MIN, INT32_MAX)),
                           std::to_string(percent) + "%"};
}

std::optional<std::string> agreementTitle(ValueRef msg) {
    // An agreement is offered only when claimStatus is 6, 8, 9 or 10 and claimType is 1 or 2. The
    // two types name different agreements.
    switch (msg["claimStatus"].integerValue()) {
        case 6:
        case 8:
        case 9:
        case 10:
            break;
        default:
            return std::nullopt;
    }
    switch (msg["claimType"].integerValue()) {
        case 1:
            return "借款协议";
        case 2:
            return "债权转让协议";
        default:
            return std::nullopt;
    }
}

std::string contractAddress(const std::string& claimSn) {
    // The address is the API base plus the contract path, with a signed query built from claimSn
    // and the listed field names.
    return platform::appendQuery(
        platform::Config::current().apiBaseURL() + "claims/contract/transfer.htm",
        SignedQuery::fields({{"claimSn", claimSn}}, {"channel", "version", "token", "claimSn"}));
}

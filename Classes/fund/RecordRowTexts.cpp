#include "Classes/fund/RecordRowTexts.h"

#include "Classes/common/Tools.h"

RecordRowTexts recordRowTexts(platform::ValueRef record) {
    const platform::ValueRef buyer = record["mobilePhone"];
    const platform::ValueRef amount = record["amountCN"];
    // The milliseconds below a whole second are dropped before the day is taken; a missing or
    // unreadable time shows no date rather than 1970.
    return {buyer.isNil() ? "" : buyer.stringValue(), Tools::numberToDate(record["payTime"]),
            amount.isNil() ? "" : amount.stringValue()};
}

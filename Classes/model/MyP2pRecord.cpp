/*
 * Defines the key-value tables of the three P2P holding rows. ByNameRules' list read fills one row
 * from each dictionary of a JSON array, skipping elements that are not dictionaries.
 */
#include "Classes/model/MyP2pRecord.h"

// The keys are spelled as the members, and all seven members are texts; a yieldRateF sent as the
// number 8.5 would therefore arrive as "8.5".
const KeyValueTable<MyP2pRecord>& MyP2pRecord::keyValues() {
    static const KeyValueTable<MyP2pRecord> table = {
        "MyP2pRecord",
        {
            {"titleDisName", &MyP2pRecord::titleDisName},
            {"claimSn", &MyP2pRecord::claimSn},
            {"yieldRateF", &MyP2pRecord::yieldRateF},
            {"durationF", &MyP2pRecord::durationF},
            {"formattedAmount", &MyP2pRecord::formattedAmount},
            {"createTimeF", &MyP2pRecord::createTimeF},
            {"statusCN", &MyP2pRecord::statusCN},
        },
    };
    return table;
}

// detailId is a text even when the answer sends a number: 12345 becomes "12345", ready to hand on
// to the detail screen as it is.
const KeyValueTable<MyP2pReceivable>& MyP2pReceivable::keyValues() {
    static const KeyValueTable<MyP2pReceivable> table = {
        "MyP2pReceivable",
        {
            {"detailId", &MyP2pReceivable::detailId},
            {"titleDisName", &MyP2pReceivable::titleDisName},
            {"claimSn", &MyP2pReceivable::claimSn},
            {"formattedAmount", &MyP2pReceivable::formattedAmount},
            {"formattedReceiveAmount", &MyP2pReceivable::formattedReceiveAmount},
            {"expectedTimeF", &MyP2pReceivable::expectedTimeF},
        },
    };
    return table;
}

// This table shares detailId, titleDisName, claimSn and formattedAmount with the receivable table
// but maps createTimeF and formattedSumInterest in place of the receive amount and expected time;
// each table lists only its own record's members.
const KeyValueTable<MyP2pFinish>& MyP2pFinish::keyValues() {
    static const KeyValueTable<MyP2pFinish> table = {
        "MyP2pFinish",
        {
            {"detailId", &MyP2pFinish::detailId},
            {"titleDisName", &MyP2pFinish::titleDisName},
            {"claimSn", &MyP2pFinish::claimSn},
            {"createTimeF", &MyP2pFinish::createTimeF},
            {"formattedAmount", &MyP2pFinish::formattedAmount},
            {"formattedSumInterest", &MyP2pFinish::formattedSumInterest},
        },
    };
    return table;
}

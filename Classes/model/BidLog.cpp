/*
 * Key tables for the user's own bid rows and for a claim's investor rows, each built once on its
 * first call; every key matches its field's name.
 */
#include "Classes/model/BidLog.h"

const KeyPathTable<BidLog>& BidLog::keyPaths() {
    static const KeyPathTable<BidLog> table = {
        "BidLog",
        {
            {"claimSn", &BidLog::claimSn},
            {"amount", &BidLog::amount},
            {"amountF", &BidLog::amountF},
            {"bidDate", &BidLog::bidDate},
            {"status", &BidLog::status},
            {"title", &BidLog::title},
        },
    };
    return table;
}

// A separate table: this record's bidDate is a number of milliseconds, while BidLog keeps the
// server's formatted text.
const KeyPathTable<ClaimBidLog>& ClaimBidLog::keyPaths() {
    static const KeyPathTable<ClaimBidLog> table = {
        "ClaimBidLog",
        {
            {"userName", &ClaimBidLog::userName},
            {"bidDate", &ClaimBidLog::bidDate},
            {"bidAmount", &ClaimBidLog::bidAmount},
            {"mobilePhone", &ClaimBidLog::mobilePhone},
        },
    };
    return table;
}

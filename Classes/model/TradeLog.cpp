/*
 * Defines the strict key tables of trade-log entries and receivables, which the mappers use for
 * the lists that getTradeLogs and getListReceive deliver.
 */
#include "Classes/model/TradeLog.h"

const KeyPathTable<TradeLog>& TradeLog::keyPaths() {
    // amount and amountF come from separate keys: amount is the number and amountF the display
    // text. A number sent for amountF refuses the entry unless its Accept allows numbers as text.
    static const KeyPathTable<TradeLog> table = {
        "TradeLog",
        {
            {"amount", &TradeLog::amount},
            {"amountF", &TradeLog::amountF},
            {"createTime", &TradeLog::createTime},
            {"desc", &TradeLog::desc},
            {"remaniing", &TradeLog::remaniing},
            {"tradeNo", &TradeLog::tradeNo},
            {"tradeType", &TradeLog::tradeType},
            {"tradeTypeCn", &TradeLog::tradeTypeCn},
        },
    };
    return table;
}

const KeyPathTable<Receive>& Receive::keyPaths() {
    // detailId is a number here, unlike MyP2pReceivable's text detailId, so a text sent for it
    // fails the receivable; decimalText() gives the text to send on, e.g. 987 gives "987".
    static const KeyPathTable<Receive> table = {
        "Receive",
        {
            {"claimSn", &Receive::claimSn},
            {"detailId", &Receive::detailId},
            {"nextReceiptAmount", &Receive::nextReceiptAmount},
            {"nextReceiptAmountF", &Receive::nextReceiptAmountF},
            {"nextReceiptDate", &Receive::nextReceiptDate},
            {"title", &Receive::title},
        },
    };
    return table;
}

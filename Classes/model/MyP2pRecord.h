#pragma once

#include <string>

#include "Classes/model/KeyValueMapper.h"

// The rows of the three P2P holding lists, each from one element of its list's `data`. All
// fields are display texts.

// A claim held.
struct MyP2pRecord {
    std::string titleDisName;
    std::string claimSn;
    std::string yieldRateF;
    std::string durationF;
    std::string formattedAmount;
    std::string createTimeF;
    std::string statusCN;  // "还款中", "已还清", ...

    static const KeyValueTable<MyP2pRecord>& keyValues();
    bool operator==(const MyP2pRecord&) const = default;
};

// A holding being repaid.
struct MyP2pReceivable {
    std::string detailId;  // handed to the holding's detail screen
    std::string titleDisName;
    std::string claimSn;
    std::string formattedAmount;
    std::string formattedReceiveAmount;
    std::string expectedTimeF;

    static const KeyValueTable<MyP2pReceivable>& keyValues();
    bool operator==(const MyP2pReceivable&) const = default;
};

// A finished holding.
struct MyP2pFinish {
    std::string detailId;
    std::string titleDisName;
    std::string claimSn;
    std::string createTimeF;
    std::string formattedAmount;
    std::string formattedSumInterest;

    static const KeyValueTable<MyP2pFinish>& keyValues();
    bool operator==(const MyP2pFinish&) const = default;
};

#pragma once

#include <string>

#include "Classes/model/KeyValueMapper.h"

// The account summary of the 我的 tab, from the `msg` object of the account answer. Amounts and
// counts are display texts as the server sends them.
struct MyAccountModel {
    std::string balance;
    std::string balanceF;
    std::string totalAmountF;
    std::string p2pAmountF;
    std::string fpAmountF;
    std::string jjbAmountF;
    std::string xjhbCount;  // cash red packets
    std::string tyjCount;   // experience money
    std::string dzqCount;   // e-coupons
    std::string jxqCount;   // interest tickets
    std::string hasJjbAccount;
    std::string hasFpAccount;

    static const KeyValueTable<MyAccountModel>& keyValues();
    bool operator==(const MyAccountModel&) const = default;
};

// The user's base information, from the `msg` object of the base-information answer. Flags are
// texts; readers compare their integer value.
struct BaseInfoModel {
    std::string showName;
    std::string idNumber;
    std::string lastCardNo;
    std::string mobilePhone;
    std::string isBindCard;  // "1" when a bank card is bound
    std::string bankName;
    std::string isRealnameVerifiedLianlian;
    std::string hasTradePwd;
    std::string nickName;
    std::string picUrl;
    std::string email;

    static const KeyValueTable<BaseInfoModel>& keyValues();
    bool operator==(const BaseInfoModel&) const = default;
};

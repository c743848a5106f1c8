/*
 * Defines the key-value tables of the two account records. recordWithKeyValues fills a record by
 * walking its table, and each entry pairs a JSON key with the member it writes.
 */
#include "Classes/model/MyAccountModel.h"

// The function-local static is built once, on the first call, even under concurrent first calls,
// and the same object is returned afterwards. Every key is spelled as its member's name and every
// member is a text, so a count such as xjhbCount sent as 3 arrives as "3".
const KeyValueTable<MyAccountModel>& MyAccountModel::keyValues() {
    static const KeyValueTable<MyAccountModel> table = {
        "MyAccountModel",
        {
            {"balance", &MyAccountModel::balance},
            {"balanceF", &MyAccountModel::balanceF},
            {"totalAmountF", &MyAccountModel::totalAmountF},
            {"p2pAmountF", &MyAccountModel::p2pAmountF},
            {"fpAmountF", &MyAccountModel::fpAmountF},
            {"jjbAmountF", &MyAccountModel::jjbAmountF},
            {"xjhbCount", &MyAccountModel::xjhbCount},
            {"tyjCount", &MyAccountModel::tyjCount},
            {"dzqCount", &MyAccountModel::dzqCount},
            {"jxqCount", &MyAccountModel::jxqCount},
            {"hasJjbAccount", &MyAccountModel::hasJjbAccount},
            {"hasFpAccount", &MyAccountModel::hasFpAccount},
        },
    };
    return table;
}

// Flags such as isBindCard and hasTradePwd are texts like every other field here, so a JSON true
// and a number 1 both arrive as "1". A key absent from the answer leaves its member as the default
// empty text of the new record.
const KeyValueTable<BaseInfoModel>& BaseInfoModel::keyValues() {
    static const KeyValueTable<BaseInfoModel> table = {
        "BaseInfoModel",
        {
            {"showName", &BaseInfoModel::showName},
            {"idNumber", &BaseInfoModel::idNumber},
            {"lastCardNo", &BaseInfoModel::lastCardNo},
            {"mobilePhone", &BaseInfoModel::mobilePhone},
            {"isBindCard", &BaseInfoModel::isBindCard},
            {"bankName", &BaseInfoModel::bankName},
            {"isRealnameVerifiedLianlian", &BaseInfoModel::isRealnameVerifiedLianlian},
            {"hasTradePwd", &BaseInfoModel::hasTradePwd},
            {"nickName", &BaseInfoModel::nickName},
            {"picUrl", &BaseInfoModel::picUrl},
            {"email", &BaseInfoModel::email},
        },
    };
    return table;
}

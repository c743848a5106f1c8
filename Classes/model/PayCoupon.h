#pragma once

#include <string>

#include "Classes/model/JsonNumber.h"
#include "Classes/model/KeyPathMapper.h"

// One coupon of the user: experience money or an interest ticket. The payment pages also make
// one by hand for the newcomer coupon, setting only `amount` and `cId`.
struct PayCoupon {
    JsonNumber cId;  // from "id"
    std::string desc;
    std::string userId;
    JsonNumber amount;         // yuan; for an interest ticket the extra annual rate in percent
    JsonNumber effectiveTime;  // milliseconds since 1970
    JsonNumber expireTime;     // milliseconds since 1970
    std::string code;
    JsonNumber status;  // 3 used, 4 expired, other values usable
    JsonNumber reason;
    std::string title;
    std::string descriptions;
    JsonNumber createTime;
    JsonNumber updateTime;
    JsonNumber activityId;
    std::string usedBy;
    std::string type;  // "101" an interest ticket; "0" and "1" experience money

    static const KeyPathTable<PayCoupon>& keyPaths();
    bool operator==(const PayCoupon&) const = default;
};

#pragma once

#include <string>

#include "Platform/Foundation/Value.h"

// What one e-coupon's card shows, read from the server's dictionary; the server formats every
// value itself. E-coupon states run the other way from the red packets' and coupons': 3 is
// expired, 4 used.
struct EleTicketCard {
    std::string card;  // the card picture by `colorName`; grey ("huise") when expired or used
    std::string name;  // merchantName + typeName
    std::string value;
    std::string code;
    std::string validity;  // "有效期至：<effectiveTimeStr>"
    std::string seal;      // "yiguoqi" (3), "yishiyong" (4), else none
};

EleTicketCard eleTicketCard(platform::ValueRef ticket);

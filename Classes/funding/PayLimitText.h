#pragma once

#include <string>

#include "Platform/Foundation/Value.h"

// The payment service's limits of a bank (`paySingle`, `payOneDay`, yuan, -1 for none) as the
// recharge pages show them.
namespace PayLimitText {

// "单笔限额：无限额" or "单笔限额<paySingle>元".
std::string perPayment(platform::ValueRef limits);
// "单日限额：无限额" or "单日限额<payOneDay>元".
std::string perDay(platform::ValueRef limits);
// The recharge page's line: "<per payment>，<per day>。".
std::string rechargeLine(platform::ValueRef limits);
// The first-binding page's line: "<per payment>,<per day>.".
std::string cardBinLine(platform::ValueRef limits);

}  // namespace PayLimitText

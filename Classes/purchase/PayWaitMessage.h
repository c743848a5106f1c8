#pragma once

#include <string>

#include "Platform/UIKit/AttributedString.h"

// The pay-wait page's reminder for the amount text: "您正在进行投资交易，交易金额1500.00元。请在5分钟
// 内完成付款，否则我们将认为您放弃此次交易。", with the amount (after the first "额", up to the first
// "元") and the "5" of the five minutes in orange HelveticaNeue-Bold 18.
platform::AttributedString payWaitMessage(const std::string& moneyString);

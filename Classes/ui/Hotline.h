#pragma once

#include <string>
#include <string_view>

// The customer-service hotline of the configuration ("hotline"), as the withdrawal pages show
// and dial it. The digits are grouped three, three and the rest ("4000000000" shows as
// "400-000-0000" on buttons and "400 000 0000" in the call alert); fewer than seven digits
// show as they are.
namespace Hotline {

// The configured number's digits alone ("" when none is configured).
std::string digits();
// "400-000-0000".
std::string hyphenated();
// "400 000 0000".
std::string spaced();

// The digits of `number` grouped with `separator`.
std::string grouped(std::string_view number, std::string_view separator);

// The call alert: "提示", "拨打 400 000 0000", "取消" and "拨打", which opens
// "tel://4000000000" through the application.
void showCallAlert();

}  // namespace Hotline

/*
 * Text helpers for the older account table: they read answer fields, fall back to blank text for
 * missing values, and add fixed prefixes or suffixes.
 */
#include "Classes/account/AccountTableTexts.h"

#include <algorithm>

#include "Classes/common/Tools.h"

using platform::ValueRef;

namespace {

// A value as a format's %@ prints it, or blank when the answer does not give it.
std::string accountTableShown(ValueRef value) {
    return value.isNil() ? std::string() : value.stringValue();
}

std::string balanceWhen(ValueRef msg, std::string_view flag, std::string_view amount) {
    // Only a flag whose integer value is exactly 1 shows the amount; 0, a missing flag or any
    // other number gives "￥0".
    if (msg[flag].integerValue() != 1) return "￥0";
    return "￥" + accountTableShown(msg[amount]);
}

}  // namespace

std::string maskedMobile(std::string_view mobile) {
    // Both cut points are clamped to the length: "13812345678" gives "138****5678", "12345" gives
    // "123****", and "" gives "****".
    const size_t head = std::min<size_t>(3, mobile.size());
    const size_t tail = std::min<size_t>(7, mobile.size());
    return std::string(mobile.substr(0, head)) + "****" + std::string(mobile.substr(tail));
}

std::string accountTableName(std::string_view realName, std::string_view loginName, std::string_view mobile) {
    // A name is used only when Tools::isTrueString accepts it; the masked mobile is the last
    // resort.
    if (Tools::isTrueString(realName)) return std::string(realName);
    if (Tools::isTrueString(loginName)) return std::string(loginName);
    return maskedMobile(mobile);
}

AssetInfoTexts assetInfoTexts(ValueRef msg) {
    AssetInfoTexts texts;
    texts.eCoupons = accountTableShown(msg["eCouponCount"]) + "张";
    texts.totalAsset = accountTableShown(msg["totalAssetF"]);
    texts.balance = accountTableShown(msg["remainingF"]);
    const ValueRef coupons = msg["totalCouponF"];
    // A string counts as blank by Tools::isBlankString, any other type only when nil. A non-blank
    // value must also have an integerValue above 0, so "3" gives "3张" and "0" gives no text.
    const bool blank = coupons.isString() ? Tools::isBlankString(coupons) : coupons.isNil();
    if (!blank && coupons.integerValue() > 0) texts.coupons = accountTableShown(coupons) + "张";
    return texts;
}

std::string fundAccountBalance(ValueRef msg) {
    return balanceWhen(msg, "hasFpAccount", "totalAmountCN");
}

std::string jjbAccountBalance(ValueRef msg) {
    return balanceWhen(msg, "hasJjbAccount", "jjbTotalAmountCN");
}

std::optional<std::string> lotteryChancesText(int64_t count) {
    // A count of 0 or below gives no text.
    if (count <= 0) return std::nullopt;
    return std::to_string(count) + "次";
}

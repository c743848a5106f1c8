#pragma once

#include <string_view>

// What the app keeps in the standard user-defaults store, under these keys. The session's own
// keys (tokens, mobile number, names, trade-password flag) are read and written through Session;
// the gesture lock's (pattern and on/off flag) through GestureStore; each app-state key by its
// one owner (the app delegate's times, AppVersion, the home list's banners, StoredFundPeriod).
// The texts are what the store holds, so they never change.
namespace SessionKey {
inline constexpr std::string_view loginToken = "loginToken";
inline constexpr std::string_view defauleToken = "defauleToken";
inline constexpr std::string_view loginName = "loginName";
inline constexpr std::string_view realName = "realName";
inline constexpr std::string_view kUserMobile = "kUserMobile";
inline constexpr std::string_view TradePassword = "TradePassword";
inline constexpr std::string_view setGesture = "setGesture";
inline constexpr std::string_view kGesturePwd = "kGesturePwd";
inline constexpr std::string_view endTime = "endTime";
inline constexpr std::string_view last_background_time = "last_background_time";
inline constexpr std::string_view k_version = "k_version";
inline constexpr std::string_view homeListBanner = "homeListBanner";
inline constexpr std::string_view productId = "productId";
inline constexpr std::string_view periodNo = "periodNo";
}  // namespace SessionKey

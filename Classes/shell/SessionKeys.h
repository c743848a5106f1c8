#pragma once

#include <optional>
#include <string>
#include <string_view>

// The session lives in the standard user-defaults store under these keys; every screen reads
// and writes them directly. The texts are what the store holds, so they never change.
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

// In-process notifications between screens (default centre, posted without an object).
namespace SessionNotification {
inline constexpr std::string_view firstLaunch = "firstLaunch";
inline constexpr std::string_view setGesture = "setGesture";
inline constexpr std::string_view WXSuccess = "WXSuccess";
inline constexpr std::string_view goRegisterBtnClick = "goRegisterBtnClick";
inline constexpr std::string_view ruleBtnClick = "ruleBtnClick";
inline constexpr std::string_view refListNotfiy = "refListNotfiy";
inline constexpr std::string_view refRecNotfiy = "refRecNotfiy";
inline constexpr std::string_view refPerNotfiy = "refPerNotfiy";
inline constexpr std::string_view NotificationKeyBoardShow = "NotificationKeyBoardShow";
inline constexpr std::string_view KEYBOARD_HIDDEN = "KEYBOARD_HIDDEN";
inline constexpr std::string_view k_NOTIFY_PUSH_RECORD = "k_NOTIFY_PUSH_RECORD";
inline constexpr std::string_view bindCardNotfiy = "bindCardNotfiy";
}  // namespace SessionNotification

// The token every request carries: the value under `loginToken` when one is stored (whatever
// its text, the empty text included), else the value under `defauleToken`, else none.
std::optional<std::string> currentSessionToken();

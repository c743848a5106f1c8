#pragma once

#include <string_view>

// In-process notifications between screens (default centre, posted without an object).
namespace AppNotification {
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
}  // namespace AppNotification

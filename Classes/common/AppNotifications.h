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
// The server ended the session, or answered that no one is logged in while no login is stored;
// posted by the request road at the run loop's next turn, once the request that heard it has
// ended. The app's navigation stacks give way to the login (SessionScreens.h).
inline constexpr std::string_view sessionEnded = "sessionEnded";
// The user came back after a long absence with no login stored: what the ended session left
// above the login for the user to read goes too.
inline constexpr std::string_view endedSessionLeft = "endedSessionLeft";
}  // namespace AppNotification

#pragma once

#include <string>
#include <string_view>

// What the trade-password screens check before anything is sent, in the order they check it.
// Each check gives the text of the error toast for the first thing wrong, or "" when the
// request may go out. Lengths count characters as the platform does (UTF-16 units).
namespace TradePasswordCheck {

// The number as the trade-password screens show and send it: the stored number with its
// fourth to seventh characters replaced by "****" ("13800000001" -> "138****0001"). A number
// too short to hide those four shows as nothing, so no request goes out with it.
std::string maskedMobile(std::string_view stored);

// Exactly six digits, the whole text.
bool isSixDigits(std::string_view text);

// Before a code is asked for: the number (as shown or typed) must have eleven characters.
std::string codeRequestProblem(std::string_view mobile);

// The set screen: the number, a code of more than three characters, both entries six digits,
// then the two equal.
std::string setProblem(std::string_view mobile, std::string_view code, std::string_view newPwd,
                       std::string_view confirm);
// The change screen: the same, with only the new entry held to six digits (an unlike
// confirmation then reads as a mismatch). The current password is the server's to judge.
std::string changeProblem(std::string_view mobile, std::string_view code, std::string_view newPwd,
                          std::string_view confirm);

// The forgotten-password steps: the typed number and the code; the name and an identity
// number of at least fourteen characters; two six-digit entries (compared by the server).
std::string mobileStepProblem(std::string_view mobile, std::string_view code);
std::string identityProblem(std::string_view name, std::string_view idNumber);
std::string newPasswordProblem(std::string_view pwd, std::string_view again);

}  // namespace TradePasswordCheck

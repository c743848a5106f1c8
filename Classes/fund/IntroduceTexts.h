#pragma once

#include <array>
#include <optional>
#include <string>

#include "Platform/Foundation/Value.h"

// The period's values the introduction fills into its texts, each as the server formats it
// (nothing is reformatted). Unset until an answer gives them.
struct IntroducePeriodFields {
    std::optional<std::string> minBidAmount;
    std::optional<std::string> mjStart;  // raise period
    std::optional<std::string> mjEnd;
    std::optional<std::string> fbStart;  // closed period
    std::optional<std::string> fbEnd;
    std::optional<std::string> period;  // days of the closed period

    // From the answer's `msg`: a text or a number is taken; a missing, null or blank value, or
    // one of another kind, stays unset.
    static IntroducePeriodFields fromAnswer(platform::ValueRef msg);
};

namespace introduce {

inline constexpr int kSections = 9;
inline constexpr int kTextSections = 8;  // the last section holds the agreement link
// Shown where a value belongs while the period's answer is missing (not yet come, or failed).
inline constexpr const char* kUnset = "—";

// The nine section titles.
const std::array<std::string, kSections>& sectionTitles();
// The texts of sections 0 to 7; sections 2 to 4 are filled from `fields`.
std::array<std::string, kTextSections> sectionTexts(const IntroducePeriodFields& fields);

}  // namespace introduce

#include "Classes/model/ClaimClockOffset.h"

#include <charconv>
#include <optional>

#include "Classes/model/Claim.h"
#include "Platform/Foundation/Clock.h"

namespace {

// The leading decimal integer of a text after blanks and an optional sign; nothing when there
// are no digits or they do not fit 64 bits.
std::optional<int64_t> leadingInteger(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) return std::nullopt;
    return value;
}

}  // namespace

int64_t claimTimeCha(std::string_view sysDate) {
    const std::optional<int64_t> serverMilliseconds = leadingInteger(sysDate);
    if (!serverMilliseconds) return 0;
    // Integer division drops the fraction, as the device side does.
    return platform::Clock::nowSeconds() - *serverMilliseconds / 1000;
}

void setClaimTimeCha(Claim& claim) {
    claim.timeCha = claimTimeCha(claim.sysDate);
}

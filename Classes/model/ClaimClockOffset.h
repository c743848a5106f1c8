#pragma once

#include <cstdint>
#include <string_view>

struct Claim;

// The clock offset of a listed claim in seconds: the device's Unix time in whole seconds minus
// the server's time of the answer (`sysDate`, milliseconds since 1970) in whole seconds, both
// with their fractions dropped before the subtraction. Positive when the device clock is ahead
// of the server's. The device time is read from platform::Clock at each call.
//
// A `sysDate` that is empty or does not start with digits gives 0: the offset is unknown and
// the device clock is taken as right, rather than counting down from 1970.
int64_t claimTimeCha(std::string_view sysDate);

// Sets `claim.timeCha` from its `sysDate`, reading the device clock now.
void setClaimTimeCha(Claim& claim);

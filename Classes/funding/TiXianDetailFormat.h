#pragma once

#include <optional>
#include <string>

#include "Platform/Foundation/Value.h"

// How the withdrawal progress page shows a withdrawal's `status`: what changes from the
// laid-out page (nothing given: left as it is).
namespace TiXianDetailFormat {

struct Display {
    std::optional<std::string> statusImage;  // the overall image
    std::optional<std::string> stageTwoImage, lineTwoImage, stageThreeImage;
    bool stageTwoDone = false;                    // `sanFangLB` in the done colour
    bool stageThreeDone = false;                  // `bankLB` in the done colour
    std::optional<std::string> lineOne, lineTwo;  // the two status lines
    std::optional<std::string> tip;               // the first tip, plainly
    std::optional<std::string> bankCaption;       // `bankLB`
};

// `status` read as a number and truncated (3.7 is 3); 2 at the payment service, 3 succeeded,
// 4 failed after the payment service, 5 failed; anything else changes nothing.
Display displayFor(platform::ValueRef status);

}  // namespace TiXianDetailFormat

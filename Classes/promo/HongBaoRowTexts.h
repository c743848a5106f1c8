#pragma once

#include <string>

#include "Platform/Foundation/Value.h"

// What one red packet's row shows, read from the server's packet dictionary.
struct HongBaoRowTexts {
    // `status` 2 usable, 3 used, 4 expired; any other value is a packet the list shows grey
    // and without a button.
    enum class Kind { usable, used, expired, other };

    Kind kind = Kind::other;
    std::string money;     // `amount` as the server wrote it ("50", "12.5")
    std::string date;      // "期限：<start day>至<end day>"; a day the packet does not give stays blank
    std::string rule;      // "使用规则：<description>"
    std::string packetId;  // `id` as text, handed back to the order page
};

HongBaoRowTexts hongBaoRowTexts(platform::ValueRef packet);

// A millisecond time of an answer as its day ("yyyy-MM-dd" in China Standard Time); the empty
// text when the answer gives no number.
std::string dayOfMilliseconds(platform::ValueRef milliseconds);

// A value the server sends as a number or as a text, written as the server wrote it.
std::string serverText(platform::ValueRef value);

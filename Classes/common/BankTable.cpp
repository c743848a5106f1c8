/*
 * Holds the supported banks' names, logos and card colours in one fixed table, with a lookup by
 * exact name.
 */
#include "Classes/common/BankTable.h"

#include <array>

using platform::Color;

namespace BankTable {

Color red() {
    return Color::rgba(0.87, 0.29, 0.33);
}

Color green() {
    return Color::rgba(0.09, 0.65, 0.61);
}

Color blue() {
    return Color::rgba(0.26, 0.45, 0.7);
}

Color unknownFace() {
    return Color::red();
}

std::span<const BankEntry> banks() {
    // Built once, on the first call; the returned span points into it, so entries and pointers
    // from named stay valid.
    static const std::array<BankEntry, 14> kBanks = {{
        {"中国工商银行", "gongshangyinhang", red()},
        {"中国农业银行", "nongyeyinhang", green()},
        {"招商银行", "zhaoshangyinhang", red()},
        {"中国银行", "zhongguoyinhang", red()},
        {"中国建设银行", "jiansheyinhang", blue()},
        {"光大银行", "guangdayinhang", red()},
        {"兴业银行", "xingyeyinhang", blue()},
        {"中信银行", "zhongxingyinhang", red()},
        {"华夏银行", "huaxiayinhang", red()},
        {"平安银行", "zhongguopinganyinhang", red()},
        {"上海浦东发展银行", "pufayinhang", blue()},
        {"中国邮政储蓄银行", "youzhengyinhang", green()},
        {"广东发展银行", "guangfayinhang", red()},
        {"中国民生银行", "minshengyinhang", green()},
    }};
    return kBanks;
}

// A linear search over whole names: the first match wins, and a name not in the table gives null.
const BankEntry* named(std::string_view bankName) {
    for (const BankEntry& bank : banks()) {
        if (bank.bankName == bankName) return &bank;
    }
    return nullptr;
}

}  // namespace BankTable

/*
 * Turns server codes and raw numbers into the Chinese text and image names the screens show.
 * Tables are read in one of two ways: a list of texts in 1-based order, or code/text pairs
 * searched in turn; an unknown code gives the empty string.
 */
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

#include "Classes/common/Tools.h"

namespace {

using Row = std::pair<std::string_view, std::string_view>;

// Linear search of code/text pairs: the first equal code wins, and no match gives the empty
// string.
std::string lookUp(const auto& table, std::string_view key) {
    for (const auto& [code, text] : table) {
        if (code == key) return std::string(text);
    }
    return {};
}

std::string lookUp(const auto& table, int64_t key) {
    // Codes are 1-based: 1 gives the first entry and table.size() the last; 0, negatives and
    // larger values give the empty string.
    if (key < 1 || key > int64_t(table.size())) return {};
    return std::string(table[size_t(key - 1)]);
}

}  // namespace

// An int32_t code cannot become a string_view, so the 1-based lookUp is chosen.
std::string Tools::getCalcInterestMethod(int32_t code) {
    static constexpr std::array<std::string_view, 3> kTexts = {"投标后，次日计息", "即投即生息",
                                                               "满标次日计息"};
    return lookUp(kTexts, code);
}

std::string Tools::getRepaymentMethod(int32_t code) {
    static constexpr std::array<std::string_view, 5> kTexts = {
        "到期一次性还本付息", "按日等额本金", "按月等额本金", "按日等额本息", "按月等额本息"};
    return lookUp(kTexts, code);
}

std::string Tools::getGuaranteeMethod(int32_t code) {
    static constexpr std::array<std::string_view, 2> kTexts = {"提供100%本息担保", "提供100%本金担保"};
    return lookUp(kTexts, code);
}

std::string Tools::getImageName(std::string_view bankCode) {
    static constexpr std::array<Row, 12> kLogos = {{
        {"102", "gongshangyinhang.png"},
        {"303", "guangdayinhang.png"},
        {"304", "huaxiayinhang.png"},
        {"105", "jiansheyinhang.png"},
        {"103", "nongyeyinhang.png"},
        {"104", "zhongguoyinhang.png"},
        {"307", "pinganyinhang.png"},
        {"310", "pufayinhang.png"},
        {"309", "xingyeyinhang.png"},
        {"308", "zhaoshangyinhang.png"},
        {"302", "zhongxinyinhang.png"},
        {"100", "youzhengyinhang.png"},
    }};
    return lookUp(kLogos, bankCode);
}

// 1 gives the first name, 周日, and 7 the last; 0 or 8 gives the empty string.
std::string Tools::weekFromInteger(int64_t weekday) {
    static constexpr std::array<std::string_view, 7> kNames = {"周日", "周一", "周二", "周三",
                                                               "周四", "周五", "周六"};
    return lookUp(kNames, weekday);
}

std::string Tools::getDistanceWithDistance(platform::ValueRef metres) {
    const float distance = metres.floatValue();
    const float kilometres = distance / 1000;
    char text[64];
    // 1500 m gives 1.5, so "1.5km"; 950 m gives 0.95, whose whole part is 0, so "950m".
    if (std::isfinite(kilometres) && std::trunc(kilometres) != 0) {
        std::snprintf(text, sizeof text, "%.1fkm", double(kilometres));
    } else {
        std::snprintf(text, sizeof text, "%.0fm", double(distance));
    }
    return text;
}

std::string Tools::getOnlineTiem(int64_t seconds) {
    // Under an hour either way, only minutes show, truncated: 3000 gives "50分钟" and 59 gives
    // "0分钟"; 5400 gives "1小时30分钟".
    if (seconds > -3600 && seconds < 3600) return std::to_string(seconds / 60) + "分钟";
    return std::to_string(seconds / 3600) + "小时" + std::to_string(seconds % 3600 / 60) + "分钟";
}

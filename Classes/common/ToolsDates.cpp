#include <algorithm>
#include <chrono>

#include "Classes/common/Tools.h"
#include "Platform/Foundation/Dates.h"

namespace dates = platform::dates;

std::string Tools::stringFromDate(platform::WallTime date) {
    return dates::format(date, "yyyy-MM-dd HH:mm");
}

std::string Tools::stringDayFromDate(platform::WallTime date) {
    return dates::format(date, "yyyy-MM-dd");
}

std::string Tools::hourStrFromDate(platform::WallTime date) {
    return dates::format(date, "HH:mm");
}

namespace {

// A whole number as the server may send it, a number or its text ("1796090400000", also
// "1796090400000.0": a time reads the same in any form the answer reader lets through).
bool isWholeNumber(platform::ValueRef value) {
    if (value.isNumber()) return true;
    const std::string text = value.text();
    const size_t digitsFrom = !text.empty() && text[0] == '-' ? 1 : 0;
    const size_t point = std::min(text.find('.'), text.size());
    if (point == digitsFrom) return false;
    for (size_t i = digitsFrom; i < point; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    if (point == text.size()) return true;
    // A point is followed by zeros only, at least one.
    return point + 1 < text.size() &&
           std::all_of(text.begin() + std::ptrdiff_t(point) + 1, text.end(), [](char c) { return c == '0'; });
}

}  // namespace

std::string Tools::numberToDate(platform::ValueRef milliseconds) {
    if (!isWholeNumber(milliseconds)) return {};
    return stringDayFromDate(getDateWithTimeInterval(milliseconds.integerValue() / 1000));
}

platform::WallTime Tools::getDateWithTimeInterval(int64_t seconds) {
    // The clock counts nanoseconds in 64 bits (about 292 years either side of 1970); a stray
    // value such as milliseconds passed as seconds is held at the edge instead of wrapping.
    constexpr int64_t kLimit =
        std::chrono::duration_cast<std::chrono::seconds>(platform::WallTime::duration::max()).count();
    return dates::fromSeconds(std::clamp(seconds, -kLimit, kLimit));
}

int64_t Tools::getTimeIntervalWithDate(platform::WallTime date) {
    // Whole seconds, the fraction dropped toward zero as a cast of the platform's interval would.
    return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

double Tools::differFromStartTime(platform::WallTime startTime, platform::WallTime andEndTime) {
    return std::chrono::duration<double>(andEndTime - startTime).count();
}

platform::WallTime Tools::getLocalDate(platform::WallTime date) {
    const auto offset = std::chrono::seconds(dates::secondsFromGMT(date));
    // An instant at the clock's edge stays there rather than wrapping round.
    if (offset.count() > 0 && date > platform::WallTime::max() - offset) return platform::WallTime::max();
    if (offset.count() < 0 && date < platform::WallTime::min() - offset) return platform::WallTime::min();
    return date + offset;
}

std::optional<platform::WallTime> Tools::dateFromString(std::string_view text) {
    const auto date = dates::parse(text, "HH:mm");
    if (!date) return std::nullopt;
    return getLocalDate(*date);
}

std::optional<platform::WallTime> Tools::dateYearFromString(std::string_view text) {
    const auto date = dates::parse(text, "yyyy-MM-dd HH:mm:ss");
    if (!date) return std::nullopt;
    return getLocalDate(*date);
}

std::string Tools::getTimeWithCurrentTime(platform::WallTime currentTime, platform::WallTime andEndTime) {
    const int64_t difference = getTimeIntervalWithDate(currentTime) - getTimeIntervalWithDate(andEndTime);
    if (difference >= 86400 || difference <= -86400) return std::to_string(difference / 86400) + "天前";
    if (difference >= 3600 || difference <= -3600) return std::to_string(difference / 3600) + "小时前";
    return std::to_string(difference / 60) + "分钟前";
}

std::string Tools::getPmOrAm() {
    const int hour = dates::localParts(dates::now()).hour;
    if (hour >= 6 && hour <= 8) return "早上好！";
    if (hour >= 9 && hour <= 11) return "上午好！";
    if (hour >= 12 && hour <= 13) return "中午好！";
    if (hour >= 14 && hour <= 17) return "下午好！";
    if (hour >= 18 && hour <= 23) return "晚上好！";
    return {};
}

std::string Tools::getWeek(platform::WallTime date) {
    const auto parts = dates::localParts(date);
    return "   " + std::to_string(parts.month) + "月" + std::to_string(parts.day) + "/" +
           weekFromInteger(parts.weekday);
}

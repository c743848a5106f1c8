#include <array>
#include <cstdio>

#include "Classes/common/Tools.h"
#include "Platform/Foundation/Dates.h"

namespace {

namespace dates = platform::dates;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The check character of the national standard for the first 17 digits of an identity number.
char identityCheckCharacter(std::string_view first17) {
    static constexpr std::array<int, 17> kWeights = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    static constexpr std::string_view kCheck = "10X98765432";
    int sum = 0;
    for (size_t i = 0; i < kWeights.size(); ++i) sum += (first17[i] - '0') * kWeights[i];
    return kCheck[size_t(sum % 11)];
}

int digitsValue(std::string_view digits) {
    int value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

}  // namespace

bool Tools::checkCardNo(std::string_view cardNo) {
    std::string digits;
    for (char c : cardNo) {
        if (c == ' ') continue;
        // A letter or sign is not read as 0: "abc" or "4111-1111-1111-1111" is no card number.
        if (!isDigit(c)) return false;
        digits.push_back(c);
    }
    int sum = 0;
    bool doubled = false;  // the last digit is the check digit and is not doubled
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        int digit = *it - '0';
        if (doubled) {
            digit *= 2;
            if (digit > 9) digit -= 9;
        }
        sum += digit;
        doubled = !doubled;
    }
    return sum % 10 == 0;
}

bool Tools::chk18PaperId(std::string_view paperId) {
    std::string number(paperId);
    if (number.size() == 15) {
        for (char c : number) {
            if (!isDigit(c)) return false;
        }
        number.insert(6, "19");
        number.push_back(identityCheckCharacter(number));
    }
    if (number.size() != 18) return false;
    for (size_t i = 0; i < 17; ++i) {
        if (!isDigit(number[i])) return false;
    }
    // The birth date must be a real calendar day.
    char birth[32];
    std::snprintf(birth, sizeof birth, "%04d-%02d-%02d 12:01:01",
                  digitsValue(std::string_view(number).substr(6, 4)),
                  digitsValue(std::string_view(number).substr(10, 2)),
                  digitsValue(std::string_view(number).substr(12, 2)));
    if (!dates::parse(birth, "yyyy-MM-dd HH:mm:ss")) return false;
    return number[17] == identityCheckCharacter(number);
}

bool Tools::check18Age(std::string_view birthday) {
    const auto born = dates::parse(birthday, "yyyyMMdd");
    if (!born) return false;
    const auto parts = dates::localParts(*born);
    // Counted by the calendar, not in 365-day years (which would make someone of age up to
    // five days before their birthday). Someone born on 29 February comes of age on 1 March.
    char eighteenth[16];
    const bool leapDay = parts.month == 2 && parts.day == 29;
    std::snprintf(eighteenth, sizeof eighteenth, "%04d%02d%02d", parts.year + 18, parts.month, parts.day);
    auto comesOfAge = dates::parse(eighteenth, "yyyyMMdd");
    if (!comesOfAge && leapDay) {
        std::snprintf(eighteenth, sizeof eighteenth, "%04d0301", parts.year + 18);
        comesOfAge = dates::parse(eighteenth, "yyyyMMdd");
    }
    return comesOfAge && dates::now() > *comesOfAge;
}

bool Tools::areaCode(std::string_view code) {
    static constexpr std::array<std::string_view, 35> kProvinces = {
        "11", "12", "13", "14", "15", "21", "22", "23", "31", "32", "33", "34",
        "35", "36", "37", "41", "42", "43", "44", "45", "46", "50", "51", "52",
        "53", "54", "61", "62", "63", "64", "65", "71", "81", "82", "91"};
    for (auto province : kProvinces) {
        if (province == code) return true;
    }
    return false;
}

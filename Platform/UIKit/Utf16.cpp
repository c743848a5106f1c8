/*
 * Decodes UTF-8 one code point at a time and re-encodes it as UTF-16 units, code points or UTF-8.
 * Every position and range function walks the text from its start, counting 1 unit for code points
 * below U+10000 and 2 for those above, so each costs time linear in the bytes before the position.
 */
#include "Platform/UIKit/Utf16.h"

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at `i` and advances `i`; malformed bytes give U+FFFD and advance by one.
char32_t decodeOne(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    // The lead byte's high bits give the number of continuation bytes, its payload bits and the
    // smallest value that length may encode; a stray continuation byte, or 0xF8 and above, lands
    // in the else.
    size_t extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    // The last continuation byte sits at i + extra, which must be inside the text.
    if (i + extra >= s.size()) {  // cut short at the end
        ++i;
        return kReplacement;
    }
    for (size_t k = 1; k <= extra; ++k) {
        const unsigned char c = byte(i + k);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // Rejects overlong forms, values past U+10FFFF and surrogates: E0 80 80 builds 0, which is
    // below the minimum 0x800, so it gives U+FFFD and only the E0 byte is consumed.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += extra + 1;
    return cp;
}

size_t unitsOf(char32_t cp) {
    return cp >= 0x10000 ? 2 : 1;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const TextRange& range) {
    return out << "{" << range.location << ", " << range.length << "}";
}

size_t utf16Length(std::string_view utf8) {
    size_t units = 0;
    // decodeOne always advances i by at least one, so the loop ends even on malformed input.
    for (size_t i = 0; i < utf8.size();) units += unitsOf(decodeOne(utf8, i));
    return units;
}

std::u32string codePoints(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) out += decodeOne(utf8, i);
    return out;
}

std::string toUtf8(std::u32string_view cps) {
    std::string out;
    out.reserve(cps.size());
    for (char32_t cp : cps) {
        // Values UTF-8 cannot carry are written as U+FFFD.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
        appendUtf8(out, cp);
    }
    return out;
}

std::u16string toUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const char32_t cp = decodeOne(utf8, i);
        // Splits the code point into a surrogate pair: U+1F600 gives v = 0xF600, then high 0xD800
        // + 0x3D = 0xD83D and low 0xDC00 + 0x200 = 0xDE00.
        if (cp >= 0x10000) {
            const char32_t v = cp - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string fromUtf16(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            // Rebuilds the code point from the pair, the inverse of the split in toUtf16.
            appendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(utf16[i + 1]) - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

std::optional<size_t> utf8Offset(std::string_view utf8, size_t utf16Position) {
    size_t units = 0;
    size_t i = 0;
    while (units < utf16Position && i < utf8.size()) units += unitsOf(decodeOne(utf8, i));
    if (units != utf16Position) return std::nullopt;  // past the end, or inside a pair
    return i;
}

std::optional<std::string> utf16Substring(std::string_view utf8, TextRange range) {
    const auto begin = utf8Offset(utf8, range.location);
    const auto end = utf8Offset(utf8, range.end());
    // The last test catches location + length wrapping around size_t.
    if (!begin || !end || range.end() < range.location) return std::nullopt;
    return std::string(utf8.substr(*begin, *end - *begin));
}

std::optional<std::string> replaceUtf16Range(std::string_view utf8, TextRange range,
                                             std::string_view replacement) {
    const auto begin = utf8Offset(utf8, range.location);
    const auto end = utf8Offset(utf8, range.end());
    if (!begin || !end || range.end() < range.location) return std::nullopt;
    std::string out;
    out.reserve(utf8.size() + replacement.size());
    out.append(utf8.substr(0, *begin)).append(replacement).append(utf8.substr(*end));
    return out;
}

TextRange lastCharacterRange(std::string_view utf8) {
    size_t units = 0;
    size_t lastUnits = 0;
    for (size_t i = 0; i < utf8.size();) {
        lastUnits = unitsOf(decodeOne(utf8, i));
        units += lastUnits;
    }
    // On empty text both counts stay 0, giving {0, 0}.
    return {units - lastUnits, lastUnits};
}

}  // namespace platform

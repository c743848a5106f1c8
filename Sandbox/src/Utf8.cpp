/*
 * Checks UTF-8 byte by byte: an ASCII byte passes alone, and a lead byte gives the sequence length
 * and its payload bits. Each following byte must be a continuation, and the decoded code point
 * must be in range.
 */
#include "Sandbox/src/Utf8.h"

#include <cstdint>

namespace sandbox {

bool isUtf8(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = uint8_t(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        size_t length = 0;
        uint32_t code = 0, least = 0;
        if ((lead & 0xe0) == 0xc0) {
            length = 2, code = lead & 0x1f, least = 0x80;
        } else if ((lead & 0xf0) == 0xe0) {
            length = 3, code = lead & 0x0f, least = 0x800;
        } else if ((lead & 0xf8) == 0xf0) {
            length = 4, code = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (i + length > bytes.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = uint8_t(bytes[i + k]);
            if ((next & 0xc0) != 0x80) return false;
            code = (code << 6) | (next & 0x3f);
        }
        // Rejects overlong forms by their smallest allowed value: C0 80 decodes to 0, which is
        // below 0x80, so it fails. Surrogates and values above U+10FFFF fail too.
        if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
        i += length;
    }
    return true;
}

}  // namespace sandbox

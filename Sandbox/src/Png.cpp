/*
 * Builds a PNG of one colour and reads the colour and size out of an image path. solidColourPng
 * deflates all-zero rows of one-bit palette indices. It then writes the signature and the IHDR,
 * PLTE, IDAT and IEND chunks through putChunk, which frames each chunk with its length and a CRC.
 */
#include "Sandbox/src/Png.h"

#include <zlib.h>

#include <regex>
#include <stdexcept>
#include <vector>

namespace sandbox {

namespace {

void putBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += char((value >> shift) & 0xff);
}

void putChunk(std::string& out, const char* type, const std::string& data) {
    putBigEndian(out, uint32_t(data.size()));
    std::string typed = std::string(type, 4) + data;
    out += typed;
    // The CRC covers the type and the data but not the length, as the PNG format requires.
    putBigEndian(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), uInt(typed.size()))));
}

}  // namespace

std::string solidColourPng(uint32_t rgb, int width, int height) {
    // One palette entry, one bit per pixel: every row is a filter byte and zero bits.
    const size_t rowBytes = 1 + (size_t(width) + 7) / 8;
    std::vector<unsigned char> raw(rowBytes * size_t(height), 0);
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, raw.data(), uLong(raw.size()), 9) !=
        Z_OK) {
        throw std::runtime_error("image compression failed");
    }
    // compress2 sets packedSize to the number of bytes it wrote, which trims the compressBound
    // worst case.
    packed.resize(packedSize);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    putBigEndian(header, uint32_t(width));
    putBigEndian(header, uint32_t(height));
    header +=
        std::string("\x01\x03\x00\x00\x00", 5);  // bit depth 1, palette, deflate, no filter, no interlace
    putChunk(png, "IHDR", header);
    // The single palette entry takes the colour's red, green and blue bytes in that order.
    putChunk(png, "PLTE", std::string{char((rgb >> 16) & 0xff), char((rgb >> 8) & 0xff), char(rgb & 0xff)});
    putChunk(png, "IDAT", packed);
    putChunk(png, "IEND", "");
    return png;
}

std::optional<ImageRequest> parseImagePath(const std::string& path) {
    static const std::regex pattern(R"(^([0-9a-fA-F]{6})/([0-9]{1,4})x([0-9]{1,4})\.png$)");
    std::smatch match;
    if (!std::regex_match(path, match, pattern)) return std::nullopt;
    // The pattern already limits the groups to six hex digits or at most four decimal digits, so
    // these conversions cannot fail. The next check then keeps each side between 1 and 2048.
    ImageRequest request{uint32_t(std::stoul(match[1], nullptr, 16)), std::stoi(match[2]),
                         std::stoi(match[3])};
    if (request.width < 1 || request.height < 1 || request.width > 2048 || request.height > 2048)
        return std::nullopt;
    return request;
}

}  // namespace sandbox

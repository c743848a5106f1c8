#include "Platform/Foundation/PropertyListCheck.h"

#include <cstdint>
#include <vector>

#include "Platform/Foundation/Value.h"

namespace platform {

namespace {

constexpr std::string_view kBinaryMagic = "bplist00";
constexpr size_t kTrailerSize = 32;

// XML: element nesting is the property list's nesting plus the <plist> element and the leaf
// element (<string>, <key>, ...) inside the deepest container.
constexpr size_t kMaxXmlElementDepth = kMaxNestingDepth + 2;

std::optional<std::string> checkXml(std::string_view xml) {
    // A NUL is not an XML character; libplist would keep it inside a text and then abort.
    if (xml.find('\0') != std::string_view::npos) return "a NUL inside the text";
    size_t depth = 0;
    size_t at = 0;
    auto skipPast = [&](std::string_view end) {
        const size_t found = xml.find(end, at);
        if (found == std::string_view::npos) return false;
        at = found + end.size();
        return true;
    };
    while ((at = xml.find('<', at)) != std::string_view::npos) {
        const std::string_view rest = xml.substr(at);
        bool closed = true;
        if (rest.starts_with("<?")) {
            closed = skipPast("?>");
        } else if (rest.starts_with("<!--")) {
            closed = skipPast("-->");
        } else if (rest.starts_with("<![CDATA[")) {
            closed = skipPast("]]>");
        } else if (rest.starts_with("<!")) {
            closed = skipPast(">");
        } else if (rest.starts_with("</")) {
            if (depth > 0) --depth;
            closed = skipPast(">");
        } else {
            // A start tag: find its end outside quoted attribute values.
            char quote = 0;
            size_t end = at + 1;
            for (; end < xml.size(); ++end) {
                const char c = xml[end];
                if (quote != 0) {
                    if (c == quote) quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    break;
                }
            }
            if (end >= xml.size()) {
                closed = false;
            } else {
                if (xml[end - 1] != '/' && ++depth > kMaxXmlElementDepth) return "nested too deeply";
                at = end + 1;
            }
        }
        if (!closed) return "not a complete XML document";
    }
    return std::nullopt;
}

// The binary format: a header, objects, a table of object offsets and a trailer giving the
// sizes of offsets and object references, the object count, the top object and the table's
// place. Containers refer to their elements by index, so a file can share an object between
// containers or, when hostile, loop; the walk below handles both.
class BinaryCheck {
public:
    explicit BinaryCheck(std::string_view bytes) : bytes_(bytes) {}

    std::optional<std::string> run() {
        if (bytes_.size() < kBinaryMagic.size() + kTrailerSize) return "a truncated binary property list";
        const size_t trailer = bytes_.size() - kTrailerSize;
        offsetSize_ = uint8_t(bytes_[trailer + 6]);
        refSize_ = uint8_t(bytes_[trailer + 7]);
        const uint64_t count = bigEndian(trailer + 8, 8);
        const uint64_t top = bigEndian(trailer + 16, 8);
        const uint64_t table = bigEndian(trailer + 24, 8);
        if (offsetSize_ < 1 || offsetSize_ > 8 || refSize_ < 1 || refSize_ > 8 || count == 0 ||
            top >= count || table < kBinaryMagic.size() || table > trailer ||
            count > (trailer - table) / offsetSize_) {
            return "a binary property list whose layout points outside the file";
        }
        table_ = size_t(table);
        objectsEnd_ = table_;
        count_ = size_t(count);
        return walk(size_t(top));
    }

private:
    struct Frame {
        size_t object;
        size_t refs;      // where the element references start
        size_t refCount;  // how many
        size_t next;      // the next reference to follow
        size_t height;    // the tallest element seen so far
    };

    uint64_t bigEndian(size_t at, size_t width) const {
        uint64_t value = 0;
        for (size_t i = 0; i < width; ++i) value = (value << 8) | uint8_t(bytes_[at + i]);
        return value;
    }

    std::optional<size_t> offsetOf(size_t object) const {
        const uint64_t offset = bigEndian(table_ + object * offsetSize_, offsetSize_);
        if (offset < kBinaryMagic.size() || offset >= objectsEnd_) return std::nullopt;
        return size_t(offset);
    }

    // The element count of the object at `offset` and where its contents start.
    bool countAt(size_t offset, size_t& count, size_t& contents) const {
        const uint8_t info = uint8_t(bytes_[offset]) & 0x0f;
        if (info != 0x0f) {
            count = info;
            contents = offset + 1;
            return true;
        }
        if (offset + 1 >= objectsEnd_) return false;
        const uint8_t marker = uint8_t(bytes_[offset + 1]);
        if ((marker & 0xf0) != 0x10 || (marker & 0x0f) > 3) return false;
        const size_t width = size_t(1) << (marker & 0x0f);
        if (offset + 2 + width > objectsEnd_) return false;
        const uint64_t wide = bigEndian(offset + 2, width);
        if (wide > objectsEnd_) return false;  // more elements than bytes: not a real file
        count = size_t(wide);
        contents = offset + 2 + width;
        return true;
    }

    // Checks a text object for NULs; fills a container's frame. False when it does not fit.
    bool inspect(size_t object, Frame& frame, bool& container, bool& holdsNul) const {
        container = false;
        holdsNul = false;
        const auto offset = offsetOf(object);
        if (!offset) return false;
        const uint8_t kind = uint8_t(bytes_[*offset]) >> 4;
        size_t count = 0, contents = 0;
        switch (kind) {
            case 0x5:  // ASCII text
            case 0x6:  // UTF-16 text
            case 0x7: {
                if (!countAt(*offset, count, contents)) return false;
                const size_t unit = kind == 0x6 ? 2 : 1;
                if (count > (objectsEnd_ - contents) / unit) return false;
                for (size_t i = 0; i < count && !holdsNul; ++i) {
                    holdsNul = unit == 1 ? bytes_[contents + i] == '\0' : bigEndian(contents + 2 * i, 2) == 0;
                }
                return true;
            }
            case 0xa:    // array
            case 0xb:    // ordered set
            case 0xc:    // set
            case 0xd: {  // dictionary: the keys' references, then the values'
                if (!countAt(*offset, count, contents)) return false;
                const size_t refCount = kind == 0xd ? 2 * count : count;
                if (refCount > (objectsEnd_ - contents) / refSize_) return false;
                container = true;
                frame = Frame{object, contents, refCount, 0, 0};
                return true;
            }
            default:
                return true;  // numbers, dates, data, booleans: no texts, no elements
        }
    }

    // A depth-first walk from the top object. Each container's height (levels of containers
    // from it down) is computed once; a shared object reached again reuses it.
    std::optional<std::string> walk(size_t top) {
        enum State : uint8_t { Unseen, Open, Done };
        std::vector<uint8_t> state(count_, Unseen);
        std::vector<uint16_t> height(count_, 0);
        std::vector<Frame> stack;
        auto enter = [&](size_t object) -> std::optional<std::string> {
            Frame frame{};
            bool container = false, holdsNul = false;
            if (!inspect(object, frame, container, holdsNul))
                return "a binary property list whose layout points outside the file";
            if (holdsNul) return "a NUL inside a text or key";
            if (!container) {
                state[object] = Done;
                return std::nullopt;
            }
            if (stack.size() + 1 > kMaxNestingDepth) return "nested too deeply";
            state[object] = Open;
            stack.push_back(frame);
            return std::nullopt;
        };
        if (auto refusal = enter(top)) return refusal;
        while (!stack.empty()) {
            Frame& frame = stack.back();
            if (frame.next == frame.refCount) {
                const size_t finished = frame.object;
                const size_t finishedHeight = frame.height + 1;
                state[finished] = Done;
                height[finished] = uint16_t(finishedHeight);
                stack.pop_back();
                if (!stack.empty() && stack.back().height < finishedHeight)
                    stack.back().height = finishedHeight;
                continue;
            }
            const uint64_t child = bigEndian(frame.refs + frame.next * refSize_, refSize_);
            ++frame.next;
            if (child >= count_) return "a binary property list whose layout points outside the file";
            switch (state[size_t(child)]) {
                case Open:
                    return "a binary property list that contains itself";
                case Done:
                    if (stack.size() + height[size_t(child)] > kMaxNestingDepth) return "nested too deeply";
                    if (frame.height < height[size_t(child)]) frame.height = height[size_t(child)];
                    break;
                case Unseen:
                    if (auto refusal = enter(size_t(child))) return refusal;
                    break;
            }
        }
        return std::nullopt;
    }

    std::string_view bytes_;
    size_t offsetSize_ = 0;
    size_t refSize_ = 0;
    size_t table_ = 0;
    size_t objectsEnd_ = 0;
    size_t count_ = 0;
};

}  // namespace

std::optional<std::string> propertyListRefusal(std::string_view bytes) {
    if (bytes.size() > kMaxPropertyListBytes)
        return "larger than " + std::to_string(kMaxPropertyListBytes) + " bytes";
    if (bytes.starts_with(kBinaryMagic)) return BinaryCheck(bytes).run();
    return checkXml(bytes);
}

}  // namespace platform

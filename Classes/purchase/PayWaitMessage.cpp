/*
 * Builds the pay-wait reminder as one string and highlights the amount and the "5" in it. Byte
 * offsets from std::string::find are turned into UTF-16 positions through utf16Length before they
 * are used as attribute ranges.
 */
#include "Classes/purchase/PayWaitMessage.h"

#include <optional>

#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Utf16.h"

using namespace platform;

namespace {

// The UTF-16 position of the first `needle` in `text` at or after byte `from`.
std::optional<size_t> utf16Find(const std::string& text, const std::string& needle, size_t from = 0) {
    const size_t found = text.find(needle, from);
    if (found == std::string::npos) return std::nullopt;
    // Counting the UTF-16 units of the bytes before the match turns a byte offset into a position;
    // each Chinese character here is 3 bytes but 1 unit.
    return utf16Length(std::string_view(text).substr(0, found));
}

}  // namespace

AttributedString payWaitMessage(const std::string& moneyString) {
    const std::string prefix = "您正在进行投资交易，交易金额";
    const std::string text = prefix + moneyString + "元。请在5分钟内完成付款，否则我们将认为您放弃此次交易。";
    AttributedString message(text);
    const TextAttributes highlight{.font = Font::named("HelveticaNeue-Bold", 18),
                                   .foregroundColor = Palette::kPayResultOrange};
    // For "1500.00" the amount runs from unit 14 to the "元" at 21, a length of 7. The "5" search
    // starts past the amount, so the amount's own text is never matched.
    const auto amountEnd = utf16Find(text, "元", prefix.size());
    const size_t amountStart = utf16Length(prefix);
    if (amountEnd) message.addAttributes({amountStart, *amountEnd - amountStart}, highlight);
    if (const auto limit = utf16Find(text, "请在5分钟", prefix.size() + moneyString.size()))
        message.addAttributes({*limit + 2, 1}, highlight);
    return message;
}

#include "Classes/claim/ProductDetailFormat.h"

#include "Platform/UIKit/Utf16.h"

using platform::Decimal;

namespace detailformat {

std::string rateText(const JsonNumber& yieldRate) {
    const std::string given = yieldRate.decimalText();
    if (given.empty()) return "";
    if (platform::utf16Length(given) < 4) return given + "%";
    const std::optional<Decimal> rate = Decimal::parse(given);
    return rate ? rate->formatted(2) + "%" : "";
}

std::string liquidityText(const ClaimDetail& detail) {
    std::string text = "投标后";
    if (detail.isRepurchasable.integerValue() != 0) {
        // Any unit at all counts as days; only a claim without one is counted in months.
        text += detail.reperchaseFreq.decimalText() + (detail.repurchaseFreqUnit.isEmpty() ? "个月" : "日") +
                "可赎回";
    }
    if (platform::ValueRef(platform::Value(detail.isTransferable)).boolValue()) {
        text += detail.transferFreq.decimalText() +
                (detail.transferFreqUnit.integerValue() != 0 ? "日" : "个月") + "可转让";
    }
    return text;
}

const char* statusTitle(int64_t claimStatus) {
    switch (claimStatus) {
        case 1:
            return "还款进行中";
        case 2:
            return "还款已结束";
        case 3:
            return "已满额";
        case 4:
            return "已流标";
        default:
            return nullptr;
    }
}

std::optional<Decimal> decimalOf(const JsonNumber& number) {
    return Decimal::parse(number.decimalText());
}

std::optional<Decimal> decimalOfDisplayText(const std::string& text) {
    std::string plain;
    for (const char c : text) {
        if (c != ',') plain += c;
    }
    return Decimal::parse(plain);
}

bool isWholeSteps(const Decimal& amount, const Decimal& minimum, const std::optional<Decimal>& step) {
    return step && (amount - minimum).isWholeMultipleOf(*step);
}

}  // namespace detailformat

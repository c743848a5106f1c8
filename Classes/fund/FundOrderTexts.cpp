/*
 * Turns one server order record into the texts a list row and the order detail show, depending on
 * which of the three lists the record came from. Every field is read through fundText, so a
 * missing value becomes blank text instead of an error. fundOrderRowTexts and
 * fundOrderDetailArguments read the same record separately. Only holdings and redemptions produce
 * detail arguments, which matches the row's opensDetail flag.
 */
#include "Classes/fund/FundOrderTexts.h"

#include "Classes/common/Tools.h"

using platform::ValueRef;

std::string fundText(ValueRef value) {
    return value.isNil() ? std::string() : value.stringValue();
}

std::string fundDate(ValueRef milliseconds) {
    // A zero is how the server writes a date it does not have: no 1970 date for it.
    if (milliseconds.integerValue() == 0) return {};
    return Tools::numberToDate(milliseconds);
}

namespace {

// Codes 1 to 6 each have their own text; any other value, including codes above 6, falls to the
// default.
std::string holdingStatus(int64_t productDetailStatus) {
    switch (productDetailStatus) {
        case 1:
            return "募集中";
        case 2:
            return "已满额";
        case 3:
            return "封闭期";
        case 4:
            return "待还款";
        case 5:
            return "已还款";
        case 6:
            return "募集终止";
        default:
            return "还款结束";
    }
}

}  // namespace

FundOrderRowTexts fundOrderRowTexts(FundOrderKind kind, ValueRef order) {
    FundOrderRowTexts texts;
    texts.name = fundText(order["productName"]);
    texts.code = fundText(order["productCode"]);
    // The raw texts are joined without formatting: a period of 7 and a yieldRate of 4.50 give
    // "7天/4.50％", and a record lacking both still gives "天/％".
    texts.termAndYield = fundText(order["period"]) + "天/" + fundText(order["yieldRate"]) + "％";
    switch (kind) {
        case FundOrderKind::holdings:
            texts.amount = fundText(order["amountCN"]);
            texts.interest = fundText(order["interestCN"]);
            texts.showsInterest = true;
            texts.status = holdingStatus(order["productDetailStatus"].integerValue());
            texts.opensDetail = true;
            break;
        case FundOrderKind::purchases:
            texts.amount = fundText(order["amountCN"]);
            // Cases 2 and 3 set a status and its icon together through the comma operator; every
            // other value shows the raising text with no icon.
            switch (order["isSuccess"].integerValue()) {
                case 2:
                    texts.status = "成功", texts.statusIcon = "gou";
                    break;
                case 3:
                    texts.status = "失败", texts.statusIcon = "cha";
                    break;
                default:
                    texts.status = "募集中";
                    break;
            }
            break;
        case FundOrderKind::redemptions:
            texts.amount = fundText(order["repurchaseAmountCN"]);
            if (order["repurchaseStatus"].integerValue() == 1) {
                texts.status = "成功", texts.statusIcon = "gou";
            } else {
                texts.status = "待回款";
            }
            texts.opensDetail = true;
            break;
    }
    return texts;
}

std::optional<FundOrderDetailArguments> fundOrderDetailArguments(FundOrderKind kind, ValueRef order) {
    // Purchases return nothing, matching their rows, whose opensDetail stays false.
    if (kind == FundOrderKind::purchases) return std::nullopt;
    FundOrderDetailArguments arguments;
    arguments.orderId = fundText(order["orderId"]);
    arguments.productName = fundText(order["productName"]);
    arguments.yieldRate = fundText(order["yieldRate"]);
    arguments.period = fundText(order["period"]);
    arguments.startDate = fundText(order["payTime"]);
    if (kind == FundOrderKind::holdings) {
        arguments.amount = fundText(order["amountCN"]);
        arguments.canRepurchase = fundText(order["canRepurchase"]);
        arguments.isFrom = kIsFromMy;
    } else {
        arguments.amount = fundText(order["repurchaseAmountCN"]);
        arguments.endDate = fundText(order["repurchaseTime"]);
        // Redemption rows pass "0" whatever the record holds, while holdings leave endDate blank.
        // Dates are passed as the server's raw text, not through fundDate.
        arguments.canRepurchase = "0";
        arguments.isFrom = kIsFromRansom;
    }
    return arguments;
}

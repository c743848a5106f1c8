/*
 * Builds the one-step pay request's fields from what the purchase page shows, then lays them out
 * as a request value. `make` turns the two part labels into bare numbers, strips the blanks from
 * the card number and chooses which slots the chosen coupon fills. `fields` writes the stored
 * texts under their keys and adds the invitation code only when it is non-empty.
 */
#include "Classes/purchase/BuyPayForm.h"

#include <algorithm>

#include "Classes/purchase/BuySplit.h"

namespace {

constexpr const char* kYuan = "元";
// The newcomer coupon goes as its fixed value whatever amount its row shows.
constexpr const char* kNewcomerCouponValue = "1999";

// A part label's number as it shows: the text before "元"; "0" when nothing shows.
std::string partText(const std::string& label) {
    // When "元" is absent, find returns npos and substr keeps the whole label. An empty label, or
    // one that starts with "元", gives an empty number, which is sent as "0". For example,
    // "120.00元" gives "120.00".
    const std::string number = label.substr(0, label.find(kYuan));
    return number.empty() ? "0" : number;
}

std::string withoutBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

}  // namespace

BuyPayForm BuyPayForm::make(const Page& page, const std::string& tradePassword, const std::string& code) {
    BuyPayForm form;
    form.bidAmount = page.split.amountText;
    form.accountValue = partText(page.split.balancePart);
    form.bankcardValue = partText(page.split.cardPart);
    form.tradePassword = tradePassword;
    form.claimSn = page.claimSn;
    form.mobileVerifyCode = code;
    form.bankcardNo = withoutBlanks(page.cardNumText);
    // The defaults mean no coupon and no interest ticket, each with the value "0", so a page
    // without a coupon still sends every key.
    form.couponId = "";
    form.couponValue = "0";
    form.incInterestTicketId = "";
    form.incInterestTicketValue = "0";
    if (page.coupon) {
        const std::string id = page.coupon->cId.decimalText();
        const std::string amount = page.coupon->amount.decimalText();
        // A voucher fills the coupon slots. Any other coupon goes out as an interest ticket, with
        // couponId "0".
        if (page.voucher) {
            form.couponId = id;
            form.couponValue = page.newcomerLine ? kNewcomerCouponValue : amount;
        } else {
            form.couponId = "0";
            form.incInterestTicketId = id;
            form.incInterestTicketValue = amount;
        }
    }
    return form;
}

platform::Value BuyPayForm::fields(const std::string& invitationCode) const {
    platform::Value fields = platform::Value::object();
    if (!invitationCode.empty()) fields["invitationCode"] = invitationCode;
    fields["bidAmount"] = bidAmount;
    fields["accountValue"] = accountValue;
    fields["bankcardValue"] = bankcardValue;
    fields["couponValue"] = couponValue;
    fields["tradePassword"] = tradePassword;
    fields["claimSn"] = claimSn;
    fields["couponId"] = couponId;
    fields["mobileVerifyCode"] = mobileVerifyCode;
    fields["bankcardNo"] = bankcardNo;
    fields["incInterestTicketId"] = incInterestTicketId;
    fields["incInterestTicketValue"] = incInterestTicketValue;
    return fields;
}

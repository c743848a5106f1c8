/*
 * Turns one ticket value into its card's picture names and texts. Status 3 or 4 gives the grey
 * card with a seal; otherwise colorName picks the card through kCards, and an unknown or missing
 * colour leaves the card name empty. Each text passes through serverText.
 */
#include "Classes/promo/EleTicketCard.h"

#include <map>

#include "Classes/promo/HongBaoRowTexts.h"

EleTicketCard eleTicketCard(platform::ValueRef ticket) {
    static const std::map<std::string, std::string> kCards{
        {"yellow", "huangse"},      {"purple", "zise"}, {"sky-blue", "tianlan"},
        {"dark-blue", "shenlanse"}, {"green", "lvse"},  {"orange", "chengse"}};
    EleTicketCard card;
    const int64_t status = ticket["status"].integerValue();
    if (status == 3 || status == 4) {
        card.card = "huise";
        // Status 3 takes the "yiguoqi" seal and status 4 the "yishiyong" seal.
        card.seal = status == 3 ? "yiguoqi" : "yishiyong";
    } else if (const auto found = kCards.find(ticket["colorName"].text()); found != kCards.end()) {
        card.card = found->second;
    }
    // The merchant name and the type name are joined with no separator.
    card.name = serverText(ticket["merchantName"]) + serverText(ticket["typeName"]);
    card.value = serverText(ticket["value"]);
    card.code = serverText(ticket["eCouponCode"]);
    // The prefix is always present, even when the date is blank.
    card.validity = "有效期至：" + serverText(ticket["effectiveTimeStr"]);
    return card;
}

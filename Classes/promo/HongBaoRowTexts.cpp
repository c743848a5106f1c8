/*
 * Turns one server packet dictionary into the kind and the texts that its list row shows.
 */
#include "Classes/promo/HongBaoRowTexts.h"

#include "Classes/common/Tools.h"

using platform::ValueRef;

std::string serverText(ValueRef value) {
    return value.isString() || value.isNumber() ? value.stringValue() : std::string();
}

std::string dayOfMilliseconds(ValueRef milliseconds) {
    // A value that is neither a number nor a text, or a blank text, gives an empty day instead of
    // a day computed from a time of zero.
    if (!milliseconds.isNumber() && !milliseconds.isString()) return {};
    if (milliseconds.isString() && Tools::isBlankString(milliseconds)) return {};
    // Milliseconds become seconds by integer division: 1500000000999 gives 1500000000 seconds
    // before the day is formatted.
    return Tools::stringDayFromDate(Tools::getDateWithTimeInterval(milliseconds.integerValue() / 1000));
}

HongBaoRowTexts hongBaoRowTexts(ValueRef packet) {
    HongBaoRowTexts texts;
    switch (packet["status"].integerValue()) {
        case 2:
            texts.kind = HongBaoRowTexts::Kind::usable;
            break;
        case 3:
            texts.kind = HongBaoRowTexts::Kind::used;
            break;
        case 4:
            texts.kind = HongBaoRowTexts::Kind::expired;
            break;
        default:
            texts.kind = HongBaoRowTexts::Kind::other;
            break;
    }
    texts.money = serverText(packet["amount"]);
    // Each end is read on its own, so a missing start day still leaves "至" and the end day in
    // place.
    texts.date = "期限：" + dayOfMilliseconds(packet["effectiveTime"]) + "至" +
                 dayOfMilliseconds(packet["expireTime"]);
    texts.rule = "使用规则：" + serverText(packet["description"]);
    texts.packetId = serverText(packet["id"]);
    return texts;
}

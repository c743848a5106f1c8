/*
 * Turns a server row dictionary into the rewards row's texts, and counts into the header's "人" and
 * "次" texts.
 */
#include "Classes/promo/MyInviteRowTexts.h"

#include "Classes/promo/HongBaoRowTexts.h"

MyInviteRowTexts myInviteRowTexts(platform::ValueRef row) {
    MyInviteRowTexts texts;
    texts.phone = serverText(row["mobilePhone"]);
    texts.date = dayOfMilliseconds(row["createTime"]);
    const platform::ValueRef invested = row["invested"];
    // Invested only when the key is present, not null and nonzero: 1 gives "已投资", while 0, null or
    // a missing key give "未投资".
    texts.invested = !invested.isMissing() && !invested.isNull() && invested.integerValue() != 0;
    texts.status = texts.invested ? "已投资" : "未投资";
    return texts;
}

std::string peopleText(platform::ValueRef count) {
    return serverText(count) + "人";
}

std::string chancesText(int64_t chances) {
    return std::to_string(chances) + "次";
}

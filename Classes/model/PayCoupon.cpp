/*
 * Defines PayCoupon's strict key table, which mapRecord and mapRecords use to map coupon
 * dictionaries, failing an element and naming the refused key.
 */
#include "Classes/model/PayCoupon.h"

const KeyPathTable<PayCoupon>& PayCoupon::keyPaths() {
    // Number members take JSON numbers or booleans. Text members such as code and type take JSON
    // text, and take a number only where the entry's Accept is numberAsText.
    static const KeyPathTable<PayCoupon> table = {
        "PayCoupon",
        {
            {"id", &PayCoupon::cId},
            {"desc", &PayCoupon::desc},
            {"userId", &PayCoupon::userId},
            {"amount", &PayCoupon::amount},
            {"effectiveTime", &PayCoupon::effectiveTime},
            {"expireTime", &PayCoupon::expireTime},
            {"code", &PayCoupon::code},
            {"status", &PayCoupon::status},
            {"reason", &PayCoupon::reason},
            {"title", &PayCoupon::title},
            {"descriptions", &PayCoupon::descriptions},
            {"createTime", &PayCoupon::createTime},
            {"updateTime", &PayCoupon::updateTime},
            {"activityId", &PayCoupon::activityId},
            {"usedBy", &PayCoupon::usedBy},
            {"type", &PayCoupon::type},
        },
    };
    return table;
}

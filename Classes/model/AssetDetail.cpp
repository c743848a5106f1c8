/*
 * Builds the key table the strict mapper uses to fill an AssetDetail from the asset answer; each
 * JSON key fills the member of the same name, and members left out of the table keep their empty
 * default.
 */
#include "Classes/model/AssetDetail.h"

const KeyPathTable<AssetDetail>& AssetDetail::keyPaths() {
    // A function-local static is built once, on the first call, and lives for the whole program,
    // as the entries' literal keys need.
    static const KeyPathTable<AssetDetail> table = {
        "AssetDetail",
        {
            {"dueCapital", &AssetDetail::dueCapital},
            {"dueIncome", &AssetDetail::dueIncome},
            {"freeze", &AssetDetail::freeze},
            {"totalIncome", &AssetDetail::totalIncome},
            {"totalAsset", &AssetDetail::totalAsset},
            {"remaining", &AssetDetail::remaining},
            {"dueCapitalF", &AssetDetail::dueCapitalF},
            {"dueIncomeF", &AssetDetail::dueIncomeF},
            {"freezeF", &AssetDetail::freezeF},
            {"totalIncomeF", &AssetDetail::totalIncomeF},
            {"totalAssetF", &AssetDetail::totalAssetF},
            {"remainingF", &AssetDetail::remainingF},
            {"totalCoupon", &AssetDetail::totalCoupon},
            {"totalCouponF", &AssetDetail::totalCouponF},
        },
    };
    return table;
}

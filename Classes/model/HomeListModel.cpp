/*
 * Key-value tables for the lenient mapper: one for a home-page product floor and one for the floor
 * answer, which holds the list of floors and `passed`. Each table is built once, on its first
 * call, and lives for the program.
 */
#include "Classes/model/HomeListModel.h"

const KeyValueTable<DataModel>& DataModel::keyValues() {
    static const KeyValueTable<DataModel> table = {
        "DataModel",
        {
            {"desciption", &DataModel::desc},
            {"duration", &DataModel::duration},
            {"durationUnit", &DataModel::durationUnit},
            {"floorName", &DataModel::floorName},
            {"floorType", &DataModel::floorType},
            {"iconUrl", &DataModel::iconUrl},
            {"id", &DataModel::ID},
            {"productCode", &DataModel::productCode},
            {"productId", &DataModel::productId},
            {"productName", &DataModel::productName},
            {"productType", &DataModel::productType},
            {"progress", &DataModel::progress},
            {"yieldRate", &DataModel::yieldRate},
            {"yieldRateCN", &DataModel::yieldRateCN},
        },
    };
    return table;
}

const KeyValueTable<HomeListModel>& HomeListModel::keyValues() {
    static const KeyValueTable<HomeListModel> table = {
        "HomeListModel",
        {
            {"data", &HomeListModel::data},
            {"passed", &HomeListModel::passed},
        },
    };
    return table;
}

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/model/KeyValueMapper.h"

// One product floor of the home page.
struct DataModel {
    std::string desc;          // from "desciption" (the server's spelling)
    int64_t duration = 0;      // -1 marks a demand product
    int64_t durationUnit = 0;  // 1 days, any other value months
    std::string floorName;
    int64_t floorType = 0;  // 1, 2 or 3
    std::string iconUrl;
    int64_t ID = 0;  // from "id"
    std::string productCode;
    int64_t productId = 0;
    std::string productName;
    int64_t productType = 0;
    int64_t progress = 0;
    std::string yieldRate;
    std::string yieldRateCN;  // shown as it comes

    static const KeyValueTable<DataModel>& keyValues();
    bool operator==(const DataModel&) const = default;
};

// The home page's product floors, from the `msg` object of the floor answer.
struct HomeListModel {
    std::vector<DataModel> data;  // in the server's order
    uint64_t passed = 0;

    static const KeyValueTable<HomeListModel>& keyValues();
    bool operator==(const HomeListModel&) const = default;
};

#pragma once

#include "Classes/promo/HongBaoCell.h"

// A usable packet: the red-and-yellow picture and "立即使用".
class HongBaoListCell : public HongBaoCell {
public:
    static constexpr const char* kReuseIdentifier = "Cell1";
    HongBaoListCell();
};

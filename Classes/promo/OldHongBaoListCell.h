#pragma once

#include <string>

#include "Classes/promo/HongBaoCell.h"

// A used or expired packet (or one of a state the app does not know), grey; the list titles
// its button.
class OldHongBaoListCell : public HongBaoCell {
public:
    static constexpr const char* kUsedIdentifier = "Cell2";
    static constexpr const char* kExpiredIdentifier = "Cell3";
    explicit OldHongBaoListCell(const std::string& reuseIdentifier);
};

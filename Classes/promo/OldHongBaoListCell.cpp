#include "Classes/promo/OldHongBaoListCell.h"

using platform::Color;

OldHongBaoListCell::OldHongBaoListCell(const std::string& reuseIdentifier)
    : HongBaoCell(reuseIdentifier,
                  Look{"hongbaobg_ysy", Color::rgba(0.76, 0.76, 0.76), Color::rgba(0.64, 0.64, 0.64),
                       Color::rgba(0.76, 0.76, 0.76), Color::white(), false}) {}

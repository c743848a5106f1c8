#include "Classes/promo/HongBaoListCell.h"

using platform::Color;

HongBaoListCell::HongBaoListCell()
    : HongBaoCell(kReuseIdentifier, Look{"hongbaobg", Color::rgba(1, 0, 0), Color::rgba(1, 0.9, 0.42),
                                         Color::rgba(1, 0.99, 0.7), Color::rgba(1, 0, 0), true}) {}

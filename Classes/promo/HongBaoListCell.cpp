/*
 * Gives the usable-packet row its red look, with the amount shrunk on small screens.
 */
#include "Classes/promo/HongBaoListCell.h"

#include "Classes/ui/Palette.h"

using platform::Color;

HongBaoListCell::HongBaoListCell()
    : HongBaoCell(kReuseIdentifier, Look{"hongbaobg", Color::red(), Palette::kPacketDate,
                                         Palette::kPacketButton, Color::red(), true}) {}

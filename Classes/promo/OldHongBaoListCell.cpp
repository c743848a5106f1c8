/*
 * Builds a grey packet cell by handing HongBaoCell a fixed look: the "hongbaobg_ysy" background,
 * the used-packet colours and white.
 */
#include "Classes/promo/OldHongBaoListCell.h"

#include "Classes/ui/Palette.h"

using platform::Color;

OldHongBaoListCell::OldHongBaoListCell(const std::string& reuseIdentifier)
    : HongBaoCell(reuseIdentifier, Look{"hongbaobg_ysy", Palette::kPacketUsed, Palette::kPacketUsedDate,
                                        Palette::kPacketUsed, Color::white(), false}) {}

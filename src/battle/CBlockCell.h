#pragma once

#include "battle/BattleHudInfo.h"
#include "battle/model/BattleSong.h"

#include <optional>
#include <string_view>

namespace melorune {

/// One operation of a run, as the judges and commands report it to the settlement.
struct CBlockCell {
    RowType kind = RowType::None; ///< None for a record that only carries a speed or a banner.
    bool correct = false;         ///< For a long tile: held to its end. For a heavy one: tapped together.
    int count = 0;                ///< The tiles tapped, or the rows held.
    bool fatal = false;
    EndBlock end{};
    std::string_view tag{}; ///< "wrong" or "miss" when fatal.
    std::optional<float> speed{};
    bool bonusStage = false;
    BannerCue banner = BannerCue::None;
};

} // namespace melorune

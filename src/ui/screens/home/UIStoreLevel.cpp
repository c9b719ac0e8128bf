/*
 * Shows the current level, the experience gathered towards the next one, and the gold and songs it
 * brings. `init` gathers these values into a `LevelUpInfo` and passes it to its own `Notify`, so
 * the first display and later records take the same path. At the top level a message replaces the
 * progress numbers and the songs.
 */
#include "ui/screens/home/UIStoreLevel.h"

#include "data/CDataManager.h"
#include "data/levels/CLevelManager.h"
#include "services/plugins/CExpPlugin.h"
#include "services/plugins/CUnlockPlugin.h"
#include "ui/text/LanguageManage.h"
#include "ui/text/Wording.h"

#include <ranges>

namespace melorune {
namespace {

constexpr int kTopLevel = 25;
constexpr int kSongLines = 3;
constexpr float kShortestBar = 68;

// Songs are looked up for the level after the current one. Without a table row the gold is 0.
LevelUpInfo describeNextLevel() {
    const auto& experience = plugin<CExpPlugin>();
    const auto* const row = CDataManager::instance().GetDBRow<CLv_Row>(experience.level());
    const int gold = row ? row->getRewarGold() : 0;
    return {.unlockedSongs = plugin<CUnlockPlugin>().CheckNewUnlockWithLv(experience.level() + 1),
            .level = experience.level(),
            .rewardGold = gold,
            .hasProgress = true,
            .shownLevel = experience.level(),
            .exp = experience.exp(),
            .nextLevelExp = experience.getNextLevelExp()};
}

} // namespace

bool UIStoreLevel::init() {
    if (!openLayout("dialog_level.csb")) {
        return false;
    }
    onClick("Button_close", [this] { close(); });
    translate("Text_rewards", "Upgrade Rewards");
    // Measured before the first `Notify`, since `showProgress` resizes this node and a later
    // reading would take the shortened bar for the full one.
    m_barFullSize = node("progress").size();
    Notify(describeNextLevel());
    return true;
}

void UIStoreLevel::Notify(Payload record) {
    const auto* const info = record.as<LevelUpInfo>();
    if (!info) {
        return;
    }
    if (info->hasProgress) {
        showNumber("num_level", info->shownLevel);
        showNumber("num", info->rewardGold);
        showProgress(info->exp, info->nextLevelExp);
    }
    // Returns early because the message uses the same lines as the songs.
    if (info->level == kTopLevel) {
        showTopLevel();
        return;
    }
    int position = 0;
    // At most three songs get a line, numbered from 1.
    for (const int songId : info->unlockedSongs | std::views::keys | std::views::take(kSongLines)) {
        updateMusic(++position, songId);
    }
}

void UIStoreLevel::showProgress(int exp, int needed) {
    showNumber("num_have", exp);
    showNumber("num_max", needed);
    const float fraction = fractionOf(exp, needed);
    node("progress").setVisible(fraction > 0);
    // With a full width of 400, a fraction of 0.25 gives 100, while 0.05 gives 20 and is raised to
    // 68. The inner `max` keeps the upper bound from falling below the lower one, which
    // `std::clamp` does not allow.
    node("progress")
        .setSize({std::clamp(fraction * m_barFullSize.width, kShortestBar,
                             std::max(m_barFullSize.width, kShortestBar)),
                  m_barFullSize.height});
}

void UIStoreLevel::showTopLevel() {
    const LanguageManage& texts = LanguageManage::getInstance();
    for (const char* hidden : {"num_have", "num_max", "progress"}) {
        node(hidden).setVisible(false);
    }
    label("/").setText(texts.getlanguageData("Max"));
    int position = 0;
    for (const char* words : {"Please", "Wait For", "Update..."}) {
        showLine(++position, texts.getlanguageData(words));
    }
}

void UIStoreLevel::updateMusic(int position, int songId) {
    const LanguageManage& texts = LanguageManage::getInstance();
    const CLevel* const level = CLevelManager::instance().GetLevel(songId);
    // A song without a level entry still gets its line, with an empty name.
    showLine(position, texts.format("music_title", songId,
                                    texts.getlanguageData(level ? level->music.getMusicName() : "")));
}

void UIStoreLevel::showLine(int position, std::string_view text) {
    node("icon_music" + std::to_string(position)).setVisible(true);
    label("Text_songname" + std::to_string(position)).setText(text);
}

} // namespace melorune

/*
 * Announces a new level and then lists the songs it has unlocked. The first dialog keeps the gold
 * from its record and pays it on leaving; if it was popped, and not torn down with its screen, it
 * opens the second one. That one builds a card for each song and fades none in, but reveals them
 * one after another by timers.
 */
#include "ui/screens/play/LevelUpDialogs.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/widgets/ListView.h"
#include "services/plugins/CEconomyPlugin.h"
#include "services/plugins/CExpPlugin.h"
#include "services/plugins/LevelUpInfo.h"
#include "ui/UIManager.h"
#include "ui/cards/ItemGenerator.h"
#include "ui/screens/home/SongViews.h"

#include <ranges>

namespace melorune {
namespace {

constexpr float kCardStagger = 0.05f;

engine::Ref<ItemGenerator> appendCard(engine::ListView& list, eUI type) {
    auto generator = engine::make<ItemGenerator>();
    generator->SetItemType(type);
    list.append(generator);
    return generator;
}

} // namespace

bool UILevelUp::init() {
    if (!openLayout("Node_levelup_dialog.csb")) {
        return false;
    }
    // Shown until a record brings its own level.
    showNumber("text-level", plugin<CExpPlugin>().level());
    translateButton("Button_receive", "Receive Awards");
    translate("text_life", "New music unlock");
    translate("title", "Level Upgrade");
    translate("content1", "Upgrade Rewards");
    button("Button_receive").onClick([this] {
        close();
        engine::audio().playEffect("res/Audio/Musiclist.mp3");
    });
    engine::audio().playEffect("res/Audio/UpgradePage.mp3");
    return true;
}

void UILevelUp::Notify(Payload record) {
    if (const auto* const info = record.as<LevelUpInfo>()) {
        // Kept for `onExit`; if no record arrives it stays 0 and nothing is paid.
        m_levelGold = info->rewardGold;
        showNumber("text-level", info->level);
        showNumber("20", info->rewardGold);
        node("newSongs").setVisible(!info->unlockedSongs.empty());
    }
}

// The gold is paid however the dialog goes, but the song list opens only after a pop.
void UILevelUp::onExit() {
    plugin<CEconomyPlugin>().GainGold(m_levelGold);
    if (m_popped) {
        UIManager::instance().open(eUI::MusicUnlock, plugin<CExpPlugin>().describeLevelUp());
    }
}

bool UIMusicUnlock::init() {
    if (!openLayout("levelup_unlockmusic.csb")) {
        return false;
    }
    translate("Text_newmusicunlock", "New music unlock");
    return true;
}

void UIMusicUnlock::Notify(Payload record) {
    const auto* const info = record.as<LevelUpInfo>();
    if (!info) {
        return;
    }
    auto& list = node<engine::ListView>("ListView_unlock");
    // A further record replaces the cards of the one before.
    list.clear();
    float delay = 0;
    for (const int levelId : info->unlockedSongs | std::views::keys) {
        CLevelInfo song = songForCard(levelId, CardOrigin::HomePage);
        song.animate = true;
        const auto card = appendCard(list, eUI::CardPlayMusic);
        // The card takes its place in the list at once but stays invisible until its turn.
        card->setOpacity(0);
        // Raised before use, so the cards appear after 0.05, 0.1 and 0.15 seconds, and so on. The
        // callback holds copies of the card and song, as it runs after the loop has ended.
        delay += kCardStagger;
        after(delay, [card, song] {
            card->setOpacity(engine::kOpaque);
            card->Notify(song);
        });
    }
    if (info->unlockedSongs.empty()) {
        showText("Text_newmusicunlock", "More songs to be expected...", "more_song");
    }
    // Comes last, and also when no songs were unlocked.
    appendCard(list, eUI::CardBackButton)->Notify({});
}

} // namespace melorune

/*
 * Shows the logo while a second thread does the slow loading. The constructor first sets up what
 * the loader depends on, then starts it; the end of the fade calls `onFinishCallBack`, which waits
 * for the loader, removes the node and starts the game logic. If the node leaves sooner, `onExit`
 * ends the thread instead.
 */
#include "core/Sonvara.h"

#include "battle/CAnimationManager.h"
#include "core/CLogic.h"
#include "core/GameClient.h"
#include "data/CDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/io/Files.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/scene/Fill.h"
#include "engine/scene/Sprite.h"
#include "ui/text/LanguageManage.h"

#include <array>

namespace melorune {
namespace {

namespace act = engine::act;

// The logo stays for at least this long, and longer if the loader is still busy when the fade
// ends.
constexpr float kFadeSeconds = 2;

constexpr std::array kEarlyTables{eDataBase::Level, eDataBase::Life, eDataBase::Lv,
                                  eDataBase::Task,  eDataBase::Exp,  eDataBase::Gold};

constexpr auto kEarlyLayouts =
    std::to_array<std::string_view>({"card_hall.csb",      "card_locked_levelrequired.csb",
                                     "card_playmusic.csb", "card_reward.csb",
                                     "homepageNode.csb",   "listview.csb",
                                     "musiclist.csb",      "card_locked_pay.csb",
                                     "card_notice.csb",    "icon_particle.csb",
                                     "icon_played_bg.csb", "icon_star_add.csb",
                                     "level.csb",          "coin.csb",
                                     "home.csb",           "HomePage.csb",
                                     "UIHomeLayer.csb",    "aniMusicNode.csb",
                                     "aniHallNode.csb",    "aniHomeNode.csb",
                                     "aniMeNode.csb",      "bottomtab.csb",
                                     "hall.csb",           "life.csb",
                                     "UIHallLayer.csb",    "UIMusicLayer.csb",
                                     "Node_ani_gift.csb",  "Node_banner_firstcharge.csb",
                                     "Node_btn_get.csb",   "card_firstchargebonus.csb"});

} // namespace

Sonvara::Sonvara() {
    engine::director().setDesignSize(engine::kScreenSize, engine::DesignPolicy::FixedHeight);
    add<engine::Fill>(engine::kWhite, engine::director().visibleSize());
    RunSonvara("zvlogo.jpg");

    // The loader reads the stored language, and labels translate themselves as soon as layouts are made.
    CDataManager::instance().GetDynamicDataMgr();
    engine::setLayoutTranslator(
        [](const std::string& key) { return LanguageManage::getInstance().getlanguageData(key); });
    // Started last, since the thread may at once use what the lines above set up.
    m_loader = std::jthread(_initData);
}

void Sonvara::RunSonvara(std::string_view picture) {
    auto* const logo = add<engine::Sprite>(picture);
    logo->setPosition(engine::director().visibleSize().center());
    logo->setOpacity(0);
    logo->run(act::sequence(act::fadeIn(kFadeSeconds), act::call([this] { onFinishCallBack(); })));
}

void Sonvara::_initData(const std::stop_token& stop) {
    // A stop request is looked at only between layouts, so a join may have to wait for all the
    // tables, the texts, the animations and one layout.
    for (const eDataBase table : kEarlyTables) {
        CDataManager::instance().GetData(table);
    }
    LanguageManage::getInstance();
    CAnimationManager::instance();
    for (const std::string_view layout : kEarlyLayouts) {
        // Those that no screen uses need not exist.
        if (!stop.stop_requested() && engine::files().exists(layout)) {
            engine::preloadLayout(layout);
        }
    }
}

// An exit during the logo deletes the singletons sooner than this node, so the loader cannot wait for that.
void Sonvara::onExit() {
    // Assigning an empty `jthread` asks the old thread to stop and joins it. After
    // `onFinishCallBack` has joined it, there is nothing left to wait for.
    m_loader = {};
}

void Sonvara::onFinishCallBack() {
    // The join comes before the removal because leaving runs `onExit`, whose stop request would
    // cut the list of layouts short.
    m_loader.join();
    // The parent's reference ends here and may be the last, so the lines below use no member of
    // this node.
    removeFromParent();
    GameClient::instance().startLogic();
    logic().TouchStartup();
}

} // namespace melorune

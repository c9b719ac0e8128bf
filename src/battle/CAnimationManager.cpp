/*
 * Loads the animated backgrounds into a catalogue once, on construction, and plays them on
 * request. Playing looks up the record by id, loads its layout, scales it over the screen, adds it
 * to the parent and starts its timeline. The parent holds the node; this class keeps only weak
 * references to looping backgrounds that may later be stopped by id.
 */
#include "battle/CAnimationManager.h"

#include "core/GameClient.h"
#include "data/CDataManager.h"
#include "data/tables/Rows.h"
#include "engine/io/Log.h"
#include "engine/io/Text.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Director.h"

namespace melorune {
namespace {

constexpr engine::Size kBackgroundSize{270, 480};

// Without the clamp the cast would wrap, and a table value of 300 would become 44.
std::uint8_t channel(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, engine::kOpaque));
}

AnimationRecord recordOf(const CAnimation_Row& row) {
    return {.id = row.getId(),
            .layout = row.getAnimation(),
            .time = row.getTime(),
            .length = row.getLength(),
            .levelCount = row.getLevel(),
            .levelMin = row.getLevelMin(),
            .levelMax = row.getLevelMax(),
            .upgradeTime = row.getUpgradeTime(),
            .upgradeLevel = row.getUpgradeLevel(),
            .color = {channel(row.getColorR()), channel(row.getColorG()), channel(row.getColorB())}};
}

} // namespace

CAnimationManager::CAnimationManager() {
    initAnimation();
}

void CAnimationManager::initAnimation() {
    const auto began = GameClient::GetGameMillisecond();
    CDataManager& data = CDataManager::instance();
    for (const CAnimation_Row& row : data.allRows<CAnimation_Row>()) {
        // Rows with id 0 are skipped, and of two rows with one id the later wins.
        if (row.getId() != 0) {
            m_catalogue.insert_or_assign(row.getId(), recordOf(row));
        }
    }
    engine::log::debug(engine::format("XLog: init Animation time: %ld",
                                      static_cast<long>(GameClient::GetGameMillisecond() - began)));
    // The table can go because the records hold copies; no row may be used after this.
    data.UnloadData(eDataBase::Animation);
}

const AnimationRecord* CAnimationManager::GetAnimation(int id) const {
    const auto found = m_catalogue.find(id);
    return found == m_catalogue.end() ? nullptr : &found->second;
}

void CAnimationManager::cover(engine::Node& background) {
    const engine::Size screen = engine::director().visibleSize();
    background.setAnchor(engine::kCenter);
    background.setPosition(screen.center());
    // The larger ratio leaves no bare edge. A screen of 1080 x 2340 gives 4 and 4.875, so the
    // background becomes 1316.25 wide and about 118 is cut off on either side.
    background.setScale(
        std::max(screen.width / kBackgroundSize.width, screen.height / kBackgroundSize.height));
}

engine::Layout* CAnimationManager::PlayerAnimation(engine::Node* parent, std::string_view file, bool loop) {
    const auto background = parent ? engine::loadLayout(file) : nullptr;
    if (background) {
        cover(*background);
        parent->addChild(background);
        loop ? background->timeline().loop() : background->timeline().play();
    }
    return background;
}

engine::Layout* CAnimationManager::PlayerAnimation(engine::Node* parent, int id, bool loop, bool keep) {
    const AnimationRecord* const record = GetAnimation(id);
    engine::Layout* const background = record ? PlayerAnimation(parent, record->layout, loop) : nullptr;
    if (background && loop) {
        // Must come before the new background is stored under the id, or it would remove that one.
        // It also runs when the new loop is not to be kept.
        StopAnimation(id);
        if (keep) {
            m_kept[id] = background;
        }
    } else if (background) {
        background->timeline().onLastFrame([background] { background->removeFromParent(); });
    }
    return background;
}

engine::Layout* CAnimationManager::PlayerAnimation(engine::Node* parent, int id, int lastFrame,
                                                   bool loop) const {
    const AnimationRecord* const record = GetAnimation(id);
    engine::Layout* const background = record ? PlayerAnimation(parent, record->layout, loop) : nullptr;
    if (background) {
        // Replaces the full playback that the call above has started. Nothing here removes the
        // background at its last frame or keeps it by id, so that is left to the caller.
        loop ? background->timeline().loop(1, lastFrame) : background->timeline().play(1, lastFrame);
    }
    return background;
}

void CAnimationManager::StopAnimation(int id) {
    // The entry goes even if its node is already gone; the weak reference is then empty and there
    // is nothing to remove.
    if (const auto kept = m_kept.extract(id); kept && kept.mapped()) {
        kept.mapped().get()->removeFromParent();
    }
}

void CAnimationManager::StopAnimation(engine::Node* parent) {
    if (parent) {
        // Takes away whatever else hangs on the parent too, so the parent should hold backgrounds
        // only.
        parent->removeAllChildren();
    }
}

} // namespace melorune

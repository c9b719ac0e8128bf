/*
 * Shows the ground behind the board and tints it by how fast the player taps. A run starts on the
 * first ground of a shared layout, or on a still picture when there is no such layout. Each update
 * first takes at most one background task from the field, which may start a cross-fade, and then
 * tints the node that m_tinted points to. While that pointer is null, tinting is skipped. A second
 * group of methods loads and fades separate grounds, kept by animation id.
 */
#include "battle/views/BattleBackground.h"

#include "battle/CAnimationManager.h"
#include "battle/model/BattleField.h"
#include "core/GameClient.h"
#include "engine/actions/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Sprite.h"

namespace melorune {
namespace {

namespace act = engine::act;

// A node of the shared layout and the timeline frames that loop once it has faded in.
struct Ground {
    std::string_view node;
    int firstFrame;
    int lastFrame;
};
constexpr std::array kGrounds{Ground{"loop_bg_0", 0, 0}, Ground{"loop_bg_1", 1, 121},
                              Ground{"loop_bg_2", 131, 251}};
constexpr std::string_view kSectionPicture = "loop_bg";

constexpr float kFadeSeconds = 1;
constexpr float kTintSeconds = 0.5f;
constexpr std::string_view kFadeAction = "fade";
constexpr std::string_view kTintAction = "tint";

} // namespace

BattleBackground::BattleBackground() : m_animationId(field().song().section(0).aniId) {
    if (!GameClient::isLowEndDevice() && m_animationId != 0) {
        m_grounds = engine::loadLayout("bgani_loop1.csb");
    }
    // Reached with no layout on a low-end device, for an id of 0 or when loading gave nothing.
    // m_tinted then stays null, so the still picture takes no tint.
    if (!m_grounds) {
        CAnimationManager::cover(*add<engine::Sprite>("bgani_01.png"));
        return;
    }
    CAnimationManager::cover(*m_grounds);
    addChild(m_grounds);
    m_tinted = m_grounds->find(kGrounds[0].node);
}

// The task goes first: a cross-fade that it starts clears m_tinted, so the outgoing ground gets no
// new tint in the same frame.
void BattleBackground::updateDisplay(float gameTime) {
    checkBGAnimation();
    updateBGSprite(gameTime);
}

void BattleBackground::freeze() {
    if (m_tinted) {
        m_tinted->stopAction(kTintAction);
    }
}

void BattleBackground::checkBGAnimation() {
    const BackgroundTaskNode* const task = field().getLastTask();
    if (!task) {
        return;
    }
    // Only the grounds of the sections change; the bridges and the stages leave the ground as it is.
    if (task->type == BGAnimationType::Loop && m_grounds) {
        showNextGround(task->animationId);
    }
    // Popped whatever its type, even over the still picture, or the same task would come up again
    // on the next update.
    field().popLastTask();
}

// The counter gives 1, then 2, then 0: the first change leads from loop_bg_0 to loop_bg_1, the
// second on to loop_bg_2.
void BattleBackground::showNextGround(int animationId) {
    // There is no way back to the first ground, so every third change is passed over.
    const std::size_t number = ++m_loopCounter % kGrounds.size();
    if (number == 0) {
        return;
    }
    const Ground& next = kGrounds[number];
    fade(kGrounds[number - 1].node, false);
    fade(next.node, true);
    m_tinted = nullptr;
    m_animationId = animationId;
    // `next` refers to an element of the static table, so it is still valid when the call runs a
    // second later.
    run(act::sequence(act::delay(kFadeSeconds), act::call([this, &next] {
                          m_tinted = m_grounds->find(next.node);
                          m_grounds->timeline().loop(next.firstFrame, next.lastFrame);
                      })),
        kFadeAction);
}

void BattleBackground::fade(std::string_view name, bool in) {
    if (engine::Node* const ground = m_grounds->find(name)) {
        ground->run(in ? act::sequence(act::show(), act::fadeIn(kFadeSeconds))
                       : act::sequence(act::fadeOut(kFadeSeconds), act::hide()),
                    kFadeAction);
    }
}

// Sections that share an animation load it once. An id without a record or a layout gets no entry,
// so sectionGround returns null for it.
void BattleBackground::initBGAnimation() {
    for (int section = 0; section < field().song().sectionCount(); ++section) {
        const int id = field().song().section(section).aniId;
        const AnimationRecord* const animation = CAnimationManager::instance().GetAnimation(id);
        if (!animation || m_sectionGrounds.contains(id)) {
            continue;
        }
        if (auto ground = engine::loadLayout(animation->layout)) {
            CAnimationManager::cover(*ground);
            ground->setVisible(false);
            addChild(ground);
            m_sectionGrounds.emplace(id, std::move(ground));
        }
    }
}

engine::Node* BattleBackground::sectionGround(int animationId) const {
    const auto found = m_sectionGrounds.find(animationId);
    return found == m_sectionGrounds.end() ? nullptr : found->second.get();
}

engine::Node* BattleBackground::getAnimSprite(engine::Node& ground) {
    return ground.childByName(kSectionPicture);
}

// The picture becomes the tinted node only after its full fade. A ground without that picture
// appears at once and leaves m_tinted as it was.
void BattleBackground::fadeIn(engine::Node& ground) {
    ground.setVisible(true);
    if (engine::Node* const picture = getAnimSprite(ground)) {
        picture->setOpacity(0);
        picture->run(
            act::sequence(act::fadeIn(kFadeSeconds), act::call([this, picture] { m_tinted = picture; })),
            kFadeAction);
    }
}

void BattleBackground::fadeOutAndStop(engine::Node& ground) {
    if (engine::Node* const picture = getAnimSprite(ground)) {
        picture->setOpacity(engine::kOpaque);
        picture->run(act::fadeOut(kFadeSeconds), kFadeAction);
    }
    // The ground waits for as long as its picture fades; hidden sooner, it would cut the fade
    // short.
    ground.run(act::sequence(act::delay(kFadeSeconds), act::hide()), kFadeAction);
}

void BattleBackground::updateBGSprite(float gameTime) {
    const AnimationRecord* const animation = CAnimationManager::instance().GetAnimation(m_animationId);
    // The tint is worked out from the field's tap times, so it waits until kTouchTimeCapacity of
    // them have been gathered.
    if (!m_tinted || !animation || field().getTouchSize() < BattleField::kTouchTimeCapacity) {
        return;
    }
    if (const auto tint =
            m_tint.update(*animation, field().touchTimes(), field().song().firstSpeed(), gameTime)) {
        m_tinted->run(act::tintTo(kTintSeconds, *tint), kTintAction);
    }
}

} // namespace melorune

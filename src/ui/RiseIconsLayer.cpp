/*
 * Flies a swarm of icons to a target in two phases. The constructor scatters them around a point
 * part of the way along; once that time is up, gather sorts them by distance and has update move
 * them on every frame as a chain, the nearest one leading. m_icons holds the chain in order, and
 * update shortens it at the front on each arrival until it is empty and the layer goes.
 */
#include "ui/RiseIconsLayer.h"

#include "engine/actions/Actions.h"
#include "engine/io/Random.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Sprite.h"

namespace melorune {
namespace {

namespace act = engine::act;
using engine::Vec2;

constexpr float kIconScale = 0.53f;
constexpr Vec2 kSpreadShare{0.3f, 0.2f};
constexpr int kSpreadColumns = 4;
constexpr int kSpreadJitter = 20;
constexpr int kSpacing = 33;

// In units a frame; a follower has this speed for every spacing that it lags behind.
constexpr float kSpreadSpeed = 15;
constexpr float kLeaderSpeed = 25;
constexpr float kFollowerSpeed = 7.5f;

} // namespace

RiseIconsLayer::RiseIconsLayer(Vec2 from, Vec2 to, std::string_view frameName, int count) : m_target(to) {
    const Vec2 spread{engine::mix(from.x, to.x, kSpreadShare.x), engine::mix(from.y, to.y, kSpreadShare.y)};
    // Distance over units a frame gives frames: 300 units take 20 frames, whatever the offsets of
    // the single icons.
    const float seconds = getDistance(from, spread) / kSpreadSpeed * engine::kStepSeconds;
    const auto offsetOf = [](int cell) {
        return static_cast<float>(cell * kSpacing + engine::random().below(kSpreadJitter));
    };

    for (int i = 0; i < count; ++i) {
        auto* const icon = add<engine::Sprite>(frameName);
        icon->setPosition(from);
        icon->setScale(kIconScale);
        // With nowhere to go, the icons arrive where they are.
        if (from != to) {
            // Icon 6 goes to column 2 and row 1, so 66 and 33 units off before the jitter.
            icon->run(act::moveTo(seconds,
                                  spread + Vec2{offsetOf(i % kSpreadColumns), offsetOf(i / kSpreadColumns)}));
        }
        m_icons.push_back(icon);
    }
    run(act::sequence(act::delay(seconds), act::call([this] { gather(); })));
}

void RiseIconsLayer::gather() {
    for (Node* const icon : m_icons) {
        // A move still running would fight update over the position.
        icon->stopAllActions();
    }
    std::ranges::stable_sort(m_icons, [this](const Node* a, const Node* b) { return sortSprite(a, b); });
    everyFrame([this](float) { update(); });
}

void RiseIconsLayer::update() {
    if (m_icons.empty()) {
        removeFromParent();
        if (flightEndCallback) {
            flightEndCallback();
        }
        return;
    }
    // The radius equals one step of the leader, and at most one icon arrives in a frame.
    if (getDistance(m_icons.front()->position(), m_target) < kLeaderSpeed) {
        m_icons.front()->removeFromParent();
        m_icons.pop_front();
        if (iconArrivedCallback) {
            iconArrivedCallback();
        }
    }

    Vec2 ahead = m_target;
    for (Node* const icon : m_icons) {
        // An icon within 33 units of the one ahead stands still; at 99 units the lag is 2 and the
        // step 15.
        const float lag = std::max(getDistance(icon->position(), ahead) / kSpacing - 1, 0.0f);
        const float step = icon == m_icons.front() ? kLeaderSpeed : lag * kFollowerSpeed;
        icon->setPosition(icon->position() + getVectorByLength(icon->position(), ahead, step));
        ahead = icon->position();
    }
}

Vec2 RiseIconsLayer::getVectorByLength(Vec2 from, Vec2 to, float length) {
    const float distance = getDistance(from, to);
    // The step is cut to the distance, so an icon does not overshoot, and a distance of 0 is never
    // divided by.
    return distance > 0 ? (to - from) * (std::min(length, distance) / distance) : Vec2{};
}

bool RiseIconsLayer::sortSprite(const Node* a, const Node* b) const {
    return getDistance(a->position(), m_target) < getDistance(b->position(), m_target);
}

} // namespace melorune

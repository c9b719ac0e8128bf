#pragma once

#include "battle/BattleHudInfo.h"
#include "ui/UIBase.h"

#include <array>

namespace melorune {

/// Stands over the board for a whole run: the score or speed, the stars and crowns as they are won, the
/// banners, and the rewards that are picked up. It takes no touches, and nothing is loaded after `init`.
class UIBattleMaster : public UIBase {
public:
    bool init() override;
    /// Takes a `BattleHudInfo`, or nothing at the first tap.
    void Notify(Payload record) override;
    void onKeyReleased(engine::Key key) override;

private:
    /// One kind of reward, which flies from its tile into a counter.
    struct Pickups {
        std::string_view counter;
        std::string_view number;
        std::vector<engine::Sprite*> sprites{};
        std::size_t next = 0;
        int inFlight = 0;
        int shown = 0;
    };

    /// The ring and the points that a big tile gives off.
    struct Burst {
        engine::Layout* ring = nullptr;
        engine::Label* points = nullptr;
    };

    void makeSprites(Pickups& pickups, std::string_view frame, int count);
    void buttonEvent(int bpmChange);

    void setScore(const std::string& text);
    void showSongInfo(const BattleHudInfo& info);
    void showHighestScore(int levelId, bool arena);
    void showProgress(const BattleHudInfo& info);
    void showBanner(std::string_view name, std::string_view animation = "show");
    void showPoints(int points, engine::Vec2 touch);
    void fly(Pickups& pickups, engine::Vec2 touch);
    void land(Pickups& pickups);

    Pickups m_coins{"coinCounter", "bonus_number"};
    Pickups m_lives{"lifeCounter", "bonus_lifenumber"};
    std::array<Burst, 8> m_bursts;
    std::size_t m_nextBurst = 0;

    std::string_view m_banner; ///< The one that shows in place of the score; empty for none.
    bool m_endlessRushWaits = false;
    bool m_endlessRushShown = false;
    int m_shownGrade = 0;
    int m_bpm = 0;
    bool m_isArena = false;
    SettlementState m_runState{};
};

} // namespace melorune

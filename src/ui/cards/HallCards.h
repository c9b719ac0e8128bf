#pragma once

#include "services/plugins/CHallInfo.h"
#include "ui/cards/UIItem.h"

#include <optional>

namespace melorune {

/// The world's best speed in a hall; none while there are no rank data for it.
std::optional<float> worldBestSpeed(int hallId);

/// A card of a hall challenge. All share one layout, and a frame of its timeline is each one's look.
class HallCard : public UIItem {
public:
    /// How a kind of card shows the figures of its hall.
    struct Following {
        /// Around how many people are said to play, for want of rank data.
        int fallbackOnlineBase;
        /// Seconds between two refreshes.
        float interval;
        /// Between a speed and its unit.
        float unitGap;
        /// Whether the card shows the player's own best beside the world's.
        bool showsOwn;
    };

    /// How many are said to be playing: a figure that swings by a hundredth around `base` every two minutes.
    static int getOnlineNumber(int base, std::int64_t unixSeconds);

protected:
    enum class Look { HomePlay = 0, HomeView = 1, Open = 3, Locked = 4, More = 5 };
    enum class Medal { Bronze, Silver, Locked };

    /// Without a look the layout shows every part, as it is drawn.
    bool loadHallCard(std::optional<Look> look);
    /// Begins every binding.
    void resetTexts();
    void showMedal(Medal medal);

    /// Shows a hall's figures now, and again at every interval for as long as the card is in the scene.
    void followHall(int hallId, Following following);
    /// Takes the hall whose figures the card shows, without a timer of its own.
    void bindHall(int hallId, Following following);
    virtual void updateOnlinePeople();
    /// The people online, the player's best and the world's, which is never below the player's. Without
    /// rank data and without a best of the player's the layout's world figure stands.
    void showFigures();
    /// Shows the player's best, or that the hall is still to be played. A card that `fadesWaiting` makes
    /// the waiting text clear instead of hiding it.
    void showOwnOrWaiting(bool fadesWaiting);
    /// Tells the server when the player's best beats the world's.
    void reportNewWorldBest() const;
    void challenge() const;
    /// The crowd that the online figure swings around, from the rank data or else the card's own guess.
    void updateBase();
    float ownBestSpeed() const;
    int hallId() const { return m_hallId; }

    void onExit() override;

private:
    void showSpeed(std::string_view figureName, std::string_view unitName, float speed);

    int m_hallId = 0;
    int m_onlineBase = 0;
    Following m_following{};
};

/// An open hall on the hall page. Takes a `CHallInfo`.
class ItemHallStart : public HallCard {
public:
    bool init() override;
    void Notify(Payload record) override;
};

/// A hall that needs a higher level. Takes a `CHallInfo`.
class ItemHallLocked : public HallCard {
public:
    bool init() override;
    void Notify(Payload record) override;

private:
    float m_levelY = 0;
};

/// Announces the hall to come.
class ItemHallMore : public HallCard {
public:
    bool init() override { return loadHallCard(Look::More); }
    void Notify(Payload record) override;
};

/// Invites, on the home page, to a hall that has just opened. Takes a `CHallInfo`.
class ItemHomeHallPlay : public HallCard {
public:
    bool init() override;
    void Notify(Payload record) override;
};

/// Points, on the home page, to the halls while the first is still locked.
class ItemHomeHallView : public HallCard {
public:
    bool init() override;
    void Notify(Payload record) override;
};

// No page shows the four cards below.

/// The skilled hall, checking for a new world best every second. Takes the hall's id as an `int`.
class ItemHallReplay : public HallCard {
public:
    bool init() override;
    void Notify(Payload record) override;

private:
    void updateOnlinePeople() override;
    /// Fades the waiting text rather than hiding it, so that a tick never undoes what `Notify` showed.
    void showOwnFaded();

    int m_tickCount = 0;
};

class ItemHallUnlocked : public HallCard {
public:
    bool init() override;
};

class ItemHall : public HallCard {
public:
    bool init() override;
};

class ItemHallExpect : public UIItem {
public:
    bool init() override;
    /// Fills the replay offer of the card; nothing calls it while the card only announces what is to come.
    void SearchName();
};

} // namespace melorune

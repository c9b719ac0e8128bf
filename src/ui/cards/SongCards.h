#pragma once

#include "analytics/records/CMusicDataArchive.h"
#include "data/levels/CLevelInfo.h"
#include "ui/cards/UIItem.h"

#include <optional>

namespace melorune {

/// The card of one song. Its timeline leads from the closed look, at frame 0, to the open one.
class SongCard : public UIItem {
public:
    /// Takes a `CLevelInfo` with the song's name, composer and unlock state.
    void Notify(Payload record) override;

protected:
    enum class Look { Closed, Opening, Open };

    /// Shows what is particular to the kind of card.
    virtual void bind() = 0;

    const CLevelInfo& song() const { return m_song; }
    /// The name, in both of a locked card's looks, and the composer.
    void showLockedTitles();
    /// `Opening` plays the timeline after a moment, so that the player sees it happen.
    void show(Look look);

    void play() const;
    void storeState(eUnlockFlag state) const;

private:
    CLevelInfo m_song;
};

/// A song that has been played, with its stars or crowns.
class ItemPlayMusic : public SongCard {
public:
    bool init() override;

private:
    void bind() override;
    void showGrade(int grade);
};

/// A song that progress opens: the card stays shut until then, and plays its opening once.
class EarnedSongCard : public SongCard {
public:
    bool init() override;

protected:
    struct States {
        eUnlockFlag justOpened;
        eUnlockFlag opened;
    };

    void bindLock(States states, int required, bool inStars);

private:
    float m_numberY = 0;
};

class ItemPlayLockedLevel : public EarnedSongCard {
    void bind() override;
};

class ItemPlayLockedStar : public EarnedSongCard {
    void bind() override;
};

/// A song that is bought on the spot, and played from the same button afterwards.
class PaidSongCard : public SongCard {
public:
    /// Whether the song is still to be bought.
    bool getIsUnlock() const { return state() == m_lockedState; }

protected:
    PaidSongCard(eUnlockFlag locked, eUnlockFlag bought) : m_lockedState(locked), m_boughtState(bought) {}

    bool loadPaidCard(std::string_view file, std::string_view buttonName);
    /// With a `salePrice` the full price is shown struck out.
    void bindPrice(int fullPrice, std::optional<int> salePrice);

    /// Pays and answers true, or opens a store.
    virtual bool buy() = 0;
    virtual void reportPlayed() const = 0;
    /// A touch in a state that the card neither sells nor plays.
    virtual void reportUnsold() const {}

    int price() const { return m_price; }
    void _reportMusicData(SongAction action) const;

private:
    void onTouch();
    eUnlockFlag state() const;

    eUnlockFlag m_lockedState;
    eUnlockFlag m_boughtState;
    int m_price = 0;
    bool m_onSale = false;
};

/// A song for gold.
class ItemPlayLockedPay : public PaidSongCard {
public:
    ItemPlayLockedPay() : PaidSongCard(eUnlockFlag::LockedForGold, eUnlockFlag::BoughtWithGold) {}

    bool init() override { return loadPaidCard("card_locked_pay.csb", "Button_pay"); }

private:
    void bind() override { bindPrice(song().NeedGold, std::nullopt); }
    bool buy() override;
    void reportPlayed() const override { report(SongCardState::Playable); }
    // The gold card tells of every touch, whatever the song's state.
    void reportUnsold() const override { report(SongCardState::None); }
    void report(SongCardState state) const;
};

/// A song for diamonds, at half price during a sale.
class ItemPlayLockedDiamond : public PaidSongCard {
public:
    ItemPlayLockedDiamond() : PaidSongCard(eUnlockFlag::LockedForDiamonds, eUnlockFlag::BoughtWithDiamonds) {}

    bool init() override { return loadPaidCard("card_locked_pay_diamond.csb", "Button_play"); }

private:
    void bind() override;
    bool buy() override;
    void reportPlayed() const override {
        _reportDiamondMusicAction(ShowAction::Tapped, SongCardState::Playable);
    }
    void _reportDiamondMusicAction(ShowAction action, SongCardState state) const;
};

/// Ends a list of songs.
class ItemPlayNoMore : public UIItem {
public:
    bool init() override { return loadCard("card_more_to_expect.csb"); }
    void Notify(Payload record) override;
};

/// Leads from the newly opened songs back to where the player was.
class ItemBackBtn : public UIItem {
public:
    bool init() override;
    void Notify(Payload record) override;
};

} // namespace melorune

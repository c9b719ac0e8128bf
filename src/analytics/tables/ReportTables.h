#pragma once

#include "analytics/records/MixState.h"
#include "analytics/tables/ReporterBase.h"

#include <string>

// The report tables. Each is a row that takes its fields from one kind of event; the format file lists the
// same tables and keys with their types.
namespace melorune {

class CAdsDataArchive;
class CBattleArchive;
class CDiamondBuyArchive;
class CEonomyArchive;
class CLifeArchive;
class CMusicMixActionArchive;
class CPlayerDataArchive;
class CUIShowArchive;

/// An event of a song run.
struct quorvelin2_musicplay : ReporterBase {
    explicit quorvelin2_musicplay(const CBattleArchive& record);
};

/// An event of a hall run.
struct quorvelin2_hallplay : ReporterBase {
    explicit quorvelin2_hallplay(const CBattleArchive& record);
};

/// A snapshot of the player.
struct quorvelin2_playerdata : ReporterBase {
    explicit quorvelin2_playerdata(const CPlayerDataArchive& record);
};

/// Something shown or tapped.
struct quorvelin_tabshow : ReporterBase {
    explicit quorvelin_tabshow(const CUIShowArchive& record);
};

/// A step of an advertisement.
struct quorvelin2_adddata : ReporterBase {
    explicit quorvelin2_adddata(const CAdsDataArchive& record);
};

/// A step in the diamond store.
struct quorvelin2_diamond : ReporterBase {
    explicit quorvelin2_diamond(const CDiamondBuyArchive& record);
};

/// A step in the gold store.
struct quorvelin_coin : ReporterBase {
    explicit quorvelin_coin(const CEonomyArchive& record);
};

/// A step in the life store.
struct quorvelin_life : ReporterBase {
    explicit quorvelin_life(const CLifeArchive& record);
};

/// A choice of tone, or the decode time.
struct quorvelin2_mixaction : ReporterBase {
    explicit quorvelin2_mixaction(const CMusicMixActionArchive& record);
};

/// The game's start, or its time in the foreground.
struct quorvelin_gameshow : ReporterBase {
    quorvelin_gameshow(bool firstLaunch, bool firstLaunchToday, int installTime, MixState state);
};

/// What the mixing policy says about a start of the mixer.
struct quorvelin2_mixerror_data {
    std::string error = "0";
    std::string errdetail = "0";
    std::string device = "0";
    std::string display = "0";
    std::string product = "0";
    std::string matchcfg = "0";
    std::string mixgap = "0";
    std::string mixrate = "0";
    std::string mixfill = "0";
    std::string mixahead = "0";
};

/// A start of the mixer, failed or not.
struct quorvelin2_mixerror : ReporterBase {
    quorvelin2_mixerror();
    void setData(const quorvelin2_mixerror_data& data);
};

/// A table of the common fields alone, which the game never queues.
struct Quorvelin_BattleBehavir : ReporterBase {
    Quorvelin_BattleBehavir();
};

/// Queues a row of `quorvelin2_mixerror`. Safe from any thread.
void reportMixError(const quorvelin2_mixerror_data& data);

} // namespace melorune

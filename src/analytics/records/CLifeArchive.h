#pragma once

#include "analytics/records/EventRecord.h"
#include "core/CSingleton.h"

namespace melorune {

/// The record of one step in the life store. An end without a start reports nothing.
class CLifeArchive : public CSingleton<CLifeArchive> {
public:
    enum class eLifeArchSourceType { None = 0, Player = 1, Other = 2 };
    enum class eLifeArchStateType {
        Opened = 0,
        Bought = 1,
        GoldShort = 2,
        VideoRewarded = 3,
        NoVideoChance = 4
    };

    static constexpr int kVideoPackage = 4;
    static constexpr int kVideoLives = 5;

    MELORUNE_RECORD_FIELD(eLifeArchStateType, state)
    MELORUNE_RECORD_FIELD(eLifeArchSourceType, source)
    MELORUNE_RECORD_FIELD(int, life2_num)  ///< The lives in the package.
    MELORUNE_RECORD_FIELD(int, package_id) ///< The pack, from 1, or `kVideoPackage`.

    /// The source of the next pack report: the top bar's life button sets `Player`, any report resets it.
    eLifeArchSourceType pendingSource() const { return m_pendingSource; }
    void setPendingSource(eLifeArchSourceType source) { m_pendingSource = source; }

    void BeginWriteArchive();
    void EndWriteArchive();

    /// Starts, fills and ends the record.
    void report(eLifeArchSourceType source, eLifeArchStateType state, int lives, int packageId);

private:
    void _init();
    void _upload();
    void _postEndWrite();

    bool m_written = false;
    eLifeArchSourceType m_pendingSource = eLifeArchSourceType::Other;
};

/// In these reports `openedByPlayer` is the stored `CUserData::getClickLifeSelf`.
void reportLifeStoreOpened(bool openedByPlayer);
void reportLifeVideoRewarded(bool openedByPlayer);
void reportLifeVideoUsedUp(bool openedByPlayer);

/// Reports the button of a pack, counted from 1; it is not `bought` when the gold is short.
void reportLifePack(int pack, int lives, bool bought);

} // namespace melorune

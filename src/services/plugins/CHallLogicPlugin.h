#pragma once

#include "services/plugins/CHallInfo.h"
#include "services/plugins/IPlugin.h"

#include <vector>

namespace melorune {

/// Describes the hall challenges, afresh on every call, from the level table and the stored state.
class CHallLogicPlugin : public IPlugin {
public:
    static constexpr std::string_view kKind = pluginKind::kHall;

    std::string_view GetKind() const override { return kKind; }

    /// The Beginner hall, then the Skilled hall.
    std::vector<CHallInfo> getRecordList() const;
    /// The id 0 gives a placeholder.
    CHallInfo buildInfoById(int id, HallNumber hallNumber) const;
    /// The hall that the player's level has just opened, until it is entered or declined; else an empty
    /// record.
    CHallInfo needRecomendHall() const;

    static HallState getHallTypeById(int level, int needLevel);
    /// A figure for show, made from the clock.
    static int getOnlinePeople();

    /// Mark and unmark an update of the records; nothing calls them or reads the mark.
    void beginUpdate() { m_updating = 1; }
    void endUpdate() { m_updating = 0; }

private:
    int m_updating = 0;
};

} // namespace melorune

#pragma once

#include "analytics/library/KIniWrap.h"
#include "analytics/library/KSingleton.h"
#include "engine/io/Random.h"

#include <string>
#include <string_view>

namespace melorune {

/// The control file: it switches reporting on and tunes each table. Its values never change once loaded, so
/// any thread may read them.
class KVexloControl : public KSingleton<KVexloControl> {
public:
    KVexloControl();

    bool Initialize();

    /// The control values, or null when the file is unusable or switches reporting off.
    static KVexloControl* ifReporting();

    int GetProductID() const;
    int GetValidityDays() const;
    /// The share of the table's records that is sent, in ten-thousandths.
    int GetProbability(std::string_view table) const;
    /// The number of the table's server; lower numbers are sent first.
    int GetPriority(std::string_view table) const;
    /// Whether only the table's newest record is kept.
    bool GetUniqueFlag(std::string_view table) const;

    std::string GetServerUrl(int priority) const;
    std::string GetServerUrl(std::string_view table) const { return GetServerUrl(GetPriority(table)); }

    /// Draws whether one record of the table is sent.
    bool drawSample(std::string_view table);

private:
    KIniWrap m_values;
    /// Apart from the game's generator, whose sequence reporting must not disturb.
    engine::Random m_sampling;
};

} // namespace melorune

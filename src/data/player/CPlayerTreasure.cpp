/*
 * Holds the results in a list and finds them by code through `m_firstByCode`, which maps a code to
 * a position in that list. Loading appends, `GainTreasure` replaces or appends, and archiving
 * rewrites the whole file from the list. Entries are never removed or moved, which keeps the
 * positions right.
 */
#include "data/player/CPlayerTreasure.h"

#include "core/Json.h"
#include "engine/io/Files.h"
#include "engine/io/Text.h"

#include <cmath>

namespace melorune {

namespace {

/// Spelt as in existing files.
constexpr const char* kResultsKey = "Ruesults";

std::string filePath() {
    return engine::files().writablePath() + "Treasure.json";
}

} // namespace

void CPlayerTreasure::LoadTreasure() {
    const json::Document root = json::parse(engine::readFile(filePath()).value_or(""));
    for (const json::Value& element : json::elementsOf(root, kResultsKey)) {
        // Elements go through `append`, so repeated codes all stay in the list, and a second load
        // would add everything again.
        if (element.IsObject()) {
            append({
                .treasureCode = json::intOf(element, "TreasureCode"),
                .score = json::intOf(element, "Score"),
                .star = json::intOf(element, "Star"),
                .speed = json::floatOf(element, "Speed"),
                .lock = json::intOf(element, "Lock"),
            });
        }
    }
}

void CPlayerTreasure::ArchiveTreasure() const {
    std::string elements;
    for (const CBattleResult& result : m_results) {
        // JSON has no number for infinity or NaN, and printing one would spoil the file for the
        // next load.
        const float speed = std::isfinite(result.speed) ? result.speed : 0;
        elements += elements.empty() ? "" : ",";
        elements += engine::format(R"({"TreasureCode":%d,"Score":%d,"Speed":%g,"Star":%d,"Lock":%d})",
                                   result.treasureCode, result.score, speed, result.star, result.lock);
    }
    engine::writeFile(filePath(), engine::format(R"({"%s":[%s]})", kResultsKey, elements.c_str()));
}

void CPlayerTreasure::GainTreasure(const CBattleResult& result) {
    if (const auto found = m_firstByCode.find(result.treasureCode); found != m_firstByCode.end()) {
        m_results[found->second] = result;
    } else {
        append(result);
    }
}

const CBattleResult* CPlayerTreasure::GetTreasure(int code) const {
    const auto found = m_firstByCode.find(code);
    return found == m_firstByCode.end() ? nullptr : &m_results[found->second];
}

void CPlayerTreasure::append(const CBattleResult& result) {
    // Runs before `push_back`, while the size is still the new element's position. `emplace`
    // leaves a known code alone, so it keeps pointing at its first result.
    m_firstByCode.emplace(result.treasureCode, m_results.size());
    m_results.push_back(result);
}

} // namespace melorune

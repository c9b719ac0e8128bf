/*
 * Builds the bonus stage from small groups of neighbouring rows. Rows start as pairs holding 1 and
 * 2, spare rewards then turn pairs into triples and raise some of the last groups, and deal joins
 * the groups in random order. The numbers inside a group stay distinct throughout, and deal relies
 * on that.
 */
#include "battle/model/BonusPlan.h"

#include "engine/io/Random.h"

#include <algorithm>

namespace melorune {
namespace {

/// The reward counts of rows that stay together.
using Group = std::vector<int>;

constexpr int kMostInRow = 3;
constexpr int kPairSum = 3;
/// Three pairs make way for two triples, which carry this many rewards more on the same six rows.
constexpr int kPairsPerUpgrade = 3;
constexpr int kTriplesPerUpgrade = 2;
constexpr int kUpgradeGain = 3;

Group randomTriple() {
    Group triple{1, 2, 3};
    engine::random().shuffle(triple);
    return triple;
}

/// Answers the rewards that are still to be placed, fewer than one upgrade would add.
int upgradeToTriples(std::vector<Group>& groups, int budget) {
    int position = 0;
    for (int left = budget / kUpgradeGain; left > 0; --left, position += kTriplesPerUpgrade) {
        // With an odd number of rows the last group is a lone row; an upgrade that would swallow
        // it is not made, so it stays last.
        if (position + kPairsPerUpgrade > std::ssize(groups) ||
            groups[position + kPairsPerUpgrade - 1].size() == 1) {
            break;
        }
        groups.erase(groups.begin() + position);
        std::generate_n(groups.begin() + position, kTriplesPerUpgrade, randomTriple);
    }
    return budget % kUpgradeGain;
}

void raiseLastPairs(std::vector<Group>& groups, int budget) {
    for (auto i = std::ssize(groups) - 1; i > 0 && budget > 0 && groups[i].size() < kMostInRow; --i) {
        if (const auto two = std::ranges::find(groups[i], 2); two != groups[i].end()) {
            *two = kMostInRow;
            --budget;
        }
    }
}

std::vector<int> deal(std::vector<Group> groups) {
    // The last group goes first since it may be a lone row, which has no second number to swap
    // with.
    std::vector<int> plan = groups.back();
    groups.pop_back();
    while (!groups.empty()) {
        const auto next = groups.begin() + engine::random().below(static_cast<int>(groups.size()));
        // The other numbers of the group differ from its first, so one swap removes the repeat.
        if (next->front() == plan.back() && next->size() > 1) {
            std::swap(next->front(), (*next)[1 + engine::random().below(static_cast<int>(next->size()) - 1)]);
        }
        plan.insert(plan.end(), next->begin(), next->end());
        groups.erase(next);
    }
    return plan;
}

} // namespace

std::vector<int> buildBounusStage(int rows, int rewards) {
    if (rows <= 0) {
        return {};
    }
    std::vector<Group> groups;
    for (int row = 0; row < rows; ++row) {
        if (row % 2 == 0) {
            groups.push_back({engine::random().between(1, 2)});
        } else {
            groups.back().push_back(kPairSum - groups.back().front());
        }
        rewards -= groups.back().back();
    }
    // For 8 rows and 16 rewards the four pairs hold 12; of the 4 left, one upgrade takes 3 and the
    // last pair takes 1.
    raiseLastPairs(groups, upgradeToTriples(groups, rewards));
    return deal(std::move(groups));
}

} // namespace melorune

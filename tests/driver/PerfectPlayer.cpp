/*
 * Plays the board by reading its model for the place of the next row, sending finger touches there
 * and stepping the driver until the row counts as touched. Both public actions first go through
 * begin, which waits for a live board and plays the start tile, and then through awaitTile, which
 * steps until the next row is low enough. One height calculation serves both sides: it decides
 * when a row is due and where the finger lands.
 */
#include "driver/PerfectPlayer.h"

#include "battle/model/BattleField.h"
#include "battle/views/BattleMainLayer.h"
#include "core/GameEngine.h"
#include "driver/Driver.h"
#include "engine/input/Input.h"

namespace melorune {
namespace {

/// A row is played when its lower edge is this many rows above the board's, which is where the start tile
/// stands: so the song keeps its time.
constexpr float kPlayingHeight = 1;
/// The share of a cell's height at which it is touched.
constexpr float kAim = 0.4f;
/// Well away from the fingers that a script names.
constexpr int kFirstFinger = 100;

// Null while another kind of scene is current. heightOf and isFull use the result unchecked, so a
// caller makes sure of the board first.
const BattleMainLayer* board() {
    return dynamic_cast<BattleMainLayer*>(GameEngine::instance().GetCurScene());
}

float heightOf(const RowNode& row) {
    return field().table().heightBelow(&row) - field().offsetAt(board()->gameTime());
}

bool isDue(const RowNode& row) {
    return heightOf(row) <= (field().state() == RunState::Running ? kPlayingHeight : kVisibleRows - 1);
}

/// The game sees these touches in its next frame.
void press(const RowNode& row, int lattice) {
    for (int index = 0; index < kColumns; ++index) {
        if ((lattice & columnBit(index)) != 0) {
            engine::input().touchDown(kFirstFinger + index, PerfectPlayer::pointOn(row, columnBit(index)));
        }
    }
}

// A column keeps its own finger number, so this must get the same lattice as the press it ends.
void lift(int lattice) {
    for (int index = 0; index < kColumns; ++index) {
        if ((lattice & columnBit(index)) != 0) {
            engine::input().touchUp(kFirstFinger + index);
        }
    }
}

void tap(const RowNode& row, int lattice) {
    press(row, lattice);
    lift(lattice);
}

} // namespace

engine::Vec2 PerfectPlayer::pointOn(const RowNode& row, int column) {
    // The aim is capped at one row: a tile three rows high is touched 0.4 rows above its lower
    // edge, not 1.2.
    const float height = heightOf(row) + kAim * std::min(row.getHeight(), 1.0f);
    return {columnCentre(column), std::max(height, 0.0f) * cellSize().height};
}

bool PerfectPlayer::begin() {
    const auto isLive = [this] {
        return m_driver.isOpen(eUI::BattleHud) && board() && !field().isDead() &&
               field().state() != RunState::Interrupted;
    };
    if (!m_driver.untilStarted() || !m_driver.until(isLive, "the board")) {
        return false;
    }
    // In any state but Ready there is no start tile left to play.
    if (field().state() != RunState::Ready) {
        return true;
    }
    const RowNode* const first = field().table().firstUntouched();
    return first != nullptr ? playTile(*first) : m_driver.fail("the board has no tile to start on");
}

std::shared_ptr<RowNode> PerfectPlayer::awaitTile() {
    RowNode* next = nullptr;
    // Runs after each step and also taps the rewards that are due, so waiting for a tile collects
    // them. A lost board ends the wait at once instead of after the time limit; the check below
    // then reports it.
    const auto hasCome = [&next] {
        if (!board() || field().isDead()) {
            return true;
        }
        for (const RowNode& row : field().table()) {
            if (isDue(row)) {
                tap(row, row.uncollectedRewardLattice());
            }
        }
        next = field().table().firstUntouched();
        return next && isDue(*next);
    };
    if (!m_driver.until(hasCome, "the next tile")) {
        return nullptr;
    }
    if (!board() || field().isDead()) {
        m_driver.fail("the run has ended");
        return nullptr;
    }
    // Shared ownership keeps the row readable while playTile steps further frames, even if the
    // table lets go of it.
    return next->shared_from_this();
}

bool PerfectPlayer::playTile(const RowNode& row) {
    while (!row.getIsTouched()) {
        // A big tile is tapped in one column again and again until it is done. Other rows get the
        // columns still open: lattice 6 with 2 already hit leaves 4.
        const int lattice =
            row.getType() == RowType::Big ? columnBit(1) : row.getLattice() - row.getResultLat();
        const int tapsBefore = row.taps().size();
        press(row, lattice);
        const bool taken = m_driver.frames(1) && row.taps().size() > tapsBefore;
        const auto isFull = [&row] {
            return field().distanceAt(board()->gameTime()) - row.pressDistance >= row.getHeight();
        };
        const bool held = taken && (!row.isLong() || m_driver.until(isFull, "the end of the long tile"));
        // The fingers go up before the result is looked at, so a failure leaves none on the board.
        lift(lattice);
        if (!held) {
            return m_driver.fail("the board did not take a touch");
        }
    }
    return true;
}

bool PerfectPlayer::play(int tiles) {
    if (!begin()) {
        return false;
    }
    for (; tiles > 0; --tiles) {
        const auto row = awaitTile();
        if (!row || !playTile(*row)) {
            return false;
        }
    }
    return m_driver.frames(1);
}

bool PerfectPlayer::tapWrong() {
    const auto row = begin() ? awaitTile() : nullptr;
    if (!row) {
        return false;
    }
    // Reward columns are left out too, since a touch there would not be wrong. The expression then
    // picks the lowest free bit: 6 gives 2.
    const int empty = kAllColumns & ~(row->getLattice() | row->rewardLattice());
    tap(*row, empty & -empty);
    return m_driver.frames(1);
}

} // namespace melorune

/*
 * Stacks a view for each row of the field's table and lowers the stack as the run scrolls. Every
 * update first matches the views to the rows, borrowing and returning them through a shared
 * buffer, then places them from the bottom up. On death it animates the mistake and offers a
 * revival or ends the run. For a start or resume it reports the cells that need a label.
 */
#include "battle/views/BattleTableLayer.h"

#include "battle/CBattleSettlement.h"
#include "battle/commands/Alignment.h"
#include "battle/commands/CmdManager.h"
#include "battle/model/BattleField.h"
#include "battle/views/RowLayerBuffer.h"
#include "core/CLogic.h"
#include "core/Notifications.h"
#include "engine/actions/Actions.h"
#include "engine/scene/NotificationCenter.h"
#include "platform/CCloudData.h"
#include "ui/UIManager.h"

namespace melorune {
namespace {

constexpr float kWinkSeconds = 1;
constexpr float kMourningSeconds = 1.25f;

} // namespace

void BattleTableLayer::onEnter() {
    m_touches.emplace(m_displayTime);
}

void BattleTableLayer::onExit() {
    m_touches.reset();
    // The buffer has gone before the scene when the game shuts down.
    if (RowLayerBuffer* const buffer = RowLayerBuffer::existing()) {
        for (const auto& view : m_views) {
            buffer->removeIntoBuffer(view);
        }
        m_views.clear();
    }
}

void BattleTableLayer::updateDisplay(float gameTime) {
    m_displayTime = gameTime;
    setY(-field().offsetAt(gameTime) * cellSize().height);
    matchViewsToRows();
    float base = 0;
    for (const auto& view : m_views) {
        view->updateDisplay(gameTime);
        // The order matters: updateDisplay sets the height used for the next base, and
        // setSpritePos reads the y set here.
        view->setY(base);
        view->setSpritePos();
        base += view->height();
    }
}

RowDecorations& BattleTableLayer::initTexture() {
    if (!m_decorations) {
        m_decorations = std::make_unique<RowDecorations>(*this);
    }
    return *m_decorations;
}

// Keeps view i on row i. With views on rows A, B, C and a table of B, C, D, the view of A goes
// back to the buffer and D gets one. Addresses identify rows reliably because a bound view keeps
// its row alive.
void BattleTableLayer::matchViewsToRows() {
    RowLayerBuffer& buffer = RowLayerBuffer::instance();
    const TableNode& table = field().table();
    while (!m_views.empty() && &m_views.front()->row() != &table.front()) {
        buffer.removeIntoBuffer(m_views.front());
        m_views.erase(m_views.begin());
    }
    for (auto index = static_cast<int>(m_views.size()); index < table.size(); ++index) {
        m_views.push_back(buffer.GetRowLayer(table[index].getType()));
        m_views.back()->bindBattleNode(table[index]);
        addChild(m_views.back());
    }
}

BattleRowLayer* BattleTableLayer::viewOf(const RowNode* row) const {
    const auto found = std::ranges::find(m_views, row, [](const auto& view) { return &view->row(); });
    return found == m_views.end() ? nullptr : found->get();
}

// Needs a recorded death and live touch handling, so it must run between onEnter and onExit.
void BattleTableLayer::displayDead() {
    namespace act = engine::act;
    m_touches->forgetFingers();
    const auto& [row, column] = *field().death();
    if (column == 0) {
        // After a missed tile the board slides back to y 0 at the run's speed: half a row at speed
        // 5 takes 0.1 seconds.
        run(act::easeOut(act::moveTo(std::abs(y()) / cellSize().height / field().speed(), {})));
    }
    if (BattleRowLayer* const view = viewOf(row.get())) {
        view->deadWink(column, kWinkSeconds);
    }
    // The delay outlasts the wink of one second, so the blinking ends before the offer appears.
    run(act::sequence(act::delay(kMourningSeconds), act::call(showRelive)));
}

void BattleTableLayer::showRelive() {
    const CCloudData& rules = CCloudData::instance();
    const int leastScore = rules.getKeeponScore();
    // A negative least score rules out revival, and the limit on continues is inclusive: with a
    // limit of 2, a count of 2 still passes. Otherwise the exit notification leads the main layer
    // to settle the battle.
    if (!field().isArena() && leastScore >= 0 && field().score() >= leastScore &&
        field().continueCount() <= rules.getKeeponNum()) {
        UIManager::instance().Push(eUI::Relive);
    } else {
        engine::notifications().post(notification::kExitGame);
    }
}

void BattleTableLayer::jumpOut() {
    CmdManager::getInstance().reset();
    logic().settlement().battleOver();
}

// Reads the views as last drawn, so updateDisplay must have run at the time in question. The
// result is empty when the row to resume at has no view.
std::vector<BattleTableLayer::Cell> BattleTableLayer::getPosTypeData() const {
    const BattleRowLayer* const view = viewOf(rowToResumeAt(m_displayTime));
    if (!view) {
        return {};
    }
    const RowNode& row = view->row();
    // A touched row still needs its uncollected rewards, an untouched one the columns not yet
    // tapped. Subtraction clears those bits as long as they belong to the lattice: 6 - 2 leaves 4.
    int lattice = row.getIsTouched() ? row.uncollectedRewardLattice() : row.getLattice() - row.getResultLat();
    if (row.getType() == RowType::Big) {
        lattice = columnBit(1);
    }
    std::vector<Cell> cells;
    for (int index = 0; index < kColumns; ++index) {
        if ((lattice & columnBit(index)) != 0) {
            cells.push_back(
                {view->toWorld({static_cast<float>(index) * cellSize().width, 0}), row.getType()});
        }
    }
    return cells;
}

} // namespace melorune

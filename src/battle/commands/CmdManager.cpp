/*
 * Runs the timed commands in order. A slot only points at a command that the heap holds too, so
 * replacing it marks the old one as dropped and leaves it in the heap until its time.
 */
#include "battle/commands/CmdManager.h"

#include "battle/DumpWriter.h"
#include "battle/model/BattleField.h"

#include <algorithm>
#include <cmath>

namespace melorune {

void CmdManager::push(std::shared_ptr<BaseTimeCmd> command) {
    // Every comparison with NaN is false, so such a command at the top would never fall due and
    // would block the rest.
    if (!std::isnan(command->time())) {
        m_heap.push(std::move(command));
    }
}

void CmdManager::update(float time) {
    while (m_heap.getSize() > 0 && m_heap.top().time() <= time && !field().isDead()) {
        const auto command = m_heap.pop();
        // The slot is emptied first, so `getDropCmd` no longer answers a command that is already
        // running.
        std::ranges::replace(m_slots, command, nullptr);
        if (!command->isDropped()) {
            command->execute();
        }
    }
}

void CmdManager::SetDropCmd(CmdType slot, std::shared_ptr<BaseTimeCmd> command) {
    auto& held = m_slots[static_cast<int>(slot)];
    if (held) {
        held->drop();
    }
    held = std::move(command);
}

void CmdManager::reset() {
    m_heap.clear();
    m_slots = {};
}

std::string CmdManager::toJson() const {
    return DumpWriter::dump("queue", *this);
}

void CmdManager::toJsonValue(DumpWriter& writer) const {
    writer.list("cmds", m_heap.entries());
}

} // namespace melorune

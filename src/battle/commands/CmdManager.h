#pragma once

#include "battle/commands/BinaryHeap.h"
#include "core/CSingleton.h"

#include <array>

namespace melorune {

/// The commands of which only one is live at a time: a new one drops the one before.
enum class CmdType { Mover, LongDead, Transition, Loop };

/// The queue of a run's timed commands.
class CmdManager : public CSingleton<CmdManager> {
public:
    static CmdManager& getInstance() { return instance(); }

    /// A command whose time is not a number is thrown away.
    void push(std::shared_ptr<BaseTimeCmd> command);

    /// Executes what is due, also what that queues in turn. It stops at a death, so that there is only one.
    void update(float time);

    /// Puts a command in a slot and drops the one that was there; null only does the latter.
    void SetDropCmd(CmdType slot, std::shared_ptr<BaseTimeCmd> command);
    /// The command in the slot, until it is executed; else null.
    const BaseTimeCmd* getDropCmd(CmdType slot) const { return m_slots[static_cast<int>(slot)].get(); }

    void reset();

    /// Every queued command, for debugging.
    std::string toJson() const;
    void toJsonValue(DumpWriter& writer) const;

private:
    static constexpr std::size_t kCapacity = 100;
    static constexpr std::size_t kSlotCount = static_cast<std::size_t>(CmdType::Loop) + 1;

    BinaryHeap m_heap{kCapacity};
    std::array<std::shared_ptr<BaseTimeCmd>, kSlotCount> m_slots;
};

/// Makes a command and queues it.
template <typename Command, typename... Arguments>
void schedule(Arguments&&... arguments) {
    CmdManager::getInstance().push(std::make_shared<Command>(std::forward<Arguments>(arguments)...));
}

/// The same in place of the command that holds the slot.
template <typename Command, typename... Arguments>
void scheduleIn(CmdType slot, Arguments&&... arguments) {
    const auto command = std::make_shared<Command>(std::forward<Arguments>(arguments)...);
    CmdManager::getInstance().SetDropCmd(slot, command);
    CmdManager::getInstance().push(command);
}

} // namespace melorune

/*
 * Keeps the commands in an array as a binary heap: the children of index i sit at 2i + 1 and 2i +
 * 2, and no child is earlier than its parent.
 */
#include "battle/commands/BinaryHeap.h"

namespace melorune {

// Strict, so equal times never swap places while a command rises or sinks.
bool BinaryHeap::isEarlier(std::size_t one, std::size_t other) const {
    return m_entries[one]->time() < m_entries[other]->time();
}

void BinaryHeap::push(std::shared_ptr<BaseTimeCmd> command) {
    m_entries.push_back(std::move(command));
    for (std::size_t index = getSize() - 1; index > 0 && isEarlier(index, (index - 1) / 2);
         index = (index - 1) / 2) {
        std::swap(m_entries[index], m_entries[(index - 1) / 2]);
    }
}

// The last entry takes the front place and then sinks, which keeps the array without gaps.
std::shared_ptr<BaseTimeCmd> BinaryHeap::pop() {
    std::swap(m_entries.front(), m_entries.back());
    auto first = std::move(m_entries.back());
    m_entries.pop_back();
    heapify(0);
    return first;
}

void BinaryHeap::heapify(std::size_t index) {
    std::size_t earliest = index;
    for (const std::size_t child : {2 * index + 1, 2 * index + 2}) {
        if (child < getSize() && isEarlier(child, earliest)) {
            earliest = child;
        }
    }
    if (earliest != index) {
        std::swap(m_entries[index], m_entries[earliest]);
        heapify(earliest);
    }
}

} // namespace melorune

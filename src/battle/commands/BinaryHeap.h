#pragma once

#include "battle/commands/BaseTimeCmd.h"

#include <memory>
#include <vector>

namespace melorune {

/// Commands, the earliest first. It is not the standard heap because the order of equal times, which decides
/// between two speed changes of one tap, must be the same with every library.
class BinaryHeap {
public:
    explicit BinaryHeap(std::size_t capacity) { m_entries.reserve(capacity); }

    std::size_t getSize() const { return m_entries.size(); }
    void push(std::shared_ptr<BaseTimeCmd> command);
    void clear() { m_entries.clear(); }

    /// Neither may be asked of an empty heap.
    const BaseTimeCmd& top() const { return *m_entries.front(); }
    std::shared_ptr<BaseTimeCmd> pop();
    /// In the heap's own order, not by time.
    const std::vector<std::shared_ptr<BaseTimeCmd>>& entries() const { return m_entries; }

private:
    bool isEarlier(std::size_t one, std::size_t other) const;
    void heapify(std::size_t index);

    std::vector<std::shared_ptr<BaseTimeCmd>> m_entries;
};

} // namespace melorune

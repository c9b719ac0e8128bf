/*
 * Keeps both directions of the tree in step: the parent's list holds each child through a shared
 * pointer, while the child's back pointer is raw and is set and cleared here along with the list.
 */
#include "battle/model/BattleNode.h"

#include "battle/DumpWriter.h"

#include <algorithm>

namespace melorune {

BattleNode::~BattleNode() {
    // A child may outlive this node through another shared pointer, so its raw parent pointer has
    // to be cleared first.
    remove_all_children();
}

void BattleNode::add_child(std::shared_ptr<BattleNode> child) {
    child->m_parent = this;
    m_children.push_back(std::move(child));
}

void BattleNode::remove_child(const BattleNode* child) {
    const auto found = std::ranges::find(m_children, child, [](const auto& held) { return held.get(); });
    if (found != m_children.end()) {
        (*found)->m_parent = nullptr;
        m_children.erase(found);
    }
}

void BattleNode::remove_all_children() {
    for (const auto& child : m_children) {
        child->m_parent = nullptr;
    }
    m_children.clear();
}

std::string BattleNode::toJson() const {
    return DumpWriter::dump("root", *this);
}

void BattleNode::toJsonValue(DumpWriter& writer) const {
    writer.identity(className(), this);
    writer.field("updateTime", m_lastUpdateTime);
    writer.list("children", m_children);
}

} // namespace melorune

#pragma once

#include <memory>
#include <string>
#include <vector>

namespace melorune {

class DumpWriter;

/// An element of the tree that models a run. A parent keeps its children alive.
class BattleNode {
public:
    using Children = std::vector<std::shared_ptr<BattleNode>>;

    BattleNode() = default;
    BattleNode(const BattleNode&) = delete;
    BattleNode& operator=(const BattleNode&) = delete;
    virtual ~BattleNode();

    void add_child(std::shared_ptr<BattleNode> child);
    /// Ignores a node that is no child.
    void remove_child(const BattleNode* child);
    void remove_all_children();
    const Children& getAllChildren() const { return m_children; }
    BattleNode* getParent() const { return m_parent; }

    /// Makes a child and adds it.
    template <typename Node, typename... Arguments>
    Node& add(Arguments&&... arguments) {
        add_child(std::make_shared<Node>(std::forward<Arguments>(arguments)...));
        return static_cast<Node&>(*m_children.back());
    }

    /// In game seconds.
    float getLastUpdateTime() const { return m_lastUpdateTime; }
    void setLastUpdateTime(float time) { m_lastUpdateTime = time; }

    /// This node and all below it, for debugging.
    std::string toJson() const;
    void toJsonValue(DumpWriter& writer) const;

protected:
    virtual const char* className() const { return "BattleNode"; }

private:
    Children m_children;
    BattleNode* m_parent = nullptr;
    float m_lastUpdateTime = 0;
};

/// A node whose children are all of one class.
template <typename Node>
class NodeList : public BattleNode {
public:
    int size() const { return static_cast<int>(getAllChildren().size()); }
    bool empty() const { return getAllChildren().empty(); }
    Node& operator[](int index) const { return static_cast<Node&>(*getAllChildren()[index]); }
    Node& front() const { return (*this)[0]; }
    Node& back() const { return (*this)[size() - 1]; }

    struct Iterator {
        Children::const_iterator position;

        Node& operator*() const { return static_cast<Node&>(**position); }
        void operator++() { ++position; }
        bool operator==(const Iterator&) const = default;
    };
    Iterator begin() const { return {getAllChildren().begin()}; }
    Iterator end() const { return {getAllChildren().end()}; }

    /// The first child that passes the test, or null.
    template <typename Test>
    Node* find(Test test) const {
        for (Node& node : *this) {
            if (test(node)) {
                return &node;
            }
        }
        return nullptr;
    }
};

} // namespace melorune

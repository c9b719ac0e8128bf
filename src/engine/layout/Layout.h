#pragma once

#include "engine/layout/Timeline.h"
#include "engine/scene/Node.h"

namespace engine {

struct NodeSpec;

/// The root of the nodes that a layout file describes (see docs/layouts.md), and the owner of its timeline.
/// Giving it another size lays its nodes out again. An included file is a `Layout` within a `Layout`.
class Layout : public Node {
public:
    /// `space` is what the root's own shares are measured in.
    Layout(std::shared_ptr<const NodeSpec> spec, Size space);
    ~Layout() override;

    /// Without a timeline in the file, one that has only frame 0.
    Timeline& timeline() const { return *m_timeline; }

    /// Translates the labels that have a `key` again, in its includes too.
    void retranslate();

    /// What the file that made `node` says of it; null for a node that the code made.
    static const NodeSpec* specOf(const Node& node);

protected:
    void onResize() override;

private:
    struct Member {
        Ref<Node> node;
        const NodeSpec* spec = nullptr;
    };

    void addMembers(Node& parent, const NodeSpec& parentSpec);
    void startTimeline();

    std::shared_ptr<const NodeSpec> m_spec;
    std::vector<Member> m_members; ///< Parents first. An include is a member, but its nodes are its own.
    Ref<Timeline> m_timeline;
};

/// Makes the nodes of a layout file. Null, and reported as bad content, when it is missing or malformed.
Ref<Layout> loadLayout(std::string_view file);

/// A layout without nodes, whose timeline has only frame 0.
Ref<Layout> emptyLayout();

/// Reads a layout file and registers its sheets ahead of its use. Safe from any thread.
bool preloadLayout(std::string_view file);

/// Gives the text for a label's `key`.
using Translator = std::function<std::string(const std::string& key)>;

/// Holds for as long as the director lives.
void setLayoutTranslator(Translator translator);

} // namespace engine

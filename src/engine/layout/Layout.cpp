/*
 * Builds a tree of nodes from a tree of `NodeSpec` and remembers which spec each node came from,
 * so that the nodes can later be refitted, translated again or looked up. The constructor
 * registers sheets, dresses the root, adds the members and only then starts the timeline, over a
 * complete tree. Members point straight into the spec tree, which `m_spec` keeps alive. An
 * included file becomes a nested `Layout` that looks after its own nodes.
 */
#include "engine/layout/Layout.h"

#include "engine/layout/LayoutLibrary.h"
#include "engine/layout/NodeFactory.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/widgets/ListView.h"

namespace engine {
namespace {

void addSheets(const NodeSpec& spec) {
    for (const std::string& sheet : spec.sheets) {
        textures().addSheet(sheet);
    }
}

void addAllSheets(const NodeSpec& spec) {
    addSheets(spec);
    // Goes into includes as well, because preloading makes no nodes. When nodes are made, each
    // nested `Layout` registers its own sheets.
    std::ranges::for_each(spec.children, addAllSheets);
}

void startIdling(Node& node, const NodeSpec& spec) {
    if (spec.idle) {
        make<Timeline>(spec.idle, node)->loop();
    }
}

} // namespace

Layout::Layout(std::shared_ptr<const NodeSpec> spec, Size space) : m_spec(std::move(spec)) {
    addSheets(*m_spec);
    dress(*this, *m_spec, space);
    addMembers(*this, *m_spec);
    startIdling(*this, *m_spec);
    startTimeline();
}

Layout::~Layout() = default;

void Layout::retranslate() {
    for (const auto& [node, spec] : m_members) {
        // The nodes of an include are not in `m_members`, so it has to pass the call on itself.
        if (Layout* const include = node.as<Layout>()) {
            include->retranslate();
        } else if (!spec->key.empty()) {
            node.as<Label>()->setText(director().layouts().textOf(*spec));
        }
    }
}

const NodeSpec* Layout::specOf(const Node& node) {
    for (const Node* above = &node; above; above = above->parent()) {
        if (const auto* const layout = dynamic_cast<const Layout*>(above)) {
            const auto& members = layout->m_members;
            // The search ends at the nearest layout above, so a node added by code is not found
            // and gives null. A layout asked about itself answers with its own spec.
            const auto found =
                std::ranges::find(members, &node, [](const Member& one) { return one.node.get(); });
            return layout == &node ? layout->m_spec.get() : (found == members.end() ? nullptr : found->spec);
        }
    }
    return nullptr;
}

void Layout::onResize() {
    // Parents come first in `m_members`, so a parent already has its new size when its children
    // are measured against it. A node taken out of the tree has nothing to be measured against and
    // is skipped.
    for (const auto& [node, spec] : m_members) {
        if (node->parent()) {
            refit(*node, *spec, node->parent()->size());
        }
    }
    // Lists wait for a second pass, when their items have their final sizes.
    for (const Member& member : m_members) {
        if (ListView* const list = member.node.as<ListView>()) {
            list->arrange();
        }
    }
}

void Layout::addMembers(Node& parent, const NodeSpec& parentSpec) {
    auto* const view = dynamic_cast<ScrollView*>(&parent);
    Node& holder = view ? view->content() : parent;
    for (const NodeSpec& spec : parentSpec.children) {
        const bool included = spec.kind == NodeKind::Layout;
        // The pointer for an include refers to the child spec but shares ownership of the whole
        // tree, so the nested layout may outlive this one.
        const Ref<Node> node =
            included ? Ref<Node>(make<Layout>(std::shared_ptr<const NodeSpec>(m_spec, &spec), holder.size()))
                     : makeNode(spec, holder.size());
        holder.addChild(node);
        m_members.push_back({node, &spec});
        // An include has added its members and started its idling in its own constructor; doing so
        // here would double both.
        if (!included) {
            addMembers(*node, spec);
            startIdling(*node, spec);
        }
    }
    if (auto* const list = dynamic_cast<ListView*>(view)) {
        list->arrange();
    }
}

void Layout::startTimeline() {
    m_timeline = make<Timeline>(m_spec->timeline, *this);
    // A fixed frame wins over `loop`, and `loop` over a single play. Looping without a `play`
    // range covers frame 0 to the last; with none of the three, the timeline is not started here.
    if (m_spec->frame) {
        m_timeline->hold(*m_spec->frame);
    } else if (m_spec->loop) {
        const FrameRange range = m_spec->play.value_or(FrameRange{0, m_timeline->lastFrame()});
        m_timeline->loop(range.first, range.last);
    } else if (m_spec->play) {
        m_timeline->play(m_spec->play->first, m_spec->play->last);
    }
}

Ref<Layout> loadLayout(std::string_view file) {
    auto spec = director().layouts().spec(file);
    return spec ? make<Layout>(std::move(spec), director().visibleSize()) : nullptr;
}

Ref<Layout> emptyLayout() {
    auto spec = std::make_shared<NodeSpec>();
    // `startTimeline` hands this on unconditionally, so even an empty layout gets one.
    spec->timeline = std::make_shared<TimelineSpec>();
    return make<Layout>(std::move(spec), Size{});
}

bool preloadLayout(std::string_view file) {
    const auto spec = director().layouts().spec(file);
    if (spec) {
        addAllSheets(*spec);
    }
    return spec != nullptr;
}

void setLayoutTranslator(Translator translator) {
    director().layouts().setTranslator(std::move(translator));
}

} // namespace engine

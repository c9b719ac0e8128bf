/*
 * Expands a layout document into one plain tree, with parameters, repeats, styles, parts and
 * includes worked in. `expandFile` fills in a file's parameters; `expandNode` then merges a node's
 * styles, keys and outside changes before its children go through `expandRepeats`, and an include
 * leads back to `expandFile`. Each file has a `Scope` linked to that of the file including it, and
 * styles and changes are looked up outwards along this chain. Once `m_failed` is set, `expand`
 * gives nothing.
 */
#include "engine/layout/LayoutExpander.h"

#include "engine/io/Text.h"
#include "engine/layout/NodeReader.h"

namespace engine {
namespace {

using Kind = Json::Kind;

// Children, parts, styles and includes all add to the same depth, so a cycle through any mix of
// them ends here.
constexpr int kDeepestNesting = 48;
constexpr int kMostRepeats = 1000;

std::string spellOut(std::string text, const Json& parameters) {
    std::string placeholder;
    for (const auto& [name, value] : parameters.members) {
        placeholder.assign(1, '{').append(name).push_back('}');
        // Parameters are replaced one after another in the same text, so a value that itself holds
        // a later parameter's placeholder has that filled in too.
        text = replaceAll(text, placeholder, value.is(Kind::Number) ? toText(value.number) : value.text);
    }
    return text;
}

void substitute(Json& json, const Json& parameters) {
    if (json.text.find('{') != std::string::npos) {
        const std::string name = json.text.substr(1, json.text.size() - 2);
        // A text that is nothing but a placeholder takes the parameter with its kind: with `n` at
        // 3, "{n}" becomes the number 3, while "item{n}" becomes the text "item3".
        const bool whole = json.text == '{' + name + '}' && parameters.has(name);
        json = whole ? parameters[name] : Json::of(spellOut(json.text, parameters));
        return;
    }
    if (json.has("each") && parameters.has("n")) {
        // A repeat within a repeat counts for itself.
        Json others = parameters;
        // The inner "{n}" stays as it is until `expandRepeats` reaches the inner repeat; the other
        // parameters are filled in now.
        others.take("n");
        substitute(json, others);
        return;
    }
    for (Json& item : json.items) {
        substitute(item, parameters);
    }
    for (auto& [key, value] : json.members) {
        key = spellOut(std::move(key), parameters);
        substitute(value, parameters);
    }
}

/// Sets a key of a node; the two lists that add up are lengthened instead.
void assign(Json& node, std::string_view key, const Json& value) {
    Json& member = node.edit(key);
    if ((key == "children" || key == "sheets") && member.is(Kind::List) && value.is(Kind::List)) {
        member.items.insert(member.items.end(), value.items.begin(), value.items.end());
    } else {
        member = value;
    }
}

// Searches depth first, the node itself included, and gives the first slot or null. The pointer
// leads into `node` and lasts only until the lists around it change.
Json* findSlot(Json& node) {
    if (node["slot"].isTrue()) {
        return &node;
    }
    if (node.has("children")) {
        for (Json& child : node.edit("children").items) {
            if (Json* const slot = findSlot(child)) {
                return slot;
            }
        }
    }
    return nullptr;
}

Json listOf(Vec2 pair) {
    return {.kind = Kind::List, .items = {Json::of(pair.x), Json::of(pair.y)}};
}

} // namespace

LayoutExpander::LayoutExpander(ValueReader values, DocumentSource documents)
    : m_values(std::move(values)), m_documents(std::move(documents)) {}

std::optional<Json> LayoutExpander::expand() {
    const auto tree = expandFile(m_values.file(), {}, {}, 0);
    // A node that is too deep is merely dropped from its siblings, so a tree can come back with
    // gaps; `m_failed` tells.
    if (!tree || m_failed) {
        return std::nullopt;
    }
    Json root;
    root.edit("at") = Json::of(0);
    root.edit("anchor") = Json::of(0);
    if (m_values.styleSheet().has("sheets")) {
        root.edit("sheets") = m_values.styleSheet()["sheets"];
    }
    // The file's keys replace the defaults above, except that its sheets are added after the
    // shared ones.
    for (const auto& [key, value] : tree->members) {
        assign(root, key, value);
    }
    return root;
}

std::optional<Json> LayoutExpander::expandFile(std::string_view file, const Json& arguments, Scope scope,
                                               int depth) {
    const Json* const document = m_documents(file);
    if (!document) {
        return std::nullopt;
    }
    // A copy, since taking keys out and filling in parameters would otherwise alter the source
    // document for its next use.
    Json source = *document;
    Json parameters = source.take("params");
    // The file's `params` are the defaults and also the list of known names. An unknown argument
    // is reported but still filled in.
    for (const auto& [name, value] : arguments.members) {
        if (!parameters.has(name)) {
            m_values.within(file).unknown("parameter", name);
        }
        parameters.edit(name) = value;
    }
    // Comes before the styles are taken out, so that they can use the parameters too.
    substitute(source, parameters);
    scope.styles = source.take("styles");
    source.edit("type") = Json::of("layout");

    auto tree = expandNode(source, scope, depth, true);
    // `applyChanges` notes each name it meets while the tree is expanded, so whatever is left over
    // matched no node.
    for (const auto& change : scope.changes.members) {
        if (!scope.changed.contains(change.key)) {
            m_values.within(file).unknown("node", change.key);
        }
    }
    return tree;
}

void LayoutExpander::expandRepeats(const Json& source, const Scope& scope, int depth, Json& siblings) {
    const auto add = [&](const Json& copy) {
        if (auto node = expandNode(copy, scope, depth, false)) {
            siblings.append(std::move(*node));
        }
    };
    if (!source.has("each")) {
        add(source);
        return;
    }
    Json pattern = source;
    // Has to be gone before `substitute` sees the copy, which would otherwise pass for an inner
    // repeat and keep its "{n}".
    const Json each = pattern.take("each");
    const Vec2 step = pattern.has("step") ? m_values.within("step").pair(pattern.take("step")) : Vec2{};
    const bool listed = each.is(Kind::List);
    const int count = listed ? static_cast<int>(each.items.size()) : m_values.within("each").whole(each);
    // A count of 3 with a step of (0, 40) gives `n` as 1, 2, 3 and shifts of (0, 0), (0, 40), (0,
    // 80). A list gives one copy per item, whose members are the parameters and may set their own
    // `n`. Zero or less gives no copies.
    for (int index = 0; index < std::min(count, kMostRepeats); ++index) {
        Json parameters = listed ? each.items[index] : Json{};
        if (!parameters.has("n")) {
            parameters.edit("n") = Json::of(index + 1);
        }
        Json copy = pattern;
        substitute(copy, parameters);
        copy.edit("shift") = listOf(step * static_cast<float>(index));
        add(copy);
    }
}

std::optional<Json> LayoutExpander::expandNode(const Json& source, const Scope& scope, int depth,
                                               bool isRoot) {
    if (tooDeep(depth) || !m_values.within("children").expect(source, Kind::Object)) {
        return std::nullopt;
    }
    Json node{.kind = Kind::Object};
    apply(node, source, scope, depth);
    if (!applyChanges(node, scope, depth)) {
        return std::nullopt;
    }
    Json children{.kind = Kind::List};
    // Parts come ahead of the node's own children, and can be repeated like them. They are
    // expanded only now, when styles, keys and outside changes have all had their say.
    for (auto& [key, part] : node.take("parts").members) {
        if (!part.take("optional").isTrue()) {
            expandRepeats(part, scope, depth + 1, children);
        }
    }
    if (node.has("children") && m_values.within("children").expect(node["children"], Kind::List)) {
        for (const Json& child : node["children"].items) {
            expandRepeats(child, scope, depth + 1, children);
        }
    }
    node.edit("children") = std::move(children);
    return node.has("include") ? expandInclude(std::move(node), scope, depth, isRoot) : std::move(node);
}

std::optional<Json> LayoutExpander::expandInclude(Json node, const Scope& scope, int depth, bool isRoot) {
    // What steers the include is taken out here and below, so that the keys remaining in `node`
    // can be laid over the root of the included tree.
    const std::string file = m_values.within("include").text(node.take("include"));
    auto tree =
        expandFile(file, node.take("with"), {.outer = &scope, .changes = node.take("set")}, depth + 1);
    if (!tree) {
        return std::nullopt;
    }
    Json guests;
    guests.edit("children") = node.take("children");
    Json* const slot = findSlot(*tree);
    // Only a variant that brings no slot of its own still offers that of the file it varies.
    if (slot && (!isRoot || findSlot(guests))) {
        slot->take("slot");
    }
    assign(slot ? *slot : *tree, "children", guests["children"]);
    for (const auto& [key, value] : node.members) {
        assign(*tree, key, value);
    }
    return tree;
}

void LayoutExpander::apply(Json& node, const Json& keys, const Scope& scope, int depth) {
    if (tooDeep(depth)) {
        return;
    }
    if (keys.has("style")) {
        // Styles go first so that the node's own keys win. Among several, the later wins: in "big
        // red", `red` overrides `big`.
        for (const std::string& name : split(m_values.within("style").text(keys["style"]), ' ')) {
            applyStyle(node, name, scope, depth + 1);
        }
    }
    // Parts must be known before the loop below, which tells by them whether a key adjusts a part
    // or is a plain key of the node.
    for (const auto& [key, part] : keys["parts"].members) {
        apply(node.edit("parts").edit(key), part, scope, depth + 1);
    }
    for (const auto& [key, value] : keys.members) {
        if (node["parts"].has(key)) {
            adjustPart(node.edit("parts").edit(key), value, scope, depth + 1);
        } else if (key != "style" && key != "parts") {
            assign(node, key, value);
        }
    }
}

void LayoutExpander::applyStyle(Json& node, const std::string& name, const Scope& scope, int depth) {
    const Scope* owner = &scope;
    // The nearest file that has the style decides, from this one outwards through its includers;
    // the shared style sheet comes last.
    while (owner && !owner->styles.has(name)) {
        owner = owner->outer;
    }
    const Json& styles = owner ? owner->styles : m_values.styleSheet()["styles"];
    if (styles.has(name)) {
        apply(node, styles[name], scope, depth);
    } else if (!name.empty()) {
        // Two spaces in a row make `split` give an empty name, which is passed over.
        m_values.unknown("style", name);
    }
}

void LayoutExpander::adjustPart(Json& part, const Json& adjustment, const Scope& scope, int depth) {
    // Null leaves the part out, and any other value brings in one that is optional. This is set
    // first, so an object with an `optional` key of its own still decides.
    part.edit("optional") = {.kind = Kind::Bool, .number = adjustment.is(Kind::Null) ? 1.0 : 0.0};
    if (adjustment.is(Kind::Object)) {
        apply(part, adjustment, scope, depth);
    } else if (!adjustment.is(Kind::Null)) {
        // A bare value is short for the part's main key: "Hi" for a label sets its `text`, for
        // other kinds the `image`.
        part.edit(kindOf(part, m_values) == NodeKind::Label ? "text" : "image") = adjustment;
    }
}

/// Applies what the includes around the node set for it, the outermost last. False if one leaves it out.
bool LayoutExpander::applyChanges(Json& node, const Scope& scope, int depth) {
    // Read once, so a change that renames the node does not affect which outer changes apply to
    // it.
    const std::string name = node["name"].text;
    bool kept = true;
    for (const Scope* around = &scope; around; around = around->outer) {
        if (around->changes.has(name)) {
            around->changed.insert(name);
            // The outermost include has the last word here as well: if an inner one sets null and
            // an outer one an object, the node stays.
            kept = !around->changes[name].is(Kind::Null);
            apply(node, around->changes[name], scope, depth);
        }
    }
    return kept;
}

bool LayoutExpander::tooDeep(int depth) {
    // Reports only the first time. From then on every call gives true at any depth, which ends the
    // remaining expansion quickly.
    if (depth > kDeepestNesting && !std::exchange(m_failed, true)) {
        m_values.report("a style or an include contains itself");
    }
    return m_failed;
}

} // namespace engine

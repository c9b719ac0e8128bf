#pragma once

#include "engine/layout/ValueReader.h"

#include <functional>
#include <set>

namespace engine {

/// Spells a layout file out: works its styles, parts, repeats, parameters and includes into a plain tree of
/// nodes. A repeated node gets its distance from the first as "shift".
class LayoutExpander {
public:
    /// Gives a file's JSON, or null after reporting why not.
    using DocumentSource = std::function<const Json*(std::string_view file)>;

    LayoutExpander(ValueReader values, DocumentSource documents);

    /// Nothing when the file is unreadable, or contains itself.
    std::optional<Json> expand();

private:
    /// What holds within one file.
    struct Scope {
        const Scope* outer = nullptr;
        Json styles{};
        Json changes{}; ///< The "set" of the include that asked for the file.
        mutable std::set<std::string> changed{};
    };

    std::optional<Json> expandFile(std::string_view file, const Json& arguments, Scope scope, int depth);
    void expandRepeats(const Json& source, const Scope& scope, int depth, Json& siblings);
    std::optional<Json> expandNode(const Json& source, const Scope& scope, int depth, bool isRoot);
    std::optional<Json> expandInclude(Json node, const Scope& scope, int depth, bool isRoot);

    void apply(Json& node, const Json& keys, const Scope& scope, int depth);
    void applyStyle(Json& node, const std::string& name, const Scope& scope, int depth);
    void adjustPart(Json& part, const Json& adjustment, const Scope& scope, int depth);
    bool applyChanges(Json& node, const Scope& scope, int depth);
    bool tooDeep(int depth);

    ValueReader m_values;
    DocumentSource m_documents;
    bool m_failed = false;
};

} // namespace engine

/*
 * Turns a layout file's name into a finished node description and keeps it, along with the JSON of
 * the files read on the way. spec() holds the lock throughout, so document(), which also serves
 * the expander's requests, must not take it again. Failures are not kept, so the next call tries
 * again.
 */
#include "engine/layout/LayoutLibrary.h"

#include "engine/io/Files.h"
#include "engine/layout/LayoutExpander.h"
#include "engine/layout/NodeReader.h"

namespace engine {
namespace {

constexpr std::string_view kStyleSheet = "styles.json";

} // namespace

std::shared_ptr<const NodeSpec> LayoutLibrary::spec(std::string_view file) {
    const std::scoped_lock lock(m_mutex);
    if (const auto known = m_specs.find(file); known != m_specs.end()) {
        return known->second;
    }
    const Json noStyles;
    const Json* const styles = files().exists(kStyleSheet) ? document(kStyleSheet) : &noStyles;
    if (!styles) {
        return nullptr;
    }
    const ValueReader values(file, *styles);
    const auto tree =
        LayoutExpander(values, [this](std::string_view name) { return document(name); }).expand();
    if (!tree) {
        return nullptr;
    }
    return m_specs[std::string(file)] = std::make_shared<NodeSpec>(readNode(*tree, values));
}

std::string LayoutLibrary::textOf(const NodeSpec& label) const {
    return m_translator && !label.key.empty() ? m_translator(label.key) : label.text;
}

const Json* LayoutLibrary::document(std::string_view file) {
    if (const auto known = m_documents.find(file); known != m_documents.end()) {
        return &known->second;
    }
    auto loaded = Json::load("layout", file);
    // A std::map does not move its elements, so pointers given out earlier survive later
    // insertions.
    return loaded ? &m_documents.emplace(file, std::move(*loaded)).first->second : nullptr;
}

} // namespace engine

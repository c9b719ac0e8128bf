#pragma once

#include "engine/io/Json.h"
#include "engine/layout/Layout.h"

#include <map>
#include <mutex>

namespace engine {

/// Reads each layout file once and keeps what it says. Safe from any thread, but for the translator.
class LayoutLibrary {
public:
    /// Null when the file is missing or malformed, which is reported each time.
    std::shared_ptr<const NodeSpec> spec(std::string_view file);

    void setTranslator(Translator translator) { m_translator = std::move(translator); }
    /// The text that a label of a layout is to show.
    std::string textOf(const NodeSpec& label) const;

private:
    const Json* document(std::string_view file);

    std::mutex m_mutex;
    std::map<std::string, Json, std::less<>> m_documents;
    std::map<std::string, std::shared_ptr<const NodeSpec>, std::less<>> m_specs;
    Translator m_translator;
};

} // namespace engine

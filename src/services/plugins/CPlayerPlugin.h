#pragma once

#include <array>
#include <cstddef>

namespace melorune {

/// A slot of `CPlayerPlugin`, 0 to 3.
enum class ePropertyKind : int {};

/// Four numbers that remember whether they were ever changed. It is not registered with the plugin manager.
class CPlayerPlugin {
public:
    void SetValue(ePropertyKind kind, int value) {
        if (known(kind) && GetValue(kind) != value) {
            m_properties[slot(kind)] = {.changed = true, .value = value};
        }
    }

    bool IsChg(ePropertyKind kind) const { return known(kind) && m_properties[slot(kind)].changed; }

    /// -1 for an unknown kind.
    int GetValue(ePropertyKind kind) const { return known(kind) ? m_properties[slot(kind)].value : -1; }

private:
    struct Property {
        bool changed = false;
        int value = 0;
    };

    static std::size_t slot(ePropertyKind kind) { return static_cast<std::size_t>(kind); }
    bool known(ePropertyKind kind) const { return slot(kind) < m_properties.size(); }

    std::array<Property, 4> m_properties{};
};

} // namespace melorune

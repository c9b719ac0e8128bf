#pragma once

#include "engine/io/Json.h"
#include "engine/layout/LayoutSpec.h"

namespace engine {

/// Reads the values of one layout file. One of the wrong form is reported as bad content, with its place,
/// and read as something harmless.
class ValueReader {
public:
    ValueReader(std::string_view file, const Json& styleSheet);

    /// A reader whose reports name a place within this one's.
    ValueReader within(std::string_view place) const;

    std::string_view file() const { return m_file; }
    const Json& styleSheet() const { return *m_styleSheet; }

    void report(std::string_view problem) const;
    /// Reports a name that means nothing, as in `unknown("style", name)`.
    void unknown(std::string_view what, std::string_view name) const;
    /// Reports the value unless it is of that kind.
    bool expect(const Json& value, Json::Kind kind) const;

    bool flag(const Json& value) const;
    float number(const Json& value) const;
    int whole(const Json& value) const;
    /// From 0 to 1.
    float fraction(const Json& value) const;
    /// A number is spelt out.
    std::string text(const Json& value) const;
    Vec2 pair(const Json& value) const;
    Lengths lengths(const Json& value) const;
    Color color(const Json& value) const;
    FrameRange range(const Json& value) const;

    /// The entry of `choices` that the value names; each has a `name`. Null when there is none.
    template <typename Choice, std::size_t Count>
    const Choice* choose(std::string_view what, std::string_view name, const Choice (&choices)[Count]) const {
        const Choice* const found = std::ranges::find(choices, name, &Choice::name);
        if (found == std::end(choices)) {
            unknown(what, name);
            return nullptr;
        }
        return found;
    }

private:
    struct Length {
        float share = 0;
        float units = 0;
    };

    Length length(const Json& value) const;

    std::string_view m_file;
    const Json* m_styleSheet;
    std::string m_place;
};

/// An entry of a table that `ValueReader::choose` looks names up in.
template <typename Value>
struct Named {
    std::string_view name;
    Value value;
};

} // namespace engine

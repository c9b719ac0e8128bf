/*
 * Turns single JSON values into the engine's numbers, pairs, lengths, colours and frame ranges. A
 * report carries the file and the nested place that `within` builds up, and reading carries on
 * with a fallback. Whole numbers, fractions and pairs go through `number`, whose clamp keeps later
 * conversions to int in range.
 */
#include "engine/layout/ValueReader.h"

#include "engine/io/Log.h"
#include "engine/io/Text.h"

namespace engine {
namespace {

using Kind = Json::Kind;

// Indexed by `Json::Kind`, so the order has to follow that enum.
constexpr std::array kKindNames = {"null", "true or false", "a number", "a string", "a list", "an object"};
// Stops colours that name each other in a circle.
constexpr int kMostColorAliases = 8;
/// Beyond anything that a layout needs, and safe to convert.
constexpr double kLargestNumber = 1e9;

/// The two items of a pair; any other value stands for both.
std::array<const Json*, 2> sidesOf(const Json& value) {
    if (value.items.size() == 2) {
        return {&value.items[0], &value.items[1]};
    }
    return {&value, &value};
}

} // namespace

// Keeps a view of the file name and the address of the style sheet, so both must outlive this
// reader and its copies.
ValueReader::ValueReader(std::string_view file, const Json& styleSheet)
    : m_file(file), m_styleSheet(&styleSheet) {}

ValueReader ValueReader::within(std::string_view place) const {
    ValueReader inner = *this;
    if (!place.empty()) {
        inner.m_place.append(place).append(": ");
    }
    return inner;
}

void ValueReader::report(std::string_view problem) const {
    log::badContent("layout", m_file, m_place + std::string(problem));
}

void ValueReader::unknown(std::string_view what, std::string_view name) const {
    report("unknown " + std::string(what) + " \"" + std::string(name) + '"');
}

bool ValueReader::expect(const Json& value, Kind kind) const {
    if (!value.is(kind)) {
        report(format("expected %s", kKindNames.at(static_cast<std::size_t>(kind))));
    }
    return value.is(kind);
}

bool ValueReader::flag(const Json& value) const {
    return expect(value, Kind::Bool) && value.isTrue();
}

float ValueReader::number(const Json& value) const {
    expect(value, Kind::Number);
    return static_cast<float>(std::clamp(value.number, -kLargestNumber, kLargestNumber));
}

// Drops the fraction, so 2.9 gives 2. A value of 1e12 arrives here as 1e9, which an int can hold.
int ValueReader::whole(const Json& value) const {
    return static_cast<int>(number(value));
}

float ValueReader::fraction(const Json& value) const {
    const float share = number(value);
    if (share < 0 || share > 1) {
        report("expected a number from 0 to 1");
    }
    return std::clamp(share, 0.0f, 1.0f);
}

std::string ValueReader::text(const Json& value) const {
    if (value.is(Kind::Number)) {
        return toText(value.number);
    }
    expect(value, Kind::Text);
    return value.text;
}

Vec2 ValueReader::pair(const Json& value) const {
    const auto [x, y] = sidesOf(value);
    const float first = number(*x);
    // The same address on both sides means a lone value, which is read once so that a fault is
    // reported once.
    return {first, x == y ? first : number(*y)};
}

Lengths ValueReader::lengths(const Json& value) const {
    const auto [x, y] = sidesOf(value);
    const Length first = length(*x);
    const Length second = x == y ? first : length(*y);
    return {{first.share, second.share}, {first.units, second.units}};
}

// Follows names through the style sheet's colours until one is not listed there, then parses that
// one as the colour itself. If this fails, the report gives the last name reached, and the result
// is white.
Color ValueReader::color(const Json& value) const {
    std::string_view name = value.text;
    for (int alias = 0; alias < kMostColorAliases && styleSheet()["colors"].has(name); ++alias) {
        name = styleSheet()["colors"][name].text;
    }
    const auto parsed = Color::parse(name);
    if (!parsed) {
        unknown("colour", name);
    }
    return parsed.value_or(kWhite);
}

FrameRange ValueReader::range(const Json& value) const {
    const Vec2 ends = pair(value);
    // Equal ends pass, so a lone 5 is the range from 5 to 5.
    if (ends.x < 0 || ends.y < ends.x) {
        report("expected [first frame, last frame]");
        return {};
    }
    return {static_cast<int>(ends.x), static_cast<int>(ends.y)};
}

// A plain number is all units. In text, "50% + 10" shrinks to "50%10" and splits at the sign into
// a share of 0.5 and 10 units; "50%-10" keeps its minus, and "50%" has 0 units.
ValueReader::Length ValueReader::length(const Json& value) const {
    if (!value.is(Kind::Text)) {
        return {.units = number(value)};
    }
    const std::vector<std::string> pieces =
        split(replaceAll(replaceAll(value.text, " ", ""), "%+", "%"), '%');
    if (pieces.size() == 2) {
        const auto percent = parseDouble(pieces[0]);
        const auto units = pieces[1].empty() ? 0.0 : parseDouble(pieces[1]);
        if (percent && units) {
            return {static_cast<float>(*percent / 100), static_cast<float>(*units)};
        }
    }
    unknown("length", value.text);
    return {};
}

} // namespace engine

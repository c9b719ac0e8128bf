#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace melorune {

/// Numbers as text, the same in every locale, and text cut into pieces.
class Xstring {
public:
    /// Integers and enumerators in plain decimal; reals with at most six significant digits, as "%g".
    template <typename Number>
    static std::string NumtoStr(Number value) {
        if constexpr (std::is_enum_v<Number>) {
            return std::to_string(static_cast<int>(value));
        } else if constexpr (std::is_floating_point_v<Number>) {
            return realToStr(value);
        } else {
            return std::to_string(value);
        }
    }

    /// The pieces between the separators, empty ones included: there is always at least one.
    static std::vector<std::string> getSplitString(std::string_view text, char separator);

private:
    static std::string realToStr(double value);
};

} // namespace melorune

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A JSON value that is easy to copy and to edit, as expanding styles and includes needs.
/// Asking a value for what it is not gives nothing: no items, no members, empty text, zero.
struct Json {
    enum class Kind { Null, Bool, Number, Text, List, Object };
    /// A template, so that it is completed only once `Json` is.
    template <typename Value>
    struct Named {
        std::string key;
        Value value;
    };
    using Member = Named<Json>;

    Kind kind = Kind::Null;
    double number = 0; ///< 1 for true.
    std::string text{};
    std::vector<Json> items{};
    std::vector<Member> members{}; ///< In the order of the file.

    /// Reads a file that holds an object; comments and trailing commas are allowed. A failure is reported as
    /// bad content of that kind, with its line.
    static std::optional<Json> load(std::string_view contentKind, std::string_view file);

    static Json of(double number);
    static Json of(std::string text);

    bool is(Kind wanted) const { return kind == wanted; }
    bool isTrue() const { return is(Kind::Bool) && number != 0; }

    bool has(std::string_view key) const;
    /// Null when there is no such member.
    const Json& operator[](std::string_view key) const;
    /// The member, added as null if need be.
    Json& edit(std::string_view key);
    /// Removes a member and gives it back.
    Json take(std::string_view key);
    void append(Json item);
};

} // namespace engine

#pragma once

#include <string>

/// Typed keys of the key-value store.
namespace melorune::stored {

enum class Flush { AtOnce, Later };

/// A key with the value that it reads as while absent. `T` is `int`, `bool`, `float`, `double`, `std::string`
/// or `std::int64_t`, which is kept as decimal text.
template <typename T>
struct Key {
    using Value = T;

    std::string name;
    T fallback{};
    Flush flush = Flush::AtOnce;

    T read() const;
    void write(const T& value) const;

    /// The key whose name is this one's followed by `number`.
    Key numbered(int number) const { return {name + std::to_string(number), fallback, flush}; }
};

/// A key for a time in Unix seconds, 0 while absent. It is kept as a double and handed out in 32 bits.
struct SecondsKey {
    using Value = int;

    std::string name;

    int read() const;
    void write(int seconds) const;
};

} // namespace melorune::stored

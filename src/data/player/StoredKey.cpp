#include "data/player/StoredKey.h"

#include "engine/io/Store.h"
#include "engine/io/Text.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace melorune::stored {

template <typename T>
T Key<T>::read() const {
    const engine::Store& store = engine::store();
    if constexpr (std::is_same_v<T, bool>) {
        return store.getBool(name, fallback);
    } else if constexpr (std::is_same_v<T, int>) {
        return store.getInt(name, fallback);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return engine::toInt64(store.getString(name, std::to_string(fallback)));
    } else if constexpr (std::is_same_v<T, float>) {
        return store.getFloat(name, fallback);
    } else if constexpr (std::is_same_v<T, double>) {
        return store.getDouble(name, fallback);
    } else {
        return store.getString(name, fallback);
    }
}

template <typename T>
void Key<T>::write(const T& value) const {
    engine::Store& store = engine::store();
    if constexpr (std::is_same_v<T, bool>) {
        store.setBool(name, value);
    } else if constexpr (std::is_same_v<T, int>) {
        store.setInt(name, value);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        store.setString(name, std::to_string(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        store.setDouble(name, value);
    } else {
        store.setString(name, value);
    }
    if (flush == Flush::AtOnce) {
        store.flush();
    }
}

template struct Key<bool>;
template struct Key<int>;
template struct Key<std::int64_t>;
template struct Key<float>;
template struct Key<double>;
template struct Key<std::string>;

int SecondsKey::read() const {
    const double seconds = Key<double>{name}.read();
    return std::abs(seconds) <= std::numeric_limits<int>::max() ? static_cast<int>(seconds) : 0;
}

void SecondsKey::write(int seconds) const {
    Key<double>{name}.write(seconds);
}

} // namespace melorune::stored

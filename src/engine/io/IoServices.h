#pragma once

#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Random.h"
#include "engine/io/Store.h"

namespace engine {

/// Owns what `files()`, `store()`, `http()` and `random()` give. One lives at a time: it is made before, and
/// destroyed after, everything that uses them.
class IoServices {
public:
    struct Config {
        /// Earlier roots hide later ones.
        std::vector<std::filesystem::path> assetRoots{};
        /// Holds the store; made if need be.
        std::filesystem::path writableFolder{};
        /// Without one, every run differs.
        std::optional<std::uint32_t> seed{};
    };

    explicit IoServices(const Config& config);
    ~IoServices();

    static bool exists();

private:
    friend Files& files();
    friend Store& store();
    friend Http& http();
    friend Random& random();

    Files m_files;
    Store m_store;
    Random m_random;
    Http m_http;
};

} // namespace engine

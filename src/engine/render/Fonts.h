#pragma once

namespace engine {

/// The typefaces that labels are set in.
class Fonts {
public:
    void beginFrame() {}
};

} // namespace engine

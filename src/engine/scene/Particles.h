#pragma once

#include "engine/render/Blend.h"
#include "engine/scene/Node.h"

#include <optional>

namespace engine {

/// What an emitter throws out. As JSON it is an object with these field names, all optional: a range is a
/// number or `[least, most]`, a vector `[x, y]`, a colour "#RRGGBB" or "#RRGGBBAA".
struct ParticleRecipe {
    struct Range {
        float least = 0;
        float most = 0;
    };

    std::string picture;   ///< A frame or file; a plain square without one.
    std::string sheet;     ///< Registered first, when given.
    int count = 30;        ///< Particles in one run; in an endless run, particles a second.
    float duration = 0;    ///< Seconds over which they appear: 0 is a burst, less is endless.
    Range life{1, 1};      ///< Seconds.
    Vec2 spread;           ///< How far from the node's origin they may appear.
    Range angle{0, 360};   ///< Degrees, anticlockwise from the right.
    Range speed{100, 100}; ///< Units a second.
    Vec2 gravity;          ///< Units a second, per second.
    float drag = 0;        ///< The share of speed lost per second.
    Range size{16, 16};    ///< Width at birth.
    float endScale = 1;    ///< Width at death over width at birth.
    Range spin;            ///< Degrees a second.
    Color color;           ///< At birth.
    Color endColor{kOpaque, kOpaque, kOpaque, 0};
    bool additive = false;

    /// A missing or malformed file is reported as bad content.
    static std::optional<ParticleRecipe> load(std::string_view file);
};

/// A particle emitter. It starts out emitting, and moves only while it is in the scene.
class Particles : public Node {
public:
    Particles() : Particles(ParticleRecipe()) {}
    explicit Particles(ParticleRecipe recipe);
    /// A missing or malformed file gives an emitter that emits nothing.
    explicit Particles(std::string_view file);
    ~Particles() override;

    /// Clears the living particles and emits from the beginning.
    void restart();
    /// Emits no more; the living particles play out.
    void stop();

    bool emitting() const;
    int particleCount() const;

protected:
    void onEnter() override;
    void onExit() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Emitter;

    std::unique_ptr<Emitter> m_emitter;
    Subscription m_stepping;
};

} // namespace engine

/*
 * Loads particle recipes from JSON, and simulates and draws the particles they describe. The
 * node's `Emitter` holds the recipe, the picture and the living particles. Entering the scene
 * subscribes its `step` to the scheduler and leaving cancels that; a step throws what is due,
 * moves the particles and drops the dead, and drawing only reads the result. Positions are in the
 * node's own space, so particles already thrown move along with it.
 */
#include "engine/scene/Particles.h"

#include "engine/io/Json.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <map>
#include <numbers>
#include <variant>

namespace engine {
namespace {

using Range = ParticleRecipe::Range;

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr int kMostParticles = 2000;

// The clamp comes before the cast because converting an out-of-range double to int is undefined. A
// fraction is cut for an int: 2.7 becomes 2. The value is written even when the kind is wrong, so
// callers must heed the result.
template <typename Number>
bool read(const Json& json, Number& value) {
    constexpr double kLargest = 1e6;
    value = static_cast<Number>(std::clamp(json.number, -kLargest, kLargest));
    return json.is(std::same_as<Number, bool> ? Json::Kind::Bool : Json::Kind::Number);
}

bool read(const Json& json, std::string& value) {
    value = json.text;
    return json.is(Json::Kind::Text);
}

bool readPair(const Json& json, float& first, float& second) {
    return json.items.size() == 2 && read(json.items[0], first) && read(json.items[1], second);
}

bool read(const Json& json, Vec2& value) {
    return readPair(json, value.x, value.y);
}

// A lone 5 gives the range 5 to 5. An array fails the first read by its kind and goes on to the
// pair, which overwrites both ends.
bool read(const Json& json, Range& value) {
    return (read(json, value.least) && read(json, value.most)) || readPair(json, value.least, value.most);
}

bool read(const Json& json, Color& value) {
    const auto color = Color::parse(json.text);
    value = color.value_or(value);
    return color.has_value();
}

using Field = std::variant<bool*, int*, float*, std::string*, Vec2*, Range*, Color*>;

std::map<std::string_view, Field> fieldsOf(ParticleRecipe& recipe) {
    return {{"picture", &recipe.picture},   {"sheet", &recipe.sheet}, {"count", &recipe.count},
            {"duration", &recipe.duration}, {"life", &recipe.life},   {"spread", &recipe.spread},
            {"angle", &recipe.angle},       {"speed", &recipe.speed}, {"gravity", &recipe.gravity},
            {"drag", &recipe.drag},         {"size", &recipe.size},   {"endScale", &recipe.endScale},
            {"spin", &recipe.spin},         {"color", &recipe.color}, {"endColor", &recipe.endColor},
            {"additive", &recipe.additive}};
}

// With a count of 0 the emission loop's bound is 0, so even `restart` brings nothing.
ParticleRecipe barrenRecipe() {
    ParticleRecipe recipe;
    recipe.count = 0;
    return recipe;
}

struct Particle {
    Vec2 position;
    Vec2 velocity;
    float size = 0;
    float spin = 0;
    float life = 0;
    float age = 0;
};

} // namespace

std::optional<ParticleRecipe> ParticleRecipe::load(std::string_view file) {
    const auto json = Json::load("particles", file);
    if (!json) {
        return std::nullopt;
    }
    ParticleRecipe recipe;
    // These pointers lead into the local recipe, so each successful read fills it directly.
    const auto fields = fieldsOf(recipe);
    for (const Json::Member& member : json->members) {
        const auto field = fields.find(member.key);
        if (field == fields.end() ||
            !std::visit([&member](auto* value) { return read(member.value, *value); }, field->second)) {
            log::badContent("particles", file, member.key + " is unknown or malformed");
            return std::nullopt;
        }
    }
    return recipe;
}

struct Particles::Emitter {
    explicit Emitter(ParticleRecipe source) : recipe(std::move(source)) {}

    float pick(Range range) { return chance.real(range.least, range.most); }

    void emit() {
        const float angle = pick(recipe.angle) * kRadiansPerDegree;
        particles.push_back(
            {{pick({-recipe.spread.x, recipe.spread.x}), pick({-recipe.spread.y, recipe.spread.y})},
             Vec2{std::cos(angle), std::sin(angle)} * pick(recipe.speed),
             pick(recipe.size),
             pick(recipe.spin),
             pick(recipe.life)});
    }

    // Catches up with the share of the run that has passed. For 30 particles over 2 seconds, 0.5
    // seconds give a share of 0.25 and a bound of 7.5, so 8 are out by then. In an endless run the
    // share is the elapsed seconds, which makes the count a rate.
    void emitWhatIsDue(float seconds) {
        elapsed += seconds;
        const bool endless = recipe.duration < 0;
        emitting = endless || elapsed < recipe.duration;
        // Once time is up the share is 1, so the last step throws the remainder. A duration of 0
        // gets there in its first step and is never divided by.
        const double share = endless ? elapsed : emitting ? elapsed / recipe.duration : 1;
        for (; emitted < share * std::min(recipe.count, kMostParticles); ++emitted) {
            emit();
        }
    }

    void step(float seconds) {
        if (emitting) {
            emitWhatIsDue(seconds);
        }
        // A drag of 0.5 over 0.1 seconds keeps 0.95 of the speed; the floor of 0 stops a long step
        // from reversing the motion.
        const float speedKept = std::max(0.0f, 1 - recipe.drag * seconds);
        for (Particle& particle : particles) {
            particle.velocity = particle.velocity * speedKept + recipe.gravity * seconds;
            particle.position += particle.velocity * seconds;
            particle.age += seconds;
        }
        // Survivors are younger than their life, so `draw` never divides by a life of 0.
        std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    }

    ParticleRecipe recipe;
    SpriteFrame frame;
    // Its own generator, so that decoration never changes the game's draws.
    Random chance{0};
    std::vector<Particle> particles;
    bool emitting = true;
    double elapsed = 0;
    // Counts births in this run, not living particles, so a death brings no replacement.
    double emitted = 0;
};

Particles::Particles(ParticleRecipe recipe) : m_emitter(std::make_unique<Emitter>(std::move(recipe))) {
    if (!m_emitter->recipe.sheet.empty()) {
        textures().addSheet(m_emitter->recipe.sheet);
    }
    if (!m_emitter->recipe.picture.empty()) {
        m_emitter->frame = textures().picture(m_emitter->recipe.picture);
    }
}

Particles::Particles(std::string_view file)
    : Particles(ParticleRecipe::load(file).value_or(barrenRecipe())) {}

// Defined here because deleting the `Emitter` needs its full type.
Particles::~Particles() = default;

void Particles::restart() {
    m_emitter->particles.clear();
    m_emitter->elapsed = 0;
    m_emitter->emitted = 0;
    m_emitter->emitting = true;
}

void Particles::stop() {
    m_emitter->emitting = false;
}

bool Particles::emitting() const {
    return m_emitter->emitting;
}

int Particles::particleCount() const {
    return static_cast<int>(m_emitter->particles.size());
}

// Entering again seeds anew but keeps the particles and elapsed time, so a paused run goes on.
void Particles::onEnter() {
    // Emitters that enter together must not throw in unison.
    m_emitter->chance.seed(
        static_cast<std::uint32_t>(director().stepCount() + std::hash<std::string>()(name())));
    m_stepping = scheduler().everyFrame([this](float seconds) { m_emitter->step(seconds); });
}

void Particles::onExit() {
    m_stepping.cancel();
}

void Particles::draw(Renderer& renderer, const DrawState& state) {
    const ParticleRecipe& recipe = m_emitter->recipe;
    const SpriteFrame& frame = m_emitter->frame;
    // The size is a width, so a 32 by 16 frame at size 10 is drawn 5 high.
    const float aspect = frame.rect.empty() ? 1 : frame.rect.height / frame.rect.width;
    for (const Particle& particle : m_emitter->particles) {
        const float progress = particle.age / particle.life;
        // Positive spin turns clockwise: after 90 degrees `across` points straight down.
        const float turn = particle.spin * particle.age * kRadiansPerDegree;
        const Vec2 across =
            Vec2{std::cos(turn), -std::sin(turn)} * particle.size * mix(1, recipe.endScale, progress);
        const Transform placed{across, Vec2{-across.y, across.x} * aspect, particle.position};
        renderer.drawFrame(
            {state.transform * placed, state.color * mix(recipe.color, recipe.endColor, progress)}, frame,
            {-0.5f, -0.5f, 1, 1}, recipe.additive ? kAdditive : Blend{});
    }
}

} // namespace engine

/*
 * Turns the JSON of a timeline into a `TimelineSpec`: keys by target and property, events, and
 * named ranges of frames. Plain tracks and the style sheet's motions end in the same list of
 * tracks, because a motion is flattened while it is read, with its target path and first frame
 * handed down in a `Placement`. Items of the wrong form are reported, and reading goes on. The
 * last frame grows as keys, events and ranges come in, so an explicit length has to be applied
 * after them.
 */
#include "engine/layout/TimelineReader.h"

namespace engine {
namespace {

using Kind = Json::Kind;

// Ends the recursion of motions that contain each other. A motion that a timeline uses has depth 1
// and each one within it adds 1, so in a chain of five the fifth is refused.
constexpr int kDeepestMotion = 4;

constexpr Named<Property> kProperties[] = {
    {"at", Property::At},           {"move", Property::Move},       {"scale", Property::Scale},
    {"zoom", Property::Zoom},       {"opacity", Property::Opacity}, {"fade", Property::Fade},
    {"color", Property::Color},     {"size", Property::Size},       {"rotation", Property::Rotation},
    {"percent", Property::Percent}, {"visible", Property::Visible}, {"image", Property::Image},
};

/// Where tracks are put: on which node, and from which frame.
struct Placement {
    std::string target{};
    int start = 0;
    int depth = 0;

    // A name of "." keeps the target, and any other is appended: "panel" and "icon" give
    // "panel/icon", or just "icon" at the root, whose path is empty. Delays add up through the
    // nesting, so 10 within 20 starts at frame 30.
    Placement inner(const std::string& name, int delay) const {
        const std::string path = name == "." ? target : (target.empty() ? name : target + '/' + name);
        return {path, start + delay, depth + 1};
    }
};

void readValue(Keyframe& key, Property property, const Json& value, const ValueReader& read) {
    const auto both = [](float number) { return Vec2{number, number}; };
    switch (property) {
    case Property::At:
    case Property::Size:
        key.value = read.lengths(value);
        break;
    case Property::Move:
    case Property::Scale:
    case Property::Zoom:
        key.value.units = read.pair(value);
        break;
    case Property::Opacity:
    case Property::Fade:
        key.value.units = both(read.fraction(value));
        break;
    case Property::Rotation:
    case Property::Percent:
        key.value.units = both(read.number(value));
        break;
    case Property::Color:
        key.color = read.color(value);
        break;
    case Property::Visible:
        key.value.units = both(read.flag(value) ? 1 : 0);
        // A flag has no halfway, so the key steps, whatever easing it names.
        key.ease.reset();
        break;
    case Property::Image:
        key.picture = read.text(value);
        break;
    }
}

std::optional<Keyframe> readKey(const Json& source, Property property, const ValueReader& read) {
    const std::vector<Json>& items = source.items;
    if (items.size() < 2 || items.size() > 3 || items[0].number < 0) {
        read.report("expected keys such as [frame, value] or [frame, value, easing]");
        return std::nullopt;
    }
    const std::string easing = items.size() > 2 ? read.text(items[2]) : "linear";
    Keyframe key{.frame = read.whole(items[0]), .ease = easeNamed(easing)};
    // An empty easing means a step. An unknown name is reported, and leaves the key stepping as
    // well.
    if (!key.ease && easing != "step") {
        read.unknown("easing", easing);
    }
    // Has to follow the easing, which a `Visible` key clears.
    readValue(key, property, items[1], read);
    return key;
}

/// Gathers the tracks of one timeline.
class TrackReader {
public:
    explicit TrackReader(TimelineSpec& timeline) : m_timeline(timeline) {}

    void readTracks(const Json& tracks, const Placement& placement, const ValueReader& read) {
        read.expect(tracks, Kind::Object);
        for (const auto& [name, keys] : tracks.members) {
            const auto* const property = read.choose("property", name, kProperties);
            if (property && read.within(name).expect(keys, Kind::List)) {
                readKeys(keys, property->value, placement, read.within(name));
            }
        }
    }

    // Each use is [motion, target or list of targets, first frame, stagger], the last two being 0
    // when left out. With a first frame of 10 and a stagger of 5, three targets start at 10, 15
    // and 20, counted from the placement's own start.
    void readMotions(const Json& uses, const Placement& placement, const ValueReader& read) {
        read.expect(uses, Kind::List);
        for (const Json& use : uses.items) {
            const std::vector<Json>& items = use.items;
            if (items.size() < 2 || items.size() > 4) {
                read.report("expected motions such as [motion, target, first frame]");
                continue;
            }
            int start = items.size() > 2 ? read.whole(items[2]) : 0;
            const int stagger = items.size() > 3 ? read.whole(items[3]) : 0;
            for (const Json& target : items[1].is(Kind::List) ? items[1].items : std::vector{items[1]}) {
                readMotion(read.text(items[0]), placement.inner(read.text(target), start), read);
                start += stagger;
            }
        }
    }

    // A motion that is a list goes back through `readMotions`, where `inner` adds to the depth;
    // any other is read as an object of tracks. The depth is checked before going down, which is
    // what stops a circular motion.
    void readMotion(const std::string& name, const Placement& placement, const ValueReader& read) {
        const Json& motion = read.styleSheet()["motions"][name];
        if (motion.is(Kind::Null)) {
            read.unknown("motion", name);
        } else if (placement.depth > kDeepestMotion) {
            read.report("a motion contains itself");
        } else if (motion.is(Kind::List)) {
            readMotions(motion, placement, read.within(name));
        } else {
            readTracks(motion, placement, read.within(name));
        }
    }

private:
    void readKeys(const Json& keys, Property property, const Placement& placement, const ValueReader& read) {
        for (const Json& source : keys.items) {
            if (auto key = readKey(source, property, read)) {
                // Keys count from the start of their motion: 0 and 12 become 30 and 42 in one that
                // starts at 30.
                key->frame += placement.start;
                if (&source == &keys.items.front()) {
                    // The property rests between an earlier motion and this one.
                    key->ease.reset();
                }
                m_timeline.lastFrame = std::max(m_timeline.lastFrame, key->frame);
                std::vector<Keyframe>& all = track(placement.target, property).keys;
                // Keeps the keys sorted by frame, in whatever order motions arrive. A key on a
                // frame that is taken goes after those already there.
                all.insert(std::ranges::upper_bound(all, key->frame, {}, &Keyframe::frame), std::move(*key));
            }
        }
    }

    // Finds the track by target and property or adds an empty one, so motions on the same property
    // of a node share a track. Adding may move the tracks, so use the reference before the next
    // call.
    Track& track(const std::string& target, Property property) {
        const auto found = std::ranges::find_if(m_timeline.tracks, [&](const Track& known) {
            return known.target == target && known.property == property;
        });
        return found != m_timeline.tracks.end() ? *found
                                                : m_timeline.tracks.emplace_back(Track{target, property, {}});
    }

    TimelineSpec& m_timeline;
};

void readEvents(const Json& events, TimelineSpec& timeline, const ValueReader& read) {
    read.expect(events, Kind::List);
    for (const Json& event : events.items) {
        if (event.items.size() == 2) {
            // Several events may share a frame. The frame is taken from the new entry, so that a
            // bad one is read and reported just once.
            const int frame =
                timeline.events.emplace(read.whole(event.items[0]), read.text(event.items[1]))->first;
            timeline.lastFrame = std::max(timeline.lastFrame, frame);
        } else {
            read.report("expected events such as [frame, name]");
        }
    }
}

void readAnimations(const Json& animations, TimelineSpec& timeline, const ValueReader& read) {
    read.expect(animations, Kind::Object);
    for (const auto& [name, ends] : animations.members) {
        const FrameRange range = timeline.animations[name] = read.within(name).range(ends);
        timeline.lastFrame = std::max(timeline.lastFrame, range.last);
    }
}

} // namespace

std::shared_ptr<const TimelineSpec> readTimeline(const Json& timeline, const ValueReader& values) {
    const auto spec = std::make_shared<TimelineSpec>();
    spec->file = values.file();
    TrackReader tracks(*spec);
    for (const auto& [key, value] : timeline.members) {
        if (key == "tracks") {
            values.within(key).expect(value, Kind::Object);
            for (const auto& [target, properties] : value.members) {
                tracks.readTracks(properties, Placement{}.inner(target, 0), values.within(target));
            }
        } else if (key == "motions") {
            tracks.readMotions(value, {}, values.within(key));
        } else if (key == "events") {
            readEvents(value, *spec, values.within(key));
        } else if (key == "animations") {
            readAnimations(value, *spec, values.within(key));
        } else if (key != "length") {
            values.unknown("key", key);
        }
    }
    // Comes last because it replaces the frame gathered above, even by a smaller one: keys up to
    // 60 and a length of 40 give 40. A negative length gives 0.
    if (timeline.has("length")) {
        spec->lastFrame = std::max(values.within("length").whole(timeline["length"]), 0);
    }
    return spec;
}

std::shared_ptr<const TimelineSpec> readMotion(const Json& name, const ValueReader& values) {
    const auto spec = std::make_shared<TimelineSpec>();
    spec->file = values.file();
    TrackReader(*spec).readMotion(values.text(name), {}, values);
    return spec;
}

} // namespace engine

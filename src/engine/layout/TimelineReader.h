#pragma once

#include "engine/layout/ValueReader.h"

namespace engine {

/// Reads a layout's "timeline", with its motions turned into tracks. Null gives an empty timeline.
std::shared_ptr<const TimelineSpec> readTimeline(const Json& timeline, const ValueReader& values);

/// A timeline that is just the named motion, on its root.
std::shared_ptr<const TimelineSpec> readMotion(const Json& name, const ValueReader& values);

} // namespace engine

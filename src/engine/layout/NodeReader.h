#pragma once

#include "engine/layout/ValueReader.h"

namespace engine {

/// The kind that a node's "type" names, or else that its keys give away.
NodeKind kindOf(const Json& node, const ValueReader& values);

/// Reads a tree that `LayoutExpander` has spelt out. Keys that mean nothing to a node are reported.
NodeSpec readNode(const Json& node, const ValueReader& values);

} // namespace engine

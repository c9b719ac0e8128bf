#pragma once

#include "engine/layout/LayoutSpec.h"

namespace engine {

/// Makes the one node that `spec` describes, of any kind but a layout, for a parent of the size `space`.
Ref<Node> makeNode(const NodeSpec& spec, Size space);

/// Gives a node the name, look, size and place that every kind has.
void dress(Node& node, const NodeSpec& spec, Size space);

/// Sets those of a node's lengths again that depend on its parent's size.
void refit(Node& node, const NodeSpec& spec, Size space);

/// Sets the box of a label, and the size of any other node.
void resize(Node& node, Size size);

} // namespace engine

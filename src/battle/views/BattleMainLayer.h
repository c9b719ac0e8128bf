#pragma once

#include "engine/scene/Node.h"

namespace melorune {

/// The battle scene.
class BattleMainLayer : public engine::Node {
public:
    static engine::Ref<engine::Node> create();
};

} // namespace melorune

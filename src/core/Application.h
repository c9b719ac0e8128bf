#pragma once

#include "engine/scene/Application.h"

namespace melorune {

/// The game as the engine sees it: what happens at launch, in the background and at the end.
class GameApplication : public engine::Application {
public:
    bool onLaunched() override;
    void onEnteredBackground() override;
    void onWillEnterForeground() override;

    /// Closes the screens, joins every thread and deletes the singletons. The game can be launched again.
    void onWillTerminate() override;
};

} // namespace melorune

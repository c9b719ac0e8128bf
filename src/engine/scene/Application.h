#pragma once

namespace engine {

/// What the program hears of its own life.
class Application {
public:
    virtual ~Application() = default;

    /// False gives up the start.
    virtual bool onLaunched() = 0;
    virtual void onEnteredBackground() = 0;
    virtual void onWillEnterForeground() = 0;
    virtual void onWillTerminate() {}
};

} // namespace engine

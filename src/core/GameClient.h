#pragma once

#include "core/CSingleton.h"
#include "engine/scene/Subscription.h"

#include <atomic>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

namespace melorune {

class CGameNet;
class CLogic;

/// The application core: it starts the game, ticks it every frame, and puts it to sleep and wakes it.
class GameClient : public CSingleton<GameClient> {
public:
    GameClient();
    ~GameClient() override;

    /// Sets up the scene, the tables and the network, and shows the logo.
    void StartGame();

    /// Takes down the scene, and with it the logo's loader thread.
    void EndGame();

    /// Makes the game flow and starts ticking it, once the data is loaded.
    void startLogic();
    bool hasStarted() const { return m_started; }

    void initManager();
    void endManager();
    void restateManager();

    void SleepGame();
    void AwakeGame();

    /// Null until the logo has gone.
    CLogic* logic() const { return m_logic.get(); }
    /// Null until `StartGame`.
    CGameNet* net() const { return m_net.get(); }

    static std::int64_t GetGameSecond();
    static std::int64_t GetGameMillisecond();
    static std::tm GetGameTime();
    static std::tm GetGameTime(std::int64_t unixSeconds);

    /// Today's local date as a key, such as "2016.3.5".
    static std::string GetSystemTime();

    /// Whether the device has at most 1 GiB of memory, or does not say.
    static bool isLowEndDevice();

private:
    static void initEngine();
    static void initDB();
    void initNet();
    static void initLogic();
    void update(float dt);

    std::int64_t m_sleepMillisecond = 0;
    std::atomic<bool> m_started = false; ///< The Java side asks from any thread.
    std::unique_ptr<CLogic> m_logic;
    std::unique_ptr<CGameNet> m_net;
    engine::Subscription m_tick;
};

} // namespace melorune

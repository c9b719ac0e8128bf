#pragma once

#include "engine/scene/Node.h"

#include <thread>

namespace melorune {

/// The maker's logo. While it fades in a thread loads the tables, the texts and the first layouts; then it
/// starts the game.
class Sonvara : public engine::Node {
public:
    Sonvara();

protected:
    void onExit() override;

private:
    void RunSonvara(std::string_view picture);
    static void _initData(const std::stop_token& stop);
    void onFinishCallBack();

    std::jthread m_loader;
};

} // namespace melorune

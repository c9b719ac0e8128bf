#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace melorune {

/// What a phone would show in front of the game: toasts, message boxes and videos. Main thread only.
class Notices {
public:
    using Callback = std::function<void()>;

    explicit Notices(engine::Node& overlay) : m_overlay(overlay) {}

    /// Shows a line for as long as it takes to read, in place of the one before. It takes no input.
    void toast(const std::string& text);

    /// Keeps all input from the game until its button, Enter or the back key closes it.
    void showMessage(const std::string& title, const std::string& text, Callback onClosed = {});

    /// Keeps all input from the game for a moment, in place of a video.
    void showVideo(const std::string& text, Callback onOver);

private:
    /// Null when the layout cannot be had.
    engine::Node* openDialog(std::string_view file, const std::string& text);

    engine::Node& m_overlay;
    engine::WeakRef<engine::Node> m_toast;
};

} // namespace melorune

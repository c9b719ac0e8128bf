#pragma once

#include <string>
#include <vector>

namespace melorune {

/// Names a fixed list of the labels and buttons of one layout, each with its text key.
enum class TextBinding {
    TabBar,
    SignInCard,
    SettingsRows,
    ExitGame,
    HallCards,
    LockedSongCard,
    Pause,
    FeedbackCard,
    EndlessRush,
    BonusTime,
    Opening,
    FailToPay,
    NeedRate,
    HallRecommendation,
};

struct BoundText {
    enum class Widget { Label, Button };

    Widget widget = Widget::Label;
    std::string name;
    std::string key;
};

std::vector<BoundText> boundTexts(TextBinding binding);

} // namespace melorune

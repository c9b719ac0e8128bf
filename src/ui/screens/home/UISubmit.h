#pragma once

#include "ui/UIBase.h"

namespace melorune {

/// The opening of the very first start: a short film while the notes load, and a button into the first song.
class UISubmit : public UIBase {
public:
    bool init() override;
    void onKeyReleased(engine::Key key) override;

private:
    void loadBgAni();
    /// The titles are drawn a fifth larger than the layout has them, except in Spanish.
    void growTitles();
    void onMovieEvent(const std::string& event);
    void updata();
    void startFirstSong();

    engine::Ref<engine::Layout> m_background;
    bool m_movieFinished = false;
};

} // namespace melorune

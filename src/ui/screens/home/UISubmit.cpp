/*
 * Plays the opening film while the notes load, then leads into the first level. Events in the
 * film's timeline start the music and the moving background, while a check on every frame shows
 * the loading progress until the play button's area can appear. Tapping the button ends film and
 * music, plays one more animation, and then leaves the scene for the level.
 */
#include "ui/screens/home/UISubmit.h"

#include "battle/CAnimationManager.h"
#include "core/CLogic.h"
#include "core/GameClient.h"
#include "core/GameEngine.h"
#include "data/player/CUserData.h"
#include "engine/audio/AudioPlayer.h"
#include "sound/CMusicManager.h"
#include "sound/notation/Notes.h"
#include "ui/text/LanguageManage.h"

#include <array>

namespace melorune {
namespace {

constexpr int kBackgroundAnimation = 1024002;
constexpr engine::Size kBackgroundSize{270, 480};
constexpr int kBackgroundFrames = 120;

constexpr const char* kMovieMusic = "res/Audio/Movie.mp3";
constexpr float kMovieMusicSeconds = 42;
constexpr std::string_view kMusicTimer = "music";
constexpr std::string_view kLoadingTimer = "loading";

constexpr int kFirstLevel = 1;

constexpr float kTitleGrowth = 1.2f;
constexpr std::array kTitles{"title", "title_shadow"};

} // namespace

bool UISubmit::init() {
    if (!loadRoot("Layer_littlestar_movie.csb")) {
        return false;
    }
    engine::audio().preloadBackgroundMusic(kMovieMusic);
    loadBgAni();
    growTitles();
    translate(TextBinding::Opening);
    node("captions").setVisible(!LanguageManage::getInstance().isEnglish());
    button("button_play").onClick([this] { startFirstSong(); });

    // Registered before the film starts, so that an event at its very beginning is not missed.
    timeline().onEvent([this](const std::string& event) { onMovieEvent(event); });
    timeline().play([this] { m_movieFinished = true; });
    // Registered before the direct call below: if all notes are loaded already, that call cancels
    // this timer, which would otherwise be added afterwards and keep running.
    everyFrame([this](float) { updata(); }, kLoadingTimer);
    updata();
    return true;
}

// Without the animation or its layout `m_background` stays null, and the film runs without it.
void UISubmit::loadBgAni() {
    const auto* const animation = CAnimationManager::instance().GetAnimation(kBackgroundAnimation);
    m_background = animation ? engine::loadLayout(animation->layout) : nullptr;
    if (m_background) {
        m_background->setAnchor(engine::kCenter);
        // The larger ratio makes the picture cover the whole screen: at 540 by 1200 the ratios are
        // 2 and 2.5, so 2.5 is used and the sides overhang.
        m_background->setPosition(root().size().center());
        m_background->setScale(
            std::max(root().width() / kBackgroundSize.width, root().height() / kBackgroundSize.height));
        addChild(m_background, -1);
    }
}

void UISubmit::growTitles() {
    if (LanguageManage::getInstance().getuserlanguagetype() == eLanguage::Spanish) {
        return;
    }
    for (const char* const name : kTitles) {
        if (auto* const title = find<engine::Label>(name)) {
            title->setFontSize(title->fontSize() * kTitleGrowth);
        }
    }
}

void UISubmit::onMovieEvent(const std::string& event) {
    if (event == "PlayMusic") {
        engine::audio().playBackgroundMusic(kMovieMusic, false);
        // The looping piece follows the film's music by a named timer, so that `startFirstSong`
        // can call it off.
        after(
            kMovieMusicSeconds,
            [] { engine::audio().playBackgroundMusic("res/Audio/Movie_cycle.mp3", true); }, kMusicTimer);
    } else if (event == "PlayAniBg" && m_background && !GameClient::isLowEndDevice()) {
        m_background->timeline().loop(1, kBackgroundFrames);
    }
}

void UISubmit::updata() {
    const int loaded = CMusicManager::instance().preloadedCount();
    const bool ready = loaded >= kNoteCount;
    // Multiplied before dividing, as integer division would otherwise give 0 until the end. The
    // result is rounded down.
    label("loading_number").setText(std::to_string(loaded * 100 / kNoteCount) + "%");
    node("loading").setVisible(!ready);
    node("ready").setVisible(ready);
    if (ready) {
        cancelTimer(kLoadingTimer);
    }
}

void UISubmit::startFirstSong() {
    // A second tap would start the closing animation, and with it the level, again.
    button("button_play").setTouchEnabled(false);
    // Left running, this timer would start the looping music after the stop below.
    cancelTimer(kMusicTimer);
    timeline().stop();
    engine::audio().stopBackgroundMusic();

    // Only a device that is not slow ever set the background moving.
    if (m_background && !GameClient::isLowEndDevice()) {
        m_background->removeFromParent();
        m_background = nullptr;
    }
    node("movie").setVisible(false);
    node("clickLayer").setVisible(true);
    // The callback captures nothing of this screen, whose scene it pops first.
    timelineOf("clickLayer").play([] {
        GameEngine::instance().PopScene();
        logic().TouchLevel(kFirstLevel);
        CLogic::playSilence();
    });
}

// The flag is written on every press of Back, but the screen is left only once the film has run to
// its end.
void UISubmit::onKeyReleased(engine::Key key) {
    if (key == engine::Key::Back) {
        CUserData::instance().SetFirstGamed(false);
        if (m_movieFinished) {
            goBack();
        }
    }
}

} // namespace melorune

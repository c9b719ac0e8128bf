#pragma once

#include "analytics/records/CBattleArchive.h"
#include "services/plugins/Diamond_SouceFrom.h"
#include "ui/RewardVideo.h"
#include "ui/screens/play/ResultSheet.h"
#include "ui/screens/play/ResultTopBar.h"

namespace melorune {

/// What the result pages of a song and of a hall challenge share: the top bar, the offer of a video or a
/// gift, sharing, and the dialogs that follow. A page is left only by a change of the game state.
class ResultPage : public ResultSheet {
public:
    /// The page that is open, or null.
    static ResultPage* current();

    void popFromUIStack(bool& allow, bool fromBackKey) override;

    /// The picture that was taken of this result for sharing; empty until there is one.
    const std::string& sharedPicture() const { return m_sharedPicture; }
    void setSharedPicture(std::string path) { m_sharedPicture = std::move(path); }

    /// Offers a picture of the result to the share chooser.
    void _onCaptureScreen(bool captured, const std::string& path);

protected:
    /// How the two pages differ in what they share.
    struct Kind {
        bool hall;
        eUI tab;
        int livesPerRun;
        float restartDelay;
        AdScene videoScene;
        Diamond_SouceFrom giftSource;
        PlayAction giftShown;
        PlayAction giftTapped;
        PlayAction interstitial;
        int giftAfterVideoFrame; ///< Where the gift's animation begins when it takes the used-up video's
                                 ///< place.
    };

    explicit ResultPage(const Kind& kind);

    bool openPage(std::string_view file);
    void onExit() override;

    /// Gives each button the action, which runs only while nothing is being waited for.
    void bindButtons(std::initializer_list<std::string_view> names, const std::function<void()>& action);
    bool buttonsEnabled() const { return m_waits == 0; }
    /// Turns the buttons off, and on again just before `action` runs.
    void waitFor(float seconds, std::function<void()> action);
    /// Shows that group, and the one `alongside` where there is one, hides the others and lets the first
    /// enter.
    void showButtonGroup(std::string_view name, std::string_view alongside = {});
    /// Hides a group that is shown and puts in its place one that holds all of its buttons, which then plays
    /// the timeline of the file `arrival` over it: the buttons of both groups stay, and those it adds arrive.
    void replaceButtonGroup(std::string_view shown, std::string_view replacement, std::string_view arrival);
    /// Whether one of those buttons shows in a group that shows.
    bool offersAnyOf(std::initializer_list<std::string_view> buttons);

    /// Shows the lives being spent, then leaves the board and calls `start`.
    void playAgain(std::function<void()> start);
    /// Shows the lives being spent, then calls `then` with the balance as it was.
    void spendLivesThen(std::function<void()> then);
    void _onBackBtnClicked() const;
    virtual void reportBackKey(bool fromBackKey) const = 0;

    /// Leaves the result where the share picture and the Java side look for it.
    void noteShareFields();
    /// Where a share earns no gift, takes the gift marks of that name off every share button and gives the
    /// buttons the plain share icon.
    void showShareFaces(std::initializer_list<std::string_view> giftMarks);
    /// False, after a toast, without a network.
    static bool canShare();
    void openSharePicture();

    /// Offers a video, or else the first-purchase gift.
    void playAdAnimation(bool videoAllowed, bool giftAllowed);

    void levelUp(float delay);
    void showRatePage(float delay);
    void showAdPage(float delay);
    bool wantsRating() const { return m_rateChance && result().runGrade >= kStarGrades; }
    bool hasAdChance() const { return m_adChance; }

    RewardVideo m_video;

private:
    void showOffer(std::string_view file, std::function<void()> onTap, int firstFrame = 0);
    void offerGift(int firstFrame = 0);
    void _onVideoOver(bool watched);
    void _refreshOnVideoOver();

    Kind m_kind;
    engine::Ref<ResultTopBar> m_topBar;
    engine::Ref<engine::Layout> m_offer;
    bool m_offersVideo = false;
    int m_waits = 0;
    bool m_rateChance = false;
    bool m_adChance = false;
    std::string m_sharedPicture;
};

} // namespace melorune

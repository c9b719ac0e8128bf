#pragma once

#include "ui/eUI.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace melorune {

class CBattleSettlement;
class CPlayerManger;
struct CLevelRecord;

/// The game flow: where screens ask to go home, play or pause, and where those moves are paid for.
class CLogic {
public:
    /// What a run costs.
    static constexpr int kSongLives = 1;
    static constexpr int kHallLives = 2;

    CLogic();
    ~CLogic();

    void UpdateLogic(float dt);
    void AwakeLogic();

    void TouchStartup();
    void TouchHome(eUI tab);
    /// Starts a song for one life, or opens the life store.
    void TouchLevel(int level);
    /// Starts a hall challenge for two lives, or opens the life store.
    void TouchArena(int hall);
    void TouchPause(bool arena);

    CPlayerManger& player() const { return *m_player; }
    CBattleSettlement& settlement() const { return *m_settlement; }

    CLevelRecord* GetLevelRecord(int level) const;
    int GetCurLevel() const;
    /// Milliseconds since the last song was started.
    std::int64_t GetBattleTime() const;

    /// Loops silent music, which keeps the sound device awake so that the first note is not late.
    static void playSilence();
    /// Plays the next note of the button tune.
    void playBtnEffect();

    static std::string getRome(int number);
    /// The label of a level: its number, or a Roman numeral for a paid song.
    static std::string songId2Str(int id);

    /// Asks for feedback: at once when forced, else on every tenth call and at most once in five days.
    static void showFeedback(bool force);
    /// Whether the share panel may be offered now; asking uses up one of the day's offers.
    static bool showSharePanel();
    static void showEmailAward();
    static void showInviteFriends();

    /// Shares a screenshot, which is taken once and reused until `SocialShareInit`.
    void SocialShare(std::string title, std::string text);
    void SocialShareInit() { m_screenshotTaken = false; }

    /// Pays a new level's gold when the game ends before the level-up dialog could.
    void payPendingLevelGold();

    /// Set by the settlement when a run raised the player's level; cleared by the page that shows it.
    bool levelUpPending = false;

    // The area between the top bar and the tab bar, measured by the top bar for the tab pages.
    float pageAreaBottom = 0;
    float pageAreaTop = 0;
    float pageAreaHeight = 0;

    // The last result, left by the result pages for the share picture and the Java side.
    std::string shareSongName;
    std::string shareScoreText;
    int shareGrade = 0;
    float shareRankPercent = 0;
    std::string shareHallKind;

private:
    bool payForRun(int level, int lives);
    void _onSocialShare(bool captured, const std::string& path);

    std::unique_ptr<CPlayerManger> m_player;
    std::unique_ptr<CBattleSettlement> m_settlement;
    std::int64_t m_songStartMillisecond = 0;
    std::size_t m_nextButtonNote = 0;

    bool m_screenshotTaken = false;
    std::string m_screenshotFile;
    std::string m_shareTitle;
    std::string m_shareText;
};

/// The game flow, for code that runs after the logo has gone. Before that, ask `GameClient::logic`.
CLogic& logic();

} // namespace melorune

/*
 * Fills several result pages from the shared `result()`: a failed run, a scored run with praise
 * and stars, and a run measured by speed. The pages compare the run with the earlier best to
 * decide what to show as the best value and whether its icon appears. Leaving by the next button
 * or by a pop takes one common way home.
 */
#include "ui/screens/play/OlderResultPages.h"

#include "analytics/records/CBattleArchive.h"
#include "core/CLogic.h"
#include "core/GameEngine.h"
#include "engine/io/Text.h"
#include "services/plugins/CWorldRankPlugin.h"
#include "ui/text/LanguageManage.h"
#include "ui/text/Wording.h"

namespace melorune {

bool UIFailure::init() {
    if (!openLayout("nomal_fail.csb")) {
        return false;
    }
    // Leaves the finished scene first, then starts the same level again.
    button("fail_again").onClick([this] {
        GameEngine::instance().PopScene();
        logic().TouchLevel(result().levelId);
    });
    button("back").onClick([] { logic().TouchHome(eUI::MusicTab); });
    return true;
}

void UIFailure::showResult() {
    showText("stage", result().songName);
    showNumber("score", result().runScore);
    // The larger value is shown, so a new record counts at once: a run of 120 against a best of
    // 100 shows 120. An equal score also earns the icon.
    showNumber("Text_2", std::max(result().runScore, result().bestScore));
    if (result().runScore >= result().bestScore) {
        showBestIcon(0);
    }
}

bool PlainResultPage::openPage(std::string_view file) {
    if (!openLayout(file)) {
        return false;
    }
    button("next").onClick([this] { _onBackBtnClicked(); });
    return true;
}

// Refuses the ordinary pop and goes home instead, so this way out is reported like the button.
void PlainResultPage::popFromUIStack(bool& allow, bool /*fromBackKey*/) {
    allow = false;
    _onBackBtnClicked();
}

void PlainResultPage::_onBackBtnClicked() const {
    reportPlay(PlayAction::Back);
    logic().TouchHome(m_tab);
}

void UIResultLevelUp::showResult() {
    const LanguageManage& texts = LanguageManage::getInstance();
    label("Text_songname")
        .setText(texts.format("music_title", result().levelId, texts.getlanguageData(result().songName)));
    showNumber("score", result().runScore);
    showNumber("Text_bestnum", std::max(result().runScore, result().bestScore));
    // Without new praise the text stays as the layout has it.
    if (const char* const words = praise()) {
        showText("Text_good", words);
    }
    showGrade();
    if (result().runScore >= result().bestScore) {
        // For a grade up to `kStarGrades` the icon waits for `bestIconDelay()`; for a higher one
        // it comes at once.
        showBestIcon(result().runGrade <= kStarGrades ? bestIconDelay() : 0);
    }
}

const char* UIResultLevelUp::praise() const {
    if (result().runGrade == 0) {
        return "Unfinished Melody";
    }
    // By the stars that this run reached for the first time, the highest first.
    struct Praise {
        std::size_t grade;
        const char* text;
    };
    static constexpr std::array kPraises{Praise{3, "Amazing!"}, Praise{2, "Better than Better!"},
                                         Praise{1, "Not bad"}};
    const auto& reached = result().newlyReached;
    // The first match wins, so the order of the table matters: a run that newly reaches grades 1
    // and 2 gets "Better than Better!". Reaching nothing new gives null, which the caller has to
    // check.
    const auto* const found =
        std::ranges::find_if(kPraises, [&](const Praise& praise) { return reached[praise.grade]; });
    return found == kPraises.end() ? nullptr : found->text;
}

void UIResultLevelUpHall::showResult() {
    label("score").setText(speedText(result().runSpeed));
    label("Text_6").setText(speedText(std::max(result().runSpeed, result().bestSpeed)));
    label("Text_4").setText(engine::format(
        "%d%%", plugin<CWorldRankPlugin>().getRankPercent(result().levelId, result().runSpeed)));
    // Here only a faster run earns the icon; equalling the best speed does not.
    if (result().runSpeed > result().bestSpeed) {
        showBestIcon(0);
    }
}

} // namespace melorune

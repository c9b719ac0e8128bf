/*
 * Keeps the widget names and text keys of each binding in one compact string and unpacks them on
 * request into a flat list, one entry per widget, which LanguageManage goes through to set the
 * texts.
 */
#include "ui/text/TextBinding.h"

#include "engine/io/Text.h"

#include <array>
#include <string_view>

namespace melorune {
namespace {

// In the order of `TextBinding`. Labels stand before a "|" and buttons after it; ";" parts the groups. The
// names of a group, parted by ":", all get the text whose key is the first of them.
// clang-format off
constexpr auto kBindings = std::to_array<std::string_view>({
    "text_home:text_home_0;text_music:text_music_0;text_hall:text_hall_0;text_setting:text_settingwhite",
    "Text_content;Text_recieve",
    "text_sound_Setting;Text_invitefriends_Setting;text_feedback_Setting;text_language_Setting;taxt_rate;text_facebook_Setting;text_melorune_Setting;english",
    "Text_title_exit;Text_wanttoquit|Button_quit;Button_playon",
    "Text_home_howfast;Text_you_testinthehall;Text_world;Text_you;Text_level;Text_levelrequired;Text_world_tile:Text_you_tile;Text_challenge;Text_you_unlocked;Text_home_congratulations;Text_you_waiting;Text_comingsoon",
    "Text_songname_unlock;Text_composer_locked",
    "paused|btn_quit;btn_resume",
    "Text_feedback;Text_opinion",
    "Text_endless_rush:Text_endless_rush_shadow:Text_endless_rush_1:Text_endless_rush_2",
    "Text_bonus_time:Text_bonus_time_shadow",
    "title:title_shadow;Text_headphone;Text_play:Text_play_shadow;Text_music_name;text_computer;text_caption1;text_caption2;text_caption3;text_caption4;text_caption5",
    "Text_title_fail;Text_purchasefailed",
    "Text_title_enjoy;Text_rateusfive_withstar|Button_rate;Button_notreally",
    "Text_you_unlocked:title_shadow;Text_you_unlocked:title;Text_world;Text_popup1:Text_yourbest;Text_world_tile;|Text_challenge:Button_single_challenge;Text_challenge:Button_dubble_challenge_0;Text_popup2:Button_dubble_notreally;",
});
// clang-format on
static_assert(kBindings.size() == static_cast<std::size_t>(TextBinding::HallRecommendation) + 1);

// Unpacks one side of a binding. "title:title_shadow" gives two entries, "title" and
// "title_shadow", both with the key "title". The first name is thus a widget as well as the key,
// even where it serves mainly as the key, as in "Text_challenge:Button_single_challenge".
void appendGroups(std::vector<BoundText>& texts, std::string_view groups, BoundText::Widget widget) {
    for (const std::string& group : engine::split(groups, ';')) {
        const auto names = engine::split(group, ':');
        for (const std::string& name : names) {
            // A ";" at the end of a side can leave an empty group behind, which must not become an
            // entry without a name.
            if (!name.empty()) {
                texts.push_back({widget, name, names.front()});
            }
        }
    }
}

} // namespace

std::vector<BoundText> boundTexts(TextBinding binding) {
    // The value of the binding is the index into the table, so both have to keep the same order; a
    // value past the end makes `at` throw.
    const auto sides = engine::split(kBindings.at(static_cast<std::size_t>(binding)), '|');
    std::vector<BoundText> texts;
    appendGroups(texts, sides.front(), BoundText::Widget::Label);
    // An entry without a "|" has one part, which is both front and back. Without this check its
    // labels would be listed a second time as buttons.
    if (sides.size() == 2) {
        appendGroups(texts, sides.back(), BoundText::Widget::Button);
    }
    return texts;
}

} // namespace melorune

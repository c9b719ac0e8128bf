#include "data/CDataManager.h"
#include "data/levels/CLevelManager.h"
#include "data/player/CUserData.h"
#include "engine/render/Unicode.h"
#include "support/GameTest.h"
#include "ui/text/LanguageManage.h"

#include <regex>

namespace melorune {
namespace {

/// The letters of a text's printf conversions, in order.
std::string conversionsOf(const std::string& text) {
    static const std::regex kConversion("%%|%[-+0#]*[0-9]*(?:\\.[0-9]+)?([dfs])");
    std::string letters;
    for (std::sregex_iterator match(text.begin(), text.end(), kConversion), end; match != end; ++match) {
        letters += match->str(1);
    }
    return letters;
}

/// A text in lower case, as its language writes it: Turkish lowers "I" to "ı". Latin and Cyrillic letters are
/// enough for our languages; the others have no case.
std::u32string inLowerCase(std::string_view text, eLanguage language) {
    std::u32string letters = engine::unicode::decode(text);
    for (char32_t& letter : letters) {
        // Latin Extended-A pairs each capital with the small letter after it, from even code points in two
        // stretches and from odd ones in two others.
        const bool pairedEven = (letter >= U'Ā' && letter <= U'ķ') || (letter >= U'Ŋ' && letter <= U'ŷ');
        const bool pairedOdd = (letter >= U'Ĺ' && letter <= U'ň') || (letter >= U'Ź' && letter <= U'ž');
        if (letter == U'I' && language == eLanguage::Turkish) {
            letter = U'ı';
        } else if (letter == U'İ') {
            letter = U'i';
        } else if ((letter >= U'A' && letter <= U'Z') ||
                   (letter >= U'À' && letter <= U'Þ' && letter != U'×') ||
                   (letter >= U'А' && letter <= U'Я')) {
            letter += U'a' - U'A';
        } else if (letter >= U'Ѐ' && letter <= U'Џ') {
            letter += U'ѐ' - U'Ѐ';
        } else if ((pairedEven && letter % 2 == 0) || (pairedOdd && letter % 2 == 1)) {
            ++letter;
        }
    }
    return letters;
}

/// Where language.csv holds the key of a row.
constexpr std::size_t kKeyCell = 4;

class TextsTest : public GameTest {
protected:
    TextsTest() { config().window.reset(); }

    static LanguageManage& language() { return LanguageManage::getInstance(); }
};

TEST(FormatText, FillsOnlyAPatternThatMatchesItsArguments) {
    const std::vector<TextArgument> arguments{7, std::string("up")};
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"%d %s", "7 up"}, {"%03d%% %s", "007% up"}, {"%s %d", {}}, {"%d", {}}, {"%d %s %s", {}},
        {"%d %n", {}},     {"%d %s %", {}},          {"%*d", {}},
    };
    for (const auto& [pattern, expected] : cases) {
        EXPECT_EQ(formatText(pattern, arguments), expected) << pattern;
    }
}

TEST(FormatText, ALongTextIsCutBeforeACharacterNotInsideIt) {
    constexpr std::size_t kLongest = 10240;
    // "é" takes two bytes, "€" three; each case sets one of them across the limit.
    const std::pair<std::string, std::size_t> cases[] = {
        {std::string(kLongest - 1, 'a') + "é", kLongest - 1},
        {std::string(kLongest - 2, 'a') + "€", kLongest - 2},
        {std::string(kLongest - 1, 'a') + "€", kLongest - 1},
        {std::string(kLongest - 2, 'a') + "é", kLongest},
        {std::string(kLongest + 5, 'a'), kLongest},
    };
    for (const auto& [argument, expectedSize] : cases) {
        const std::vector<TextArgument> arguments{argument + "tail"};
        const auto text = formatText("%s", arguments);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->size(), expectedSize) << argument.size();
        EXPECT_EQ(*text, argument.substr(0, expectedSize));
    }
}

TEST_F(TextsTest, EveryKeyIsTranslatedWithTheSameConversions) {
    ASSERT_TRUE(start() && untilStarted());
    const CSVFile& table = *CDataManager::instance().GetData(eDataBase::Language);
    std::set<std::string> keys;
    for (const CSVFile::Cells& row : std::span(table.rows()).subspan(1)) {
        if (row.empty()) {
            continue;
        }
        const std::string& key = row.at(kKeyCell);
        EXPECT_TRUE(keys.insert(key).second) << key << " has two rows";
        const CLanguage* const texts = language().getLanguage(key);
        ASSERT_TRUE(texts) << key;
        for (const eLanguage offered : kOfferedLanguages) {
            const std::string& text = texts->get(offered);
            EXPECT_FALSE(text.empty()) << key << " lacks " << factsOf(offered).column;
            EXPECT_EQ(conversionsOf(text), conversionsOf(texts->get(eLanguage::English)))
                << key << " in " << factsOf(offered).column;
        }
    }
    EXPECT_TRUE(keys.contains("best_score"));
}

// A song's name is the key of its own row; another row that shows the name, as the opening does, must agree.
TEST_F(TextsTest, EveryRowThatNamesASongNamesItAsTheSongsOwnRowDoes) {
    ASSERT_TRUE(start() && untilStarted());
    std::set<std::string> songs;
    for (const auto& [id, level] : CLevelManager::instance().GetLevels()) {
        songs.insert(level.music.getMusicName());
    }
    int others = 0;
    for (const CSVFile::Cells& row :
         std::span(CDataManager::instance().GetData(eDataBase::Language)->rows())) {
        const CLanguage* const texts =
            row.size() > kKeyCell ? language().getLanguage(row[kKeyCell]) : nullptr;
        const std::string english = texts ? texts->get(eLanguage::English) : "";
        if (!songs.contains(english) || texts->getTID() == english) {
            continue;
        }
        ++others;
        const CLanguage* const song = language().getLanguage(english);
        ASSERT_TRUE(song) << english;
        for (const LanguageFacts& facts : kLanguages) {
            EXPECT_EQ(texts->get(facts.language), song->get(facts.language))
                << texts->getTID() << " in " << facts.column;
        }
    }
    EXPECT_GT(others, 0);
}

// Two rows that one screen shows side by side for the same thing must say it with one word, or a player sees
// two: the same word, or a sentence that holds the word in whatever case the sentence gives it.
TEST_F(TextsTest, RowsThatOneScreenShowsForTheSameThingAgreeInEveryLanguage) {
    enum class Shown { Alike, InASentence };
    struct SameMeaning {
        const char* screen;
        std::string_view word;
        std::string_view other;
        Shown how;
    };
    const SameMeaning cases[] = {
        {"the diamond store, its packs' price and its video pack", "host_price_free", "video_button1",
         Shown::Alike},
        {"the hall's free diamonds card, its sentence and its button", "video_button1",
         "text_revival_diamonds", Shown::InASentence},
    };
    ASSERT_TRUE(start() && untilStarted());
    for (const auto& [screen, wordKey, otherKey, how] : cases) {
        const CLanguage* const word = language().getLanguage(std::string(wordKey));
        const CLanguage* const other = language().getLanguage(std::string(otherKey));
        ASSERT_TRUE(word && other) << screen;
        for (const LanguageFacts& facts : kLanguages) {
            const std::string& said = word->get(facts.language);
            const std::string& text = other->get(facts.language);
            if (how == Shown::Alike) {
                EXPECT_EQ(said, text) << screen << " in " << facts.column;
            } else {
                const bool holdsTheWord =
                    inLowerCase(text, facts.language).find(inLowerCase(said, facts.language)) !=
                    std::u32string::npos;
                EXPECT_TRUE(holdsTheWord)
                    << screen << " in " << facts.column << ": \"" << text << "\" lacks \"" << said << "\"";
            }
        }
    }
}

TEST_F(TextsTest, TheDevicesLanguageIsUsedWhereWeOfferIt) {
    const std::pair<const char*, eLanguage> cases[] = {{"pt_BR", eLanguage::Portuguese},
                                                       {"pl_PL", eLanguage::English},
                                                       {"zh_TW", eLanguage::ChineseTraditional},
                                                       {"de_AT", eLanguage::German}};
    for (const auto& [locale, expected] : cases) {
        settings().locale = locale;
        ASSERT_TRUE(start() && untilStarted());
        EXPECT_EQ(language().getsettinglanguageType(), expected) << locale;
    }
}

TEST_F(TextsTest, ATranslationThatDoesNotFitItsArgumentsGivesWayToEnglish) {
    writeAsset("res/DB/language.csv", "FR,NL,TR,IT,TID,EN,DE\n"
                                      ",,,,font_size,1,wide\n"
                                      ",,,,score,Score %d,Punkte %s%n\n"
                                      ",,,,best,Best %d,Rekord %d\n");
    ASSERT_TRUE(start([] { CUserData::instance().setLanguageType(static_cast<int>(eLanguage::German)); }) &&
                untilStarted());
    EXPECT_EQ(language().format("score", 5), "Score 5");
    EXPECT_EQ(language().format("best", 5), "Rekord 5");
    EXPECT_FLOAT_EQ(language().getFontScale(), 0.8f);
    stop();
    logs().clear(); // The opening screen's texts are missing from this table.
}

} // namespace
} // namespace melorune

/*
 * Checks how text in several scripts is measured, shrunk, broken into lines and ordered. Some
 * tests build labels and look at their boxes, while others call linesOf, which asks the fonts for
 * a layout and joins its words into one string a line. Bad text and bad fonts must still give a
 * usable label, with the trouble counted in the logs.
 */
#include "engine/scene/Label.h"

#include "engine/render/Fonts.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using LabelTest = melorune::EngineTest;

constexpr std::string_view kSentences[] = {
    "Tap the black tiles and keep up with the music",
    "Geschwindigkeitsbegrenzungsüberschreitung",
    "Нажимайте на чёрные плитки в такт музыке",
    "اضغط على البلاطات السوداء وتابع الموسيقى",
    "点击黑色方块，跟上音乐的节奏。不要点到白色的地方！",
    "黒いタイルをタップして、音楽についていこう。",
    "검은 타일을 누르고 음악을 따라가세요",
};

/// The words of each line, from left to right.
std::vector<std::string> linesOf(std::string_view text, const TextStyle& style = {}) {
    // Spaces are not among the words, so "to be" comes back as "tobe".
    std::vector<std::string> lines;
    std::optional<float> baseline;
    for (const auto& [word, pen] : director().fonts().layOut(text, style).words) {
        // A change of pen height starts a line. The baseline is empty at first and differs from
        // any height, so the first word opens a line before back() is used.
        if (std::exchange(baseline, pen.y) != pen.y) {
            lines.emplace_back();
        }
        lines.back() += word->text;
    }
    return lines;
}

TEST_F(LabelTest, EveryScriptStaysInItsBox) {
    for (const std::string_view sentence : kSentences) {
        for (const bool wrap : {true, false}) {
            const auto label = make<Label>(sentence, TextStyle{.size = 40, .box = {200, 90}, .wrap = wrap});
            const Rect text = label->textBox();
            // The rectangle and the limits below allow a tenth of a unit for rounding on every
            // side.
            EXPECT_TRUE((Rect{-0.1f, -0.1f, 200.2f, 90.2f}).contains(text.origin())) << sentence;
            EXPECT_TRUE(text.right() < 200.1f && text.top() < 90.1f) << sentence;
            // Text that fits could still be needlessly small, so it must nearly fill the box in
            // one direction.
            EXPECT_TRUE(text.width > 170 || text.height > 80) << "shrunk too far: " << sentence;
            EXPECT_LT(label->shrink(), 1);
        }
    }
    EXPECT_THAT(logs().badContent(), IsEmpty());
}

TEST_F(LabelTest, SizeFollowsTheTextWithoutAWindow) {
    const auto label = make<Label>("100", "regular", 100);
    EXPECT_NEAR(label->width(), 168.5, 1);
    const Size one = label->size();
    label->setText("100\n100100");
    // The box takes the widest line, here "100100", and grows by one line height.
    EXPECT_NEAR(label->width(), 2 * one.width, 0.01);
    EXPECT_NEAR(label->height(), 2 * one.height, 0.01);
    label->setFont("fonts/Futura condensed.ttf");
    // The text is still the two-line one, which was twice as wide as "100" in the former font.
    EXPECT_LT(label->width(), 1.9 * one.width);
}

TEST_F(LabelTest, LinesBreakWhereTheScriptAllows) {
    // Three full-width characters of 20 fit in 62; a height of 0 sets no limit.
    const TextStyle narrow{.size = 20, .box = {62, 0}};
    EXPECT_THAT(linesOf("to be 12345 or", narrow), ElementsAre("tobe", "12345", "or"));
    // Filling the first line with three characters would put the full stop at the start of the
    // next, so the character before it moves down too.
    EXPECT_THAT(linesOf("一二三。四五六", narrow), ElementsAre("一二", "三。四", "五六"));
}

TEST_F(LabelTest, JapaneseKeepsItsWordsWholeAndItsMarksOffTheStartOfALine) {
    // A text, the width of its lines in full-width characters, and the lines expected from it.
    struct Case {
        std::string_view text;
        int fullWidthCharacters; ///< To a line; twice as many half-width ones.
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"無料ダイヤ", 3, {"無料", "ダイヤ"}},
        {"一二ｶﾀｶﾅ", 3, {"一二", "ｶﾀｶﾅ"}},
        {"アイスクリーム", 3, {"アイス", "クリー", "ム"}},
        // A run wider than any line breaks where it stands rather than on a fresh line.
        {"ここにはランキングがありません。", 3, {"ここに", "はラン", "キング", "があり", "ませ", "ん。"}},
        {"ここにはランキングがありません。", 7, {"ここには", "ランキングがあ", "りません。"}},
        // Latin letters against katakana make one word with it. One wider than a line parts where the two
        // meet, and a part wider still breaks where it stands.
        {"新しいTシャツ", 4, {"新しい", "Tシャツ"}},
        {"Meloruneストアへようこそ", 7, {"Melorune", "ストアへようこ", "そ"}},
        {"こんにちはGoogleアカウント", 8, {"こんにちは", "Google", "アカウント"}},
        {"AppleストアとGoogleストア", 5, {"Apple", "ストアと", "Google", "ストア"}},
        {"長押しでQRコードを読み取り", 4, {"長押しで", "QR", "コードを", "読み取り"}},
        {"QRコードリーダー", 4, {"QRコー", "ドリー", "ダー"}},
        // The middle dot parts the words of a name.
        {"ウィリアム・テル序曲", 7, {"ウィリアム・", "テル序曲"}},
        // Half-width small kana, the prolonged sound mark and voicing marks stay with what they follow.
        {"一二三ｯ", 3, {"一二", "三ｯ"}},
        {"一二三ｰ", 3, {"一二", "三ｰ"}},
        {"一二三ﾞ", 3, {"一二", "三ﾞ"}},
        {"ｱｲｳｴｵｶﾟ", 3, {"ｱｲｳｴｵ", "ｶﾟ"}},
    };
    constexpr float kFontSize = 20;
    // Less than a half-width character of 10, so rounding is absorbed without letting one more
    // fit. "一二三ｯ" needs 70 against 62, and the small kana takes the character before it to the
    // next line.
    constexpr float kLeeway = 2;
    for (const auto& [text, characters, lines] : cases) {
        const TextStyle style{.size = kFontSize, .box = {characters * kFontSize + kLeeway, 0}};
        EXPECT_EQ(linesOf(text, style), lines) << text << " at " << characters;
    }
}

TEST_F(LabelTest, ArabicRunsRightToLeftAroundNumbersAndLatin) {
    EXPECT_THAT(linesOf("مستوى 125 في Melorune Two"),
                ElementsAre(std::string("MeloruneTwo") + "في" + "125" + "مستوى"));
}

TEST_F(LabelTest, BadInputIsReportedAndSurvived) {
    // A private use character, for which the fonts have no glyph.
    EXPECT_EQ(make<Label>("a\U000F0000b")->missingGlyphs(), U"\U000F0000");
    EXPECT_EQ(logs().badContent().size(), 1);
    // An unknown font name falls back to the regular face, so both labels measure the same.
    EXPECT_EQ(make<Label>("a", "gothic", 20)->size(), make<Label>("a", "regular", 20)->size());
    EXPECT_EQ(logs().count("gothic"), 1);
    // The two bytes begin a three-byte UTF-8 sequence that is cut short, and either of them
    // becomes a replacement character.
    EXPECT_THAT(linesOf("a\xE4\xB8"), ElementsAre("a\uFFFD\uFFFD"));
}

TEST_F(LabelTest, DamagedFontFileIsReportedOnceAndTheNextFaceServes) {
    // The damaged file is in place before the label asks for the font.
    writeAsset("fonts/Roboto-Regular.ttf", "not a font");
    EXPECT_GT(make<Label>("one two")->width(), 0);
    // The label has two words, but the file is reported a single time.
    EXPECT_EQ(logs().count("Roboto-Regular.ttf"), 1);
}

} // namespace
} // namespace engine

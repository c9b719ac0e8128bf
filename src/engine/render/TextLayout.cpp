#include "engine/render/TextLayout.h"

#include "engine/render/Unicode.h"

#include <ranges>
#include <span>
#include <utility>

namespace engine {
namespace {

// In units of the font size. The baseline puts capitals and digits in the middle of their line.
constexpr float kLineHeight = 1.2f;
constexpr float kBaselineDepth = 0.955f;

constexpr int kFittingRounds = 12;
constexpr float kUnbounded = 1e9f;

struct Token {
    std::shared_ptr<const Word> word;
    int level = 0; ///< Of bidirectional embedding; odd runs right to left.
    bool space = false;
    unicode::Break before = unicode::Break::Never; ///< How readily a line may start with it.
};

struct Paragraph {
    std::vector<Token> tokens;
    bool rightToLeft = false;
};

struct Line {
    std::span<const Token> tokens;
    float width = 0;
    bool rightToLeft = false;
};

bool standsAlone(char32_t character) {
    return unicode::isSpace(character) || unicode::isDigit(character) || unicode::isIdeographic(character);
}

Paragraph tokenize(std::u32string_view text, const WordSource& source, std::u32string& missing) {
    const unicode::Embedding embedding = unicode::embeddingOf(text);
    Paragraph paragraph{{}, embedding.rightToLeft};
    std::u32string letters;
    Typeface* face = nullptr;
    Token token;
    const auto finishToken = [&] {
        if (!letters.empty()) {
            token.word = source.word(*face, std::exchange(letters, {}), token.level % 2 != 0);
            paragraph.tokens.push_back(token);
        }
    };
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char32_t character = unicode::isSpace(text[index]) ? U' ' : text[index];
        if (unicode::isInvisible(character)) {
            continue;
        }
        Typeface* const needed = source.faceFor(character);
        if (!letters.empty() && unicode::isAttached(character)) {
            letters += character;
            continue;
        }
        if (!needed) {
            missing += character;
            continue;
        }
        const unicode::Break chance =
            index > 0 ? unicode::breakBetween(text[index - 1], text[index]) : unicode::Break::Never;
        if (letters.empty() || chance != unicode::Break::Never || needed != face ||
            embedding.levels[index] != token.level || standsAlone(character) ||
            standsAlone(letters.front())) {
            finishToken();
            face = needed;
            token = {nullptr, embedding.levels[index], character == U' ', chance};
        }
        letters += character;
    }
    finishToken();
    return paragraph;
}

Line lineOf(std::span<const Token> tokens, bool rightToLeft) {
    Line line{tokens, 0, rightToLeft};
    for (const Token& token : tokens) {
        line.width += token.word->width;
    }
    return line;
}

/// The width from `first` to the next chance as strong as `level`, without the spaces before that chance.
float unbrokenWidth(std::span<const Token> tokens, std::size_t first, unicode::Break level) {
    std::size_t end = first + 1;
    while (end < tokens.size() && tokens[end].before < level) {
        ++end;
    }
    while (end > first && tokens[end - 1].space) {
        --end;
    }
    return lineOf(tokens.subspan(first, end - first), false).width;
}

/// Fills lines up to `room`; a word that is wider still gets a line, and the fitting shrinks the text. A word
/// that overflows a line moves whole to the next one when it fits there; one wider than a line parts at its
/// seams, and each part moves in the same way. A part wider than a line is broken where it stands: moved to a
/// fresh line first, it would be broken all the same and leave a short line behind.
std::vector<Line> breakLines(const std::vector<Paragraph>& paragraphs, float room) {
    std::vector<Line> lines;
    for (const Paragraph& paragraph : paragraphs) {
        const std::span<const Token> tokens = paragraph.tokens;
        std::size_t start = 0;
        std::size_t wordStart = 0;
        std::size_t partStart = 0;
        std::size_t lastChance = 0;
        float width = 0;
        const auto movesWhole = [&](std::size_t first, unicode::Break level) {
            return first > start && unbrokenWidth(tokens, first, level) <= room;
        };
        for (std::size_t index = 0; index < tokens.size(); ++index) {
            const unicode::Break before = tokens[index].before;
            wordStart = before == unicode::Break::Allowed ? index : wordStart;
            partStart = before >= unicode::Break::Seam ? index : partStart;
            lastChance = before != unicode::Break::Never ? index : lastChance;
            width += tokens[index].word->width;
            if (width <= room || tokens[index].space) {
                continue;
            }
            const std::size_t chance = movesWhole(wordStart, unicode::Break::Allowed) ? wordStart
                                       : movesWhole(partStart, unicode::Break::Seam)  ? partStart
                                                                                      : lastChance;
            if (chance > start) {
                std::size_t end = chance;
                while (end > start && tokens[end - 1].space) {
                    --end;
                }
                lines.push_back(lineOf(tokens.subspan(start, end - start), paragraph.rightToLeft));
                start = chance;
                width = lineOf(tokens.subspan(start, index + 1 - start), false).width;
            }
        }
        lines.push_back(lineOf(tokens.subspan(start), paragraph.rightToLeft));
    }
    return lines;
}

/// The lines of a text at one font size.
struct Setting {
    std::vector<Line> lines;
    Size size;
};

Setting setAt(float fontSize, const std::vector<Paragraph>& paragraphs, const TextStyle& style) {
    const bool wraps = style.wrap && style.box.width > 0;
    Setting setting{breakLines(paragraphs, wraps ? style.box.width / fontSize : kUnbounded), {}};
    const float gaps = static_cast<float>(setting.lines.size() - 1);
    setting.size = Size{std::ranges::max(setting.lines, {}, &Line::width).width,
                        kLineHeight * (1 + gaps * style.lineSpacing)} *
                   fontSize;
    return setting;
}

/// The largest factor on the font size, up to 1, at which the text stays in its box.
float fittingShrink(const std::vector<Paragraph>& paragraphs, const TextStyle& style) {
    const auto fits = [&](float shrink) {
        constexpr float kRounding = 0.01f;
        const Size size = setAt(style.size * shrink, paragraphs, style).size;
        return (style.box.width <= 0 || size.width <= style.box.width + kRounding) &&
               (style.box.height <= 0 || size.height <= style.box.height + kRounding);
    };
    if (style.box == Size{} || fits(1)) {
        return 1;
    }
    float fitting = 0;
    float tooLarge = 1;
    for (int round = 0; round < kFittingRounds; ++round) {
        const float middle = (fitting + tooLarge) / 2;
        (fits(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

/// From the deepest embedding outwards, every stretch at that level or deeper is turned round.
std::vector<Token> inVisualOrder(std::span<const Token> logical) {
    std::vector<Token> tokens(logical.begin(), logical.end());
    for (int level = tokens.empty() ? 0 : std::ranges::max(tokens, {}, &Token::level).level; level > 0;
         --level) {
        const auto embedded = [level](const Token& token) { return token.level >= level; };
        for (auto end = tokens.begin(); end != tokens.end();) {
            const auto begin = std::find_if(end, tokens.end(), embedded);
            end = std::find_if_not(begin, tokens.end(), embedded);
            std::reverse(begin, end);
        }
    }
    return tokens;
}

/// How much of the spare room lies before the text, for either kind of alignment.
template <typename Alignment>
float shareBefore(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

} // namespace

TextLayout TextLayout::of(std::u32string_view text, const TextStyle& style, const WordSource& source) {
    TextLayout layout;
    layout.size = style.box;
    if (text.empty() || !(style.size > 0)) {
        return layout;
    }
    std::vector<Paragraph> paragraphs;
    for (const auto part : std::views::split(text, U'\n')) {
        paragraphs.push_back(tokenize({part.begin(), part.end()}, source, layout.missingGlyphs));
    }
    layout.shrink = fittingShrink(paragraphs, style);
    const float fontSize = style.size * layout.shrink;
    const auto [lines, taken] = setAt(fontSize, paragraphs, style);
    layout.lineCount = static_cast<int>(lines.size());
    layout.size = {style.box.width > 0 ? style.box.width : taken.width,
                   style.box.height > 0 ? style.box.height : taken.height};
    layout.textBox = {(layout.size.width - taken.width) * shareBefore(style.align),
                      (layout.size.height - taken.height) * (1 - shareBefore(style.verticalAlign)),
                      taken.width, taken.height};

    float baseline = layout.textBox.top() - kBaselineDepth * fontSize;
    for (const Line& line : lines) {
        // The block stays where it was put, but within it right-to-left lines start flush on the right.
        const Align align = line.rightToLeft && style.align == Align::Left ? Align::Right : style.align;
        float pen = layout.textBox.x + (taken.width - line.width * fontSize) * shareBefore(align);
        for (const Token& token : inVisualOrder(line.tokens)) {
            if (!token.space) {
                layout.words.push_back({token.word, {pen, baseline}});
            }
            pen += token.word->width * fontSize;
        }
        baseline -= kLineHeight * style.lineSpacing * fontSize;
    }
    return layout;
}

} // namespace engine

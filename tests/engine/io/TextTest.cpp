/*
 * Checks number parsing, formatting, splitting, trimming and replacing at their edge cases.
 */
#include "engine/io/Text.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using ::testing::ElementsAre;

TEST(Text, ReadsTheNumberAtTheStartOfAnyText) {
    // Reading stops at the first character that does not fit: "-3.9" gives -3, and a second sign
    // gives 0.
    const std::pair<const char*, int> cases[] = {
        {" +12 gold", 12}, {"-3.9", -3}, {"", 0}, {"x1", 0}, {"+-1", 0}, {"99999999999", 2147483647}};
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(toInt(text), number) << text;
    }
    EXPECT_EQ(toDouble("1.5,2"), 1.5);
    EXPECT_EQ(parseDouble("1.5,2"), std::nullopt);
}

TEST(Text, FormatsAtAnyLength) {
    const std::string longText(5000, 'x');
    EXPECT_EQ(format("%s|%.2f", longText.c_str(), 0.5), longText + "|0.50");
}

TEST(Text, SplitsTrimsAndReplacesAtTheEdges) {
    EXPECT_THAT(split("a,,b,", ','), ElementsAre("a", "", "b", ""));
    EXPECT_EQ(trim(" \r\n"), "");
    EXPECT_EQ(replaceAll("aXa", "a", "aa"), "aaXaa");
    // An empty search text matches nothing.
    EXPECT_EQ(replaceAll("a", "", "b"), "a");
}

} // namespace
} // namespace engine

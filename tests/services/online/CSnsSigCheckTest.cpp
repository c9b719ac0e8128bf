/*
 * Checks how an address is broken down for signing and how values are percent-encoded.
 */
#include "services/online/CSnsSigCheck.h"

#include <gtest/gtest.h>

namespace melorune {
namespace {

TEST(CSnsSigCheckTest, AnAddressIsSignedByItsSortedFirstValues) {
    // The first of two values for b counts, a pair splits at its first equals sign, and a name
    // alone has an empty value.
    EXPECT_EQ(CSnsSigCheck::makeUrlSig("get", "/break?b=2=3&a&b=4", "key"),
              CSnsSigCheck::makeSig("GET", "/break", {{"a", ""}, {"b", "2=3"}}, "key"));
}

TEST(CSnsSigCheckTest, ValuesKeepOnlyLettersDigitsAndFourMarks) {
    EXPECT_EQ(CSnsSigCheck::encodevalue("a9!(*) -~\xE9"), "a9!(*)%20%2D%7E%E9");
}

} // namespace
} // namespace melorune

/*
 * Checks that draws reach both ends of a range and that equal seeds give equal draws.
 */
#include "engine/io/Random.h"

#include <gmock/gmock.h>

#include <set>

namespace engine {
namespace {

TEST(Random, ReachesBothEndsOfARangeAndRepeatsForASeed) {
    Random first(7);
    Random second(7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        const int number = first.between(-1, 2);
        ASSERT_EQ(number, second.between(-1, 2));
        seen.insert(number);
    }
    EXPECT_THAT(seen, ::testing::ElementsAre(-1, 0, 1, 2));
    // An empty range gives 0.
    EXPECT_EQ(first.below(0), 0);
}

} // namespace
} // namespace engine

#pragma once

#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>

namespace melorune {

struct CLevel;
struct CLevelRecord;

// Reads of what a test expects to be there. Where a plain read through null or past the end would end the
// whole test program, these throw: the test framework reports that as the failure of the test that is
// running, saying what was missing, and goes on with the next test.

/// Ends the running test as failed, for the reason given.
[[noreturn]] inline void stopTest(const std::string& reason) {
    throw std::runtime_error(reason);
}

/// What `pointer` points to; when it is null the test fails with "no " and `what`.
template <typename T>
T& required(T* pointer, std::string_view what) {
    if (pointer == nullptr) {
        stopTest("no " + std::string(what));
    }
    return *pointer;
}

/// A copy of the first element of `range`; when it is empty the test fails with "no " and `what`.
template <std::ranges::forward_range Range>
std::ranges::range_value_t<Range> frontOf(Range&& range, std::string_view what) {
    if (std::ranges::empty(range)) {
        stopTest("no " + std::string(what));
    }
    return *std::ranges::begin(range);
}

/// A copy of the last element of `range`; when it is empty the test fails with "no " and `what`.
template <std::ranges::bidirectional_range Range>
std::ranges::range_value_t<Range> backOf(Range&& range, std::string_view what) {
    if (std::ranges::empty(range)) {
        stopTest("no " + std::string(what));
    }
    return *std::ranges::prev(std::ranges::end(range));
}

/// The player's record of a level; when the game keeps none, the test fails naming the level.
CLevelRecord& requireRecord(int levelId);
/// A level of the catalogue; when it has none of that id, the test fails naming it.
const CLevel& requireLevel(int levelId);

} // namespace melorune

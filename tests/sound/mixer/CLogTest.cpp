/*
 * Catches what CLog sends to the engine's log through a sink and checks the tag, the formatting
 * and the cut of long lines.
 */
#include "sound/mixer/CLog.h"

#include "engine/io/Log.h"

#include <gmock/gmock.h>

namespace melorune {
namespace {

using testing::ElementsAre;

TEST(CLog, FormatsTagsAndCutsTheLineAtTheBuffersEnd) {
    std::vector<std::string> lines;
    engine::log::setSink([&lines](engine::log::Level, const std::string& line) { lines.push_back(line); });
    CLog::log("%s rang %d times", "c1", 3);
    CLog::log("%s", std::string(20000, 'x').c_str());
    engine::log::setSink({});

    // Of the 20000 characters 16380 remain, the tag not counted.
    EXPECT_THAT(lines,
                ElementsAre("wavemix-info: c1 rang 3 times", "wavemix-info: " + std::string(16380, 'x')));
}

} // namespace
} // namespace melorune

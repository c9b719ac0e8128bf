/*
 * Checks how names are resolved over several roots and search paths, and how files are listed,
 * read and written. The tests build small trees in a temporary folder and pass its parts to Files
 * as roots and profile folder.
 */
#include "engine/io/Files.h"

#include "rig/LogCapture.h"
#include "rig/TempFolder.h"

#include <gmock/gmock.h>

namespace melorune {
namespace {

TEST(Files, PrefersTheEarlierRootAndThenTheEarlierSearchPath) {
    const TempFolder folder;
    // Each file contains its own path, so the text that is read tells which file was chosen.
    for (const char* const name :
         {"mod/res/UI/a", "own/res/a", "own/res/b", "own/res/UI/b", "own/b", "own/c"}) {
        engine::writeFile(folder / name, name);
    }
    engine::Files files({folder / "mod", folder / "own"}, folder / "profile");
    files.addSearchPath("res");
    files.addSearchPath("res/UI/");

    // The earlier root wins even though its match lies in the later search path.
    EXPECT_EQ(files.read("a"), "mod/res/UI/a");
    EXPECT_EQ(files.read("b"), "own/res/b");
    EXPECT_EQ(files.read("c"), "own/c");
    EXPECT_EQ(files.read((folder / "own/b").string()), "own/b");
    // "UI" exists under a search path, but as a folder.
    for (const char* const noFile : {"", "UI", "d"}) {
        EXPECT_EQ(files.read(noFile), std::nullopt) << noFile;
    }
}

TEST(Files, ListsTheFilesOfAFolderOverEveryRootOnce) {
    const TempFolder folder;
    for (const char* const name :
         {"mod/res/music/b", "own/res/music/a", "own/res/music/b", "own/music/c", "own/music/inner/d"}) {
        engine::writeFile(folder / name, name);
    }
    engine::Files files({folder / "mod", folder / "own"}, folder / "profile");
    files.addSearchPath("res");

    // "b" is in both roots and appears once, and "d" is left out because it lies a folder deeper.
    EXPECT_THAT(files.list("music"), testing::ElementsAre("a", "b", "c"));
    EXPECT_THAT(files.list("music/none"), testing::IsEmpty());
}

TEST(Files, ReadsBackWhatItWrote) {
    const TempFolder folder;
    const engine::Files files({}, folder.path());
    for (const std::size_t size : {0, 1, 65536, 200000}) {
        const std::string contents(size, '\0');
        // The folder "deep" does not exist at first, so the write has to make it.
        ASSERT_TRUE(files.write("deep/file", contents));
        EXPECT_TRUE(files.read(files.writablePath() + "deep/file") == contents) << size;
    }
}

TEST(Files, AFailedWriteIsReportedAndLeavesNoDraft) {
    const TempFolder folder;
    const LogCapture logs;
    engine::writeFile(folder / "taken/inner", "");

    // "taken" is a folder and cannot become a file; in the next line "inner" is a file and cannot
    // hold another.
    EXPECT_FALSE(engine::writeFile(folder / "taken", "text"));
    EXPECT_FALSE(engine::writeFile(folder / "taken/inner/below", "text"));
    EXPECT_EQ(logs.count("could not be written"), 2);
    // One entry, "taken", may remain; a leftover draft beside it would make two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

} // namespace
} // namespace melorune

/*
 * Checks that values keep their type and content in the store's file, and what survives a restart,
 * a kill, damage or several threads. Most tests write through one Store, let it close or die, and
 * then open a second one on the same file, so that they see the disk and not the memory. The tests
 * that kill do so in a child process.
 */
#include "engine/io/Store.h"

#include "engine/io/Files.h"
#include "rig/LogCapture.h"
#include "rig/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

namespace melorune {
namespace {

using engine::Bytes;
using engine::Store;

class StoreTest : public ::testing::Test {
protected:
    // Declared first, because the file's path is built from it.
    TempFolder m_folder;
    const std::filesystem::path m_file = m_folder / "store.sqlite";
    LogCapture m_logs;
};

TEST_F(StoreTest, KeepsEveryTypeAcrossARestart) {
    // The quote would break an SQL statement that had the text pasted in, and the explicit length
    // keeps the bytes after the zero.
    const std::string awkward("'; DROP TABLE entries; --\0 \xff é", 30);
    {
        Store store(m_file);
        store.setBool("flag", true);
        store.setInt("int", -2147483647);
        store.setDouble("double", 0.1);
        store.setString(awkward, awkward);
        // Has to come back as text with its zeros, not as the number 7.
        store.setString("digits", "007");
        store.setString("empty", "");
        store.setBytes("bytes", {0, 255, 0});
        store.setInt("gone", 1);
        store.flush();
        // Removed after the flush, so closing the store has to write the removal.
        store.remove("gone");
    }
    const Store store(m_file);
    EXPECT_TRUE(store.getBool("flag"));
    EXPECT_EQ(store.getInt("int"), -2147483647);
    EXPECT_EQ(store.getDouble("double"), 0.1);
    EXPECT_EQ(store.getString(awkward), awkward);
    EXPECT_EQ(store.getString("digits"), "007");
    // An empty string is a stored value, so the fallback is not used.
    EXPECT_EQ(store.getString("empty", "fallback"), "");
    EXPECT_EQ(store.getBytes("bytes"), (Bytes{0, 255, 0}));
    EXPECT_EQ(store.getInt("gone", 7), 7);
}

TEST_F(StoreTest, ReadsAValueAsAnotherType) {
    Store store(m_file);
    store.setString("text", "42");
    store.setDouble("huge", 1e300);
    store.setInt("int", 5);
    EXPECT_EQ(store.getInt("text"), 42);
    // A number too large for an int is held at the largest int.
    EXPECT_EQ(store.getInt("huge"), 2147483647);
    EXPECT_EQ(store.getString("int"), "5");
}

TEST_F(StoreTest, AFlushedValueSurvivesAKill) {
    // The block runs in a child process. SIGKILL lets no destructor run, so what was not flushed
    // is lost.
    EXPECT_EXIT(
        {
            Store store(m_file);
            store.setInt("flushed", 1);
            store.flush();
            store.setInt("pending", 1);
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    const Store store(m_file);
    EXPECT_TRUE(store.contains("flushed"));
    EXPECT_FALSE(store.contains("pending"));
}

TEST_F(StoreTest, ABatchReachesTheDiskWholeOrNotAtAll) {
    EXPECT_EXIT(
        {
            Store store(m_file);
            {
                const Store::Batch purchase(store);
                store.setInt("paid", 1);
                store.flush();
                store.setInt("granted", 1);
            }
            const Store::Batch outer(store);
            {
                const Store::Batch inner(store);
                store.setInt("half", 1);
            }
            store.flush();
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    const Store store(m_file);
    EXPECT_TRUE(store.contains("paid"));
    EXPECT_TRUE(store.contains("granted"));
    // The inner batch has ended, but the outer one is still open at the flush, so its value must
    // not be on the disk.
    EXPECT_FALSE(store.contains("half"));
}

TEST_F(StoreTest, SetsEachDamagedFileAsideUntouchedAndBeginsAgain) {
    {
        Store store(m_file);
        // 500 values of 100 characters make a file of over 50,000 bytes, long enough for the
        // damage done below at 12,288.
        for (int key = 0; key < 500; ++key) {
            store.setString(std::to_string(key), std::string(100, 'x'));
        }
    }
    const std::string sound = engine::readFile(m_file).value();
    // The three damages are a file of junk, a file cut in half, and one that begins soundly but
    // has 4096 bytes overwritten further in.
    const std::string damages[] = {std::string(5000, 'j'), sound.substr(0, sound.size() / 2),
                                   std::string(sound).replace(3 * 4096, 4096, 4096, '\x7f')};
    std::vector<std::filesystem::path> setAside;
    for (const std::string& damaged : damages) {
        // Replaces the working store that the previous round left behind.
        engine::writeFile(m_file, damaged);
        Store store(m_file);
        setAside.push_back(store.setAsideAs());
        EXPECT_FALSE(store.contains("1"));
        store.setInt("new", 1);
        EXPECT_TRUE(store.flush());
    }
    // Compared after all the rounds, so a later file set aside under an earlier one's name would
    // be noticed.
    for (std::size_t index = 0; index < setAside.size(); ++index) {
        EXPECT_TRUE(engine::readFile(setAside[index]) == damages[index]) << index;
    }
}

TEST_F(StoreTest, WorksInMemoryAndAdmitsItWhenThereCanBeNoFile) {
    // The parent folders are missing, so no file can be made here.
    Store store(m_folder / "no/such/folder");
    store.setInt("key", 3);
    EXPECT_FALSE(store.isPersistent());
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(store.getInt("key"), 3);
}

TEST_F(StoreTest, LosesNothingBetweenThreads) {
    {
        Store store(m_file);
        // Declared after the store, so the threads are joined before it closes.
        std::vector<std::jthread> writers;
        for (const char* const key : {"a", "b", "c"}) {
            writers.emplace_back([&store, key] {
                for (int round = 0; round < 200; ++round) {
                    // Reading and then writing is not one step, but each key has a single writer.
                    // Three keys of 200 rounds add up to 600.
                    store.setInt(key, store.getInt(key) + 1);
                    store.flush();
                }
            });
        }
    }
    const Store store(m_file);
    EXPECT_EQ(store.getInt("a") + store.getInt("b") + store.getInt("c"), 600);
}

} // namespace
} // namespace melorune

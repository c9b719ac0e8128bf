/*
 * Checks what the player's progress looks like when stored and what is made of it when read back,
 * damaged or not. Values go through the user data into the engine's store, and the level records
 * also into Treasure.json. Relaunching between writing and reading shows that a value really was
 * saved. The digest and the encrypted container are tested on their own first, and the last test
 * damages tables, records and container together.
 */
#include "core/Deployment.h"
#include "data/DataTest.h"
#include "data/levels/CLevelManager.h"
#include "data/player/CPlayerManger.h"
#include "data/player/CPlayerTreasure.h"
#include "data/player/KCryptFile.h"
#include "data/player/MDFive.h"
#include "engine/io/Random.h"
#include "engine/io/Store.h"

#include <openssl/evp.h>

namespace melorune {
namespace {

class SavedStateTest : public DataTest {
protected:
    static CUserData& user() { return CUserData::instance(); }

    // Overwrites a few random bytes and, one time in four, also cuts the text at a random place,
    // possibly down to nothing. The text must not be empty, since a position is drawn from its
    // length.
    static std::string damaged(std::string text, engine::Random& dice) {
        for (int hits = dice.between(1, 4); hits > 0; --hits) {
            text[dice.below(std::ssize(text))] = static_cast<char>(dice.next());
        }
        return dice.below(4) == 0 ? text.substr(0, dice.below(std::ssize(text))) : text;
    }
};

TEST_F(SavedStateTest, Md5AgreesWithLibcrypto) {
    std::vector<std::string> messages{
        "a",
        "abc",
        "message digest",
        "abcdefghijklmnopqrstuvwxyz",
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
        "12345678901234567890123456789012345678901234567890123456789012345678901234567890"};
    // Adds messages of 0 to 199 bytes, which cross the 64-byte block and the padding limit at 56
    // bytes several times. The bytes count down from 255, so values outside ASCII are covered too.
    for (std::string bytes; bytes.size() < 200; bytes += static_cast<char>(255 - bytes.size())) {
        messages.push_back(bytes);
    }
    for (const std::string_view message : messages) {
        MDFive::Digest expected{};
        EVP_Digest(message.data(), message.size(), expected.data(), nullptr, EVP_md5(), nullptr);
        MDFive digest;
        // Two uneven pieces make the digest carry a part-filled block from one call to the next:
        // 199 bytes arrive as 66 and 133.
        digest.update(message.substr(0, message.size() / 3));
        digest.update(message.substr(message.size() / 3));
        EXPECT_EQ(digest.finalize(), expected) << message.size();
    }
    EXPECT_EQ(MDFive("abc").hexdigest(), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(SavedStateTest, AContainerWithFalseLengthsOrAnEditedBodyIsRefused) {
    const KCryptFile cipher;
    const std::string path = profile() / "container";
    const std::string good = cipher.Crypt("250");
    // What follows the lengths given in the header is ignored, so trailing bytes do no harm.
    EXPECT_EQ(cipher.Decrypt(good + "trailing"), "250");
    EXPECT_EQ(cipher.Decrypt(cipher.Crypt("")), "");
    ASSERT_TRUE(cipher.Save(path, "250"));
    EXPECT_EQ(cipher.Load(path), "250");

    // Works on a copy, so that each bad container differs from the good one in a single place.
    const auto with = [&](std::size_t offset, std::string_view bytes) {
        return std::string(good).replace(offset, bytes.size(), bytes);
    };
    // The offsets 24 and 28 hold the lengths. Read as little-endian, 0x7fffffff in both adds up to
    // more than a signed 32-bit number holds, so a careless sum would turn negative and pass. The
    // last two cases cut the body by one byte and the header itself.
    for (const std::string& bad :
         {with(0, "X"), with(24, "\xff\xff\xff\xff"), with(28, "\xff\xff\xff\xff"),
          with(24, "\xff\xff\xff\x7f\xff\xff\xff\x7f"), with(good.size() - 1, "\xff"),
          good.substr(0, good.size() - 1), good.substr(0, 31)}) {
        engine::writeFile(path, bad);
        EXPECT_EQ(cipher.Decrypt(bad), std::nullopt);
        EXPECT_EQ(cipher.Load(path), std::nullopt);
    }
}

TEST_F(SavedStateTest, DiamondsLastAcrossLaunchesButNotAcrossInstallations) {
    EXPECT_EQ(user().GetDiamond(), 0);
    user().SetInstallTime(1'234'567'890);
    user().SetDiamond(250);
    relaunch();
    EXPECT_EQ(user().GetDiamond(), 250);

    // The container passes under any key, so the balance reads as whatever its changed digits make. Only
    // as many key bytes count as the balance has digits.
    const std::string builtInKey = deployment().cipherKey;
    // The balance has three digits, so three key bytes count. 1234567999 still begins with 123 and
    // reads 250; 1534567890 differs in the second digit, and only the middle digit of the balance
    // changes.
    const std::tuple<std::int64_t, std::string, int> readings[] = {
        {1'234'567'999, builtInKey, 250},
        {1'534'567'890, builtInKey, 220},
        {987'654'321, builtInKey, 0},
        {1'234'567'890, std::string(Deployment::kCipherKeyLength, 'e'), 2},
    };
    for (const auto& [installTime, key, reading] : readings) {
        // Only the install time and the key change here. The stored balance stays as it was
        // written under the first pair.
        user().SetInstallTime(installTime);
        deployment().cipherKey = key;
        relaunch();
        EXPECT_EQ(user().GetDiamond(), reading) << installTime;
    }
}

TEST_F(SavedStateTest, EachKindOfValueKeepsItsStoredForm) {
    EXPECT_EQ(user().GetNetTime(), -1);
    EXPECT_EQ(user().GetWorldRankData().size(), 337u);
    // Five billion does not fit 32 bits, so this time is kept as text, whereas the sign-in time is
    // kept as a double.
    user().SetNetTime(5'000'000'000);
    user().SetCurSigninTime(1'500'000'000);
    // A negative recharge reads back as 0.
    user().SetRecharge(-3);
    user().addAdSuccess(2);
    user().addAdSuccess(2);
    relaunch();
    EXPECT_EQ(engine::store().find("NetTime"), engine::Store::Value("5000000000"));
    EXPECT_EQ(engine::store().find("CurSigninTime"), engine::Store::Value(1.5e9));
    EXPECT_EQ(engine::store().getInt("ad_success_2"), 2);
    EXPECT_EQ(user().GetRecharge(), 0);
}

TEST_F(SavedStateTest, AFailedReportDoesNotUnenterAHall) {
    user().setReporterHigher(901, false);
    user().setHallEnter(901, true);
    EXPECT_FALSE(user().getReporterHigher(901));
    // The same report result is set before and after the entry, to show that it leaves the other
    // flag of the hall alone.
    user().setReporterHigher(901, false);
    EXPECT_TRUE(user().getHallEnter(901));
}

TEST_F(SavedStateTest, RunsAreMergedIntoTheBestAndSavedInBothPlaces) {
    CPlayerManger player;
    CLevelRecord run;
    run.levelId = 2;
    run.unlockState = eUnlockFlag::Open;
    // Each figure is merged by itself: score 345 and speed 12.3457 stay from the first run, and
    // grade 3 comes from the second.
    for (const auto& figures : {std::tuple{345, 1, 12.345678f}, {100, 3, 4.0f}}) {
        std::tie(run.runScore, run.runGrade, run.runSpeed) = figures;
        player.SetLevelRecord(run);
    }
    EXPECT_EQ(user().GetTotalStar(), 3);
    // The fields are level, song, score, grade, speed and lock, and a star ends each record.
    // Levels without a run keep the lock from the table.
    EXPECT_EQ(user().GetLevelRecord(), "1@11@0@0@0@1@*2@12@345@3@12.3457@4@*3@13@0@0@0@2@*50@60@0@0@0@13@*");
    EXPECT_THAT(
        engine::readFile(profile() / "Treasure.json").value_or(""),
        ::testing::StartsWith(R"({"Ruesults":[{"TreasureCode":11,"Score":0,"Speed":0,"Star":0,"Lock":1},)"
                              R"({"TreasureCode":12,"Score":345,"Speed":12.3457,"Star":3,"Lock":4},)"));
}

TEST_F(SavedStateTest, StoredRecordsAreReadAsFarAsTheyGo) {
    // The song id finds the level, so the false 9 is corrected. Grade 99 is cut to 6, fields
    // missing at the end become 0, and of the surplus fields the last one, 10, becomes the lock.
    // The final record lacks its star and is dropped.
    user().SetLevelRecord("9@11@70@99@*7@77@5@1@0@4@*9@12@345@3@4.25@4@10@*3@13@8@2@0@4@");
    CPlayerManger player;
    player.SaveRecord();
    EXPECT_EQ(user().GetLevelRecord(),
              "1@11@70@6@0@0@*2@12@345@3@4.25@10@*3@13@0@0@0@2@*50@60@0@0@0@13@*0@77@5@1@0@4@*");
    // The record of the unknown song 77 is kept under level 0, and its star counts: 6 + 3 + 1 =
    // 10.
    EXPECT_EQ(player.mirrors().totalStars, 10);
    EXPECT_TRUE(CLevelManager::instance().Defeating(13));
}

TEST_F(SavedStateTest, TheResultsFileSkipsWhatHasTheWrongType) {
    // The bare 4 is passed over. In the object only the score, which is a text, is lost, and the
    // whole number 5 is accepted as a speed.
    engine::files().write("Treasure.json", R"({"Ruesults":[4,{"TreasureCode":7,"Score":"9","Speed":5}]})");
    const CBattleResult* const result = CDataManager::instance().GetPlayerTreasure().GetTreasure(7);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->score, 0);
    EXPECT_EQ(result->speed, 5);
}

TEST_F(SavedStateTest, DamagedFilesStillGiveRecordsThatSaveAndReadBack) {
    // The fixed seed makes a failing round come back in the next run.
    engine::Random dice(1);
    for (int round = 0; round < 200; ++round) {
        // Both managers are dropped, so that the next access reads the damaged files and not what
        // was loaded before.
        CDataManager::instance().clearData();
        CLevelManager::deleteInstance();
        writeAsset("res/DB/level.csv", damaged(kLevels, dice));
        writeAsset("res/DB/music_json.csv", damaged(kSections, dice));
        writeAsset("res/song/air.json", damaged(kSong, dice));
        engine::files().write("Treasure.json",
                              damaged(R"({"Ruesults":[{"TreasureCode":7,"Speed":5.5}]})", dice));
        user().SetLevelRecord(damaged("1@11@70@2@1e30@4@*2@2147483647@345@3@4.25@4@*", dice));

        CPlayerManger().SaveRecord();
        const std::string saved = user().GetLevelRecord();
        // A new player reads the saved text and saves it again. Any difference would mean that
        // records change with every launch.
        CPlayerManger().SaveRecord();
        EXPECT_EQ(user().GetLevelRecord(), saved);
        const KCryptFile cipher;
        // Refusing the container is as good as decrypting it correctly; only a different text
        // fails.
        EXPECT_EQ(cipher.Decrypt(damaged(cipher.Crypt("250"), dice)).value_or("250"), "250");
    }
}

} // namespace
} // namespace melorune

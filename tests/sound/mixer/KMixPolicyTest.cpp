/*
 * Checks how the audio table and the phone's answers decide whether to mix. KPhoneConfig parses
 * the table and picks the entry that suits a device. KMixPolicy needs init first, and then
 * EnableCheck gives either a reason to mix or an error. The crash marker in the files folder
 * carries state from one policy object to the next, so the order of calls matters there.
 */
#include "sound/mixer/KMixPolicy.h"

#include "sound/MixerTest.h"

namespace melorune {
namespace {

constexpr int kPlentyOfMemory = 4 << 20;

class MixPolicyTest : public MixerTest {
protected:
    /// The number of the reason to mix, or that of the error negated.
    static int decide(int memory = kPlentyOfMemory) {
        // Each call makes its own policy, as a new start of the game would.
        KMixPolicy policy;
        EXPECT_TRUE(policy.init());
        const std::optional<MixReason> reason = policy.EnableCheck(memory);
        return reason ? static_cast<int>(*reason) : -static_cast<int>(policy.error().value());
    }
};

TEST(PhoneConfig, FindsTheMostTellingEntry) {
    const auto table = KPhoneConfig::load(R"({"phone_cfg": [
        {"name": "no conditions"}, {"name": "empty list", "id_device": ""}, {"id_brand": "nameless"}, 7,
        {"name": "bad map", "id_brand": "Z", "id_device": "d", "func_map": 1},
        {"name": "model", "id_model": "X0;X1"}, {"name": "later", "id_model": "X1"},
        {"name": "model and brand", "id_model": "X1", "id_brand": "Z"},
        {"name": "version", "id_android_ver": "19;21"}]})");
    const std::pair<DeviceIdentity, std::string> cases[] = {
        {{"X1", "d", "Z", 21}, "model and brand"},
        {{"X1", "d", "Y", 22}, "model"},
        {{"X1", "d", "Y", 21}, "version"},
        {{"X2", "", "nameless", 22}, ""},
    };
    // A matching version outweighs a model, but model and brand together outweigh a version.
    // Between the equals "model" and "later" the first wins. The entry whose func_map is a number
    // is passed over, though its device and brand fit the first case.
    for (const auto& [device, expected] : cases) {
        const KPhoneCfgItem* const entry = table.value().FindCfg(device);
        EXPECT_EQ(entry ? entry->name : "", expected);
    }
    for (const char* const bad : {"", "[]", "{}", R"({"phone_cfg": {}})"}) {
        EXPECT_FALSE(KPhoneConfig::load(bad)) << bad;
    }
}

TEST(PhoneConfig, KeepsTheMixingValuesOfEachEntryAndNoneOfTheTable) {
    const auto table =
        KPhoneConfig::load(R"({"base_cfg": "top", "mix_gap": 9, "mix_filllen": 9, "mix_offset": 9,
        "phone_cfg": [{"name": "plain"},
        {"name": "tuned", "base_cfg": "b", "mix_gap": 256, "mix_filllen": 512, "mix_offset": 3}]})");
    const auto valuesOf = [](const KPhoneCfgItem& entry) {
        return std::tuple(entry.baseConfig, entry.mixGap, entry.mixFillLength, entry.mixOffset);
    };
    ASSERT_EQ(table.value().entries.size(), 2u);
    EXPECT_EQ(valuesOf(table->entries[0]), std::tuple("", 0, 0, 0));
    EXPECT_EQ(valuesOf(table->entries[1]), std::tuple("b", 256, 512, 3));
}

TEST_F(MixPolicyTest, AppliesItsRulesInOrder) {
    struct Case {
        std::string table;
        int memory;
        int userSwitch;
        int decodeTime;
        int expected;
        bool offersSwitch;
    };
    const std::string none = R"("phone_cfg": [])";
    // Left open, so that each case can add members to the entry and close the brackets itself.
    const std::string entry = R"("enable_mix": 1, "phone_cfg": [{"name": "n", "id_model": "X1")";
    // In the first case a memory of 1 is too little as well, but support is judged earlier and
    // gives -5. A memory of 0 does not count as too little. The number 1 is not taken for true in
    // enable, hence -8. The decode time must exceed its limit: 51 does, 50 does not.
    const Case cases[] = {
        {entry + R"(, "enable": true, "support": false}])", 1, 1, 0, -5, false},
        {entry + R"(, "enable": true}])", 1 << 19, 1, 0, -7, false},
        {entry + R"(, "enable": true}])", 0, 1, 0, 1, false},
        {entry + R"(, "enable": 1}])", kPlentyOfMemory, 0, 0, -8, true},
        {none, kPlentyOfMemory, 1, 0, 2, true},
        {none + R"(, "enable_decode_time": 50)", kPlentyOfMemory, 0, 51, 3, false},
        {none + R"(, "enable_decode_time": 50)", kPlentyOfMemory, 0, 50, -8, true},
    };
    java().answer("getModel", std::string("X1"));
    for (const Case& given : cases) {
        setAudioTable(given.table);
        java().answer("getUserEnableMix", given.userSwitch);
        java().answer("getDecodeSimpleTime", given.decodeTime);
        EXPECT_EQ(decide(given.memory), given.expected) << given.table;
        KMixPolicy policy;
        policy.init();
        EXPECT_EQ(policy.getEnableMixSwitch(given.memory), given.offersSwitch) << given.table;
    }
}

TEST_F(MixPolicyTest, ACrashTurnsMixingOffForOneStartAndOnlyWhenTheTableAsks) {
    KMixPolicy crashed;
    crashed.init();
    crashed.startDetectCrashThisTime();
    EXPECT_EQ(engine::readFile(filesFolder() / "crash.tst"), "1\n");
    EXPECT_EQ(decide(), 1);

    setAudioTable(R"("enable_mix": 1, "detect_crash": 1, "phone_cfg": [])");
    // The marker is still there, since the check without detect_crash left it alone. This check
    // uses it up, so the next one mixes again.
    EXPECT_EQ(decide(), -1);
    EXPECT_EQ(decide(), 1);
}

} // namespace
} // namespace melorune

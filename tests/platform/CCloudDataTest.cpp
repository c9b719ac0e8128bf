/*
 * Checks that cloud settings are read afresh at each query, and that the pair of ad types stays
 * fixed within one CCloudData but changes with the next.
 */
#include "platform/CCloudData.h"

#include "engine/io/Store.h"
#include "support/EngineTest.h"

namespace melorune {
namespace {

using CCloudDataTest = EngineTest;

TEST_F(CCloudDataTest, RemoteValuesReplaceTheDefaultsAtOnce) {
    java().answer("getAndroidIdLast", 40);
    const CCloudData& cloud = CCloudData::instance();
    EXPECT_TRUE(cloud.isInRangTab());
    EXPECT_TRUE(cloud.openHallRecomend());
    // An id of 40 is outside a range of 40: the bound is exclusive.
    java().setRemote("range_tab", 40);
    java().setRemote("challenge_key", 2);
    java().setRemote("claim_key", 2);
    EXPECT_FALSE(cloud.isInRangTab());
    EXPECT_FALSE(cloud.openHallRecomend());
    EXPECT_TRUE(cloud.isClaimkey());
}

TEST_F(CCloudDataTest, LaunchesTakeTurnsBetweenThePairsOfAdTypes) {
    // Without the empty entry three types remain, too few for two pairs, so "1,2" comes back.
    engine::store().setString("IOSADCONFIG", "a,,b,c");
    EXPECT_EQ(CCloudData().getIOSADType(), "1,2");
    engine::store().setString("IOSADCONFIG", "a,,b,c,d");
    CCloudData first;
    EXPECT_EQ(first.getIOSADType(), "a,b");
    EXPECT_EQ(first.getIOSADType(), "a,b");
    EXPECT_EQ(CCloudData().getIOSADType(), "c,d");
}

} // namespace
} // namespace melorune

/*
 * Checks how CSingleton deletes its instances, by letting each destructor add its letter to a
 * shared string.
 */
#include "core/CSingleton.h"

#include <gtest/gtest.h>

#include <string>

namespace melorune {
namespace {

std::string deletions;

template <char Name>
struct Manager : CSingleton<Manager<Name>> {
    ~Manager() override { deletions += Name; }
};

TEST(CSingleton, InstancesAreDeletedOnceInTheOrderOfTheirMaking) {
    deletions.clear();
    Manager<'b'>::instance();
    Manager<'c'>::instance();
    Manager<'a'>::instance();
    Manager<'c'>::deleteInstance();

    CSingletonBase::DeleteAll();

    // c was deleted by hand and comes first. DeleteAll then takes b and a as they were made,
    // without deleting c again.
    EXPECT_EQ(deletions, "cba");
    EXPECT_EQ(Manager<'a'>::existing(), nullptr);
}

TEST(CSingleton, ALocalObjectLeavesTheSharedInstanceAlone) {
    const auto* shared = &Manager<'a'>::instance();
    { const Manager<'a'> local; }
    EXPECT_EQ(Manager<'a'>::existing(), shared);
    CSingletonBase::DeleteAll();
}

} // namespace
} // namespace melorune

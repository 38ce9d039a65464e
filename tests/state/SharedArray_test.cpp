/*
 * Checks that SharedArray behaves as a handle to common storage: assignment, copy and move all
 * leave both sides looking at the same elements and the same length. StageData is used as a
 * holder, since copying a record must keep that link. The remaining tests cover plain bool
 * references and the error for an index out of range.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/state/SharedArray.h"
#include "game/state/StageData.h"

namespace {

TEST(SharedArrayTest, AssignmentAndCopySharePlayFlagsBothWays) {
    SharedArray<bool> live(3);
    StageData record;
    EXPECT_FALSE(record.haveTarget.sharesWith(live));
    record.haveTarget = live;
    StageData copy = record;
    live[1] = true;
    EXPECT_TRUE(record.haveTarget[1]);
    EXPECT_TRUE(copy.haveTarget[1]);
    copy.haveTarget[2] = true;
    EXPECT_EQ(live.values(), (std::vector<bool>{false, true, true}));
    // The length is shared too: growing through one handle from 3 to 5 is seen by the record.
    live.resize(5);
    EXPECT_EQ(record.haveTarget.size(), 5u);
}

TEST(SharedArrayTest, MovedFromArrayStillWorks) {
    SharedArray<std::string> names{"key", "rope"};
    SharedArray<std::string> taken = std::move(names);
    EXPECT_EQ(names.size(), 2u);  // a move shares, it never empties the source
    names[0] = "lamp";
    EXPECT_EQ(taken[0], "lamp");
}

TEST(SharedArrayTest, BoolElementsAreRealReferences) {
    SharedArray<bool> flags(2);
    bool& first = flags[0];
    first = true;
    auto copy = flags[1];  // a value, not a proxy that aliases the array
    flags[1] = true;
    EXPECT_FALSE(copy);
    EXPECT_TRUE(flags[0]);
}

TEST(SharedArrayTest, IndexPastTheEndThrows) {
    SharedArray<bool> empty;
    const SharedArray<int> three{1, 2, 3};
    EXPECT_THROW(empty[0], std::out_of_range);
    EXPECT_THROW(three[3], std::out_of_range);
    EXPECT_EQ(three[2], 3);
}

TEST(SharedArrayTest, ABadIndexIsNamedAsItWasGiven) {
    SharedArray<bool> flags(13);
    // 4294967296 is 2 to the 32nd, so cutting the index to 32 bits would make it 0 and accept it.
    for (long long index : {-5LL, 13LL, 4294967296LL}) {
        try {
            flags[index] = true;
            ADD_FAILURE() << index << " was accepted";
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()), "index " + std::to_string(index) + " is outside an array of 13");
        }
    }
    const int negative = -5;
    try {
        (void)flags[negative];
        ADD_FAILURE() << "accepted";
    } catch (const std::out_of_range& e) {
        // That number is 2 to the 64th minus 5, which is what -5 becomes as an unsigned 64-bit
        // value; the message must not show it.
        EXPECT_EQ(std::string(e.what()).find("18446744073709551611"), std::string::npos) << e.what();
    }
}

}  // namespace

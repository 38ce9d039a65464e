#include <gtest/gtest.h>

#include "engine/base/handle.h"

namespace engine {
namespace {

struct Thing : Identified {};

TEST(HandleTest, ReferenceReadsEmptyOnceTargetIsGoneEvenWhenSlotIsReused) {
    auto first = std::make_unique<Thing>();
    Ref<Thing> ref(first.get());
    EXPECT_EQ(ref.get(), first.get());
    first.reset();
    EXPECT_FALSE(ref);
    auto second = std::make_unique<Thing>();  // takes the freed slot with a new generation
    EXPECT_EQ(second->handle().index, ref.handle().index);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(Ref<Thing>());
}

}  // namespace
}  // namespace engine

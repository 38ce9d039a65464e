/*
 * Checks two ways of naming something that may be gone: a Ref to an Identified object, and a
 * SlotId into a SlotMap. Both are driven through the same cycle of create, drop and reuse, where
 * the newcomer takes the old index and the old reference must still fail. Reads through an empty
 * Ref are expected to log one line and throw MissingTarget with that same text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/base/handle.h"
#include "engine/base/slot_map.h"
#include "engine/physics/log_capture.h"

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

TEST(HandleTest, ExpectReturnsALiveTargetAndThrowsNamingAMissingOne) {
    auto live = std::make_unique<Thing>();
    EXPECT_EQ(&Ref<Thing>(live.get()).expect("the live thing"), live.get());

    // Two kinds of empty are compared: `stale` had a target that died, `never` had none. Both must
    // give the same message.
    auto gone = std::make_unique<Thing>();
    const Ref<Thing> stale(gone.get());
    gone.reset();
    const Ref<Thing> never;
    for (const Ref<Thing>* empty : {&stale, &never}) {
        testing_support::LogCapture log;
        try {
            empty->expect("Tester: the thing");
            ADD_FAILURE() << "no exception for an empty reference";
        } catch (const MissingTarget& e) {
            EXPECT_STREQ(e.what(), "Tester: the thing is missing");
        }
        EXPECT_EQ(log.text(), "Tester: the thing is missing\n");
    }
}

struct Counter : Identified {
    int n = 0;
};

// The arrow and the star refuse an empty Ref in every build (NDEBUG included): logged and thrown, never null.
TEST(HandleTest, ArrowAndStarOnAnEmptyRefLogAndThrow) {
    auto live = std::make_unique<Counter>();
    const Ref<Counter> ref(live.get());
    ref->n = 3;
    EXPECT_EQ((*ref).n, 3);

    live.reset();
    const std::string expected = "a Ref read through -> or * while empty (test it or use expect()) is missing";
    // The lambdas capture nothing, so they convert to plain function pointers and can share one
    // table.
    const std::pair<const char*, void (*)(const Ref<Counter>&)> reads[] = {
        {"arrow", [](const Ref<Counter>& r) { ++r->n; }},
        {"star", [](const Ref<Counter>& r) { ++(*r).n; }},
    };
    // The list holds a copy of `ref`, so this also shows that a copied Ref is empty once the
    // target is gone.
    for (const Ref<Counter>& empty : {ref, Ref<Counter>()}) {
        for (const auto& [name, read] : reads) {
            testing_support::LogCapture log;
            try {
                read(empty);
                ADD_FAILURE() << name << ": no exception for an empty reference";
            } catch (const MissingTarget& e) {
                EXPECT_EQ(e.what(), expected) << name;
            }
            EXPECT_EQ(log.text(), expected + "\n") << name;
        }
    }
}

struct Tag {};
using Id = SlotId<Tag>;

TEST(SlotMapTest, ZeroIsNullAndAnErasedIdStaysRejectedWhenItsSlotIsReused) {
    SlotMap<Id, int> map;
    EXPECT_EQ(map.find(Id{}), nullptr);
    const Id first = map.insert();
    EXPECT_TRUE(first);
    // Indexing takes the bare slot index, so no generation is compared here; find() takes the
    // whole id and can turn an old one away.
    map[first.index] = 7;
    ASSERT_NE(map.find(first), nullptr);
    EXPECT_EQ(*map.find(first), 7);

    EXPECT_TRUE(map.erase(first));
    EXPECT_FALSE(map.erase(first));
    const Id second = map.insert();
    EXPECT_EQ(second.index, first.index);
    EXPECT_EQ(map.find(first), nullptr);
    EXPECT_EQ(map[second.index], 7);  // a reused slot keeps its storage for the caller to overwrite
    EXPECT_EQ(map.idAt(second.index), second);
    EXPECT_EQ(map.liveCount(), 1u);
    // The null id and an index that was not handed out are both refused without touching the
    // count, which stays at 1.
    EXPECT_FALSE(map.erase(Id{}));
    EXPECT_FALSE(map.erase(Id{99, 1}));
    EXPECT_EQ(map.liveCount(), 1u);
}

}  // namespace
}  // namespace engine

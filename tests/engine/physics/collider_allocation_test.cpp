#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "support/alloc_counter.h"

namespace engine {
namespace {

// The whole cast, with the sync of moved colliders that comes before it, allocates nothing once every
// collider has been synced the first time.
TEST(ColliderAllocationTest, CastsAfterMovesAllocateNothing) {
    Engine eng;
    GameObject& board = eng.createObject("Board");
    std::vector<GameObject*> items;
    for (int i = 0; i < 300; ++i) {
        GameObject& o = eng.createObject("Item", &board);
        o.transform().setLocalPosition({i % 20 * 0.5f, i / 20 * 0.5f, i % 3 * 0.1f});
        o.layer = i % 4;
        if (i % 3 == 0) o.addComponent<CircleCollider2D>().radius = 0.4f;
        if (i % 3 == 1) o.addComponent<BoxCollider2D>().size = {0.6f, 0.3f};
        if (i % 3 == 2) o.addComponent<PolygonCollider2D>().points = {{0, 0}, {0.8f, 0}, {0.8f, 0.8f}, {0.4f, 0.2f}};
        items.push_back(&o);
    }
    Physics2D& physics = physics2D(eng);
    std::array<CastHit, 6> hits;
    physics.circleCast({0, 0}, 0.28f, ~0u, hits);  // first sync fills every collider's storage

    int total = 0;
    testsupport::AllocationScope scope;
    for (int i = 0; i < 200; ++i) {
        board.transform().setLocalRotation(i * 0.5f);  // every collider moves
        items[i]->transform().setLocalScale({1.1f, 0.9f, 1});
        if (i % 50 == 0) items[i]->transform().setAsLastSibling();  // renumbers the hierarchy too
        total += physics.circleCast({i % 20 * 0.5f, i % 15 * 0.5f}, 0.28f, i % 2 ? ~0u : 0b0101u, hits);
    }
    EXPECT_EQ(scope.count(), 0u);
    EXPECT_GT(total, 0);
}

}  // namespace
}  // namespace engine

/*
 * Checks 2D colliders from the outside: each test builds objects with colliders in a real engine,
 * then asks which names a circle cast at a world point returns. The fixture's helpers carry the
 * flow: one creates an object, one adds a circle to it, and one casts and turns the hits into
 * names that can be compared with a list. Between building and casting, the tests move, hide,
 * destroy, re-rank or edit things, so they pin down which changes the next cast sees by itself and
 * which need a refresh or an engine step first. Tests with a table of cases start a new scene for
 * each case, since the engine is shared across the whole test.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/log_capture.h"
#include "engine/physics/physics_2d.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

// A fresh engine with an empty scene; casts return the names of the hit colliders' objects, best first.
class ColliderTest : public ::testing::Test {
protected:
    // The position is local, so with a parent given it is relative to that parent and goes through
    // the parent's rotation and scale.
    GameObject& object(const std::string& name, Vec3 at = {}, GameObject* parent = nullptr) {
        GameObject& o = eng.createObject(name, parent);
        o.transform().setLocalPosition(at);
        return o;
    }
    // The radius is assigned after the component is added, and tests may still edit other fields
    // through the returned reference. Before the first cast such edits need no refresh().
    CircleCollider2D& circle(const std::string& name, Vec3 at, float radius, GameObject* parent = nullptr) {
        auto& c = object(name, at, parent).addComponent<CircleCollider2D>();
        c.radius = radius;
        return c;
    }
    // The default radius makes the cast nearly a point, so probes placed 0.05 inside or outside an
    // edge give a clear answer. The buffer holds six hits, so a scene with more colliders under
    // the cast would give only six names.
    Names cast(Vec2 at, float radius = 0.01f, uint32_t mask = ~0u) {
        std::array<CastHit, 6> hits;
        const int n = physics2D(eng).circleCast(at, radius, mask, hits);
        Names out;
        for (int i = 0; i < n; ++i) {
            // A hit carries an id rather than a pointer, so it has to be resolved back to a
            // collider. A hit that no longer resolves shows up as "?" and fails the comparison
            // instead of crashing the test.
            Collider2D* c = Physics2D::colliderOf(hits[i]);
            out.push_back(c ? c->gameObject().name : "?");
        }
        return out;
    }

    // GoogleTest builds a new fixture for each test, so no object, draw rank or layer set in one
    // test reaches another.
    Engine eng;
};

// A world position for a near-point cast, and whether the one shape in the scene should be hit
// there.
struct Probe {
    Vec2 at;
    bool hit;
};

// One shape under one parent. The parent's values apply on top of the child's local ones, so the
// probes are world positions after both. addCollider is a function because each case adds a
// different component type.
struct PlacedShape {
    const char* name;
    std::function<void(GameObject&)> addCollider;
    Vec3 parentPosition;
    float parentRotation;
    Vec3 parentScale;
    Vec3 localPosition;
    float localRotation;
    std::vector<Probe> probes;
};

// Each case pairs a probe that hits with one that would hit if a transform were dropped. For the
// first case the object is at (2, 3) and the offset is (1, 0), so the centre is (3, 3): (3.4, 3)
// is 0.4 away and hit with radius 0.5, while the object's own position (2, 3) is 1 away and
// missed.
TEST_F(ColliderTest, ShapesFollowTheirObjectsPositionRotationAndParentScale) {
    // The inner lambda captures by value because offset and radius are gone by the time the case
    // loop calls it.
    const auto circle = [](Vec2 offset, float radius) {
        return [=](GameObject& o) {
            auto& c = o.addComponent<CircleCollider2D>();
            c.offset = offset;
            c.radius = radius;
        };
    };
    // The size is the full width and height, not half of it: a 4 by 1 box turned 90 degrees covers
    // y from -2 to 2 and x from -0.5 to 0.5, so (0, 1.9) and (0.45, 0) are both hit.
    const auto box = [](Vec2 offset, Vec2 size) {
        return [=](GameObject& o) {
            auto& c = o.addComponent<BoxCollider2D>();
            c.offset = offset;
            c.size = size;
        };
    };
    // A "U" three wide and three high with a notch one wide from y = 1 up.
    const auto u = [](GameObject& o) {
        o.addComponent<PolygonCollider2D>().points = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    };
    // Three traces. Parent scale 2 by 3: the centre (1, 0) goes to (2, 0) and the radius becomes
    // 0.5 * 3 = 1.5, so y = 1.45 hits and 1.55 misses. Box with offset: (1, 0) turned 90 degrees
    // and doubled is (0, 2), and the box is 2 wide, so it spans y 1 to 3 and contains (0, 2.9).
    // "U" scaled 2 and turned 180: world is -2 times local, so (-3, -5) comes from (1.5, 2.5),
    // which is in the notch.
    const std::vector<PlacedShape> cases = {
        {"circle with offset on a moved object", circle({1, 0}, 0.5f), {}, 0, {1, 1, 1}, {2, 3, 0}, 0,
         {{{3.4f, 3}, true}, {{3, 3.45f}, true}, {{2, 3}, false}, {{3.6f, 3}, false}}},
        {"circle under a parent scaled 2 by 3: the larger axis scales the radius", circle({}, 0.5f), {}, 0, {2, 3, 1},
         {1, 0, 0}, 0, {{{2, 1.45f}, true}, {{2, 1.55f}, false}, {{2, 0}, true}}},
        {"circle offset turned by a rotated parent", circle({1, 0}, 0.25f), {5, 5, 0}, 90, {1, 1, 1}, {}, 0,
         {{{5, 6}, true}, {{6, 5}, false}}},
        {"box turned 90 degrees by its parent lies along y", box({}, {4, 1}), {}, 90, {1, 1, 1}, {}, 0,
         {{{0, 1.9f}, true}, {{1.9f, 0}, false}, {{0.45f, 0}, true}}},
        {"box with offset, own rotation and a scaled parent", box({1, 0}, {1, 1}), {0, 0, 0}, 0, {2, 2, 1}, {}, 90,
         {{{0, 2}, true}, {{0, 2.9f}, true}, {{2, 0}, false}}},
        {"concave polygon: the notch is empty", u, {10, 0, 0}, 0, {1, 1, 1}, {}, 0,
         {{{10.5f, 2.5f}, true}, {{11.5f, 2.5f}, false}, {{11.5f, 0.5f}, true}, {{12.5f, 2.5f}, true}}},
        {"concave polygon under a parent scaled 2 and turned 180", u, {}, 180, {2, 2, 1}, {}, 0,
         {{{-1, -5}, true}, {{-3, -5}, false}, {{-5, -5}, true}, {{1, -1}, false}}},
    };
    for (const auto& c : cases) {
        // Without an empty scene, the "Shape" of the case before could answer the probes of this
        // one.
        eng.newScene();
        GameObject& parent = object("Parent", c.parentPosition);
        parent.transform().setLocalRotation(c.parentRotation);
        parent.transform().setLocalScale(c.parentScale);
        GameObject& child = object("Shape", c.localPosition, &parent);
        child.transform().setLocalRotation(c.localRotation);
        c.addCollider(child);
        for (const Probe& p : c.probes)
            EXPECT_EQ(cast(p.at), p.hit ? Names{"Shape"} : Names{}) << c.name << " at (" << p.at.x << ", " << p.at.y << ")";
    }
}

// The moves build on each other, so their order is part of the test. The ball goes to (3, 0), (3,
// 4), (0, 7), then (0, 4.3) as the parent shrinks to a tenth, then (-6, -6). There its local place
// is (-100, 60), which becomes its world place under the unscaled new parent at the origin.
TEST_F(ColliderTest, MovesOfTheObjectOrItsParentAreSeenByTheNextCast) {
    GameObject& parent = object("Parent");
    GameObject& ball = circle("Ball", {}, 0.5f, &parent).gameObject();
    // This cast also syncs the collider once, so the moves below test that a known collider is
    // updated, not that a new one is picked up.
    ASSERT_EQ(cast({0, 0}), Names{"Ball"});

    const std::vector<std::pair<const char*, std::function<void()>>> moves = {
        {"object moved", [&] { ball.transform().setLocalPosition({3, 0, 0}); }},
        {"parent moved", [&] { parent.transform().setLocalPosition({0, 4, 0}); }},
        {"parent turned", [&] { parent.transform().setLocalRotation(90); }},
        {"parent scaled", [&] { parent.transform().setLocalScale({0.1f, 0.1f, 1}); }},
        {"placed by world position", [&] { ball.transform().setPosition({-6, -6, 0}); }},
        {"moved under another parent, keeping its local place",
         [&] { ball.transform().setParent(&object("Elsewhere").transform(), false); }},
    };
    Vec2 before(0, 0);
    for (const auto& [name, move] : moves) {
        move();
        // The ball has no offset, so its world position is the circle's centre. Each move is
        // longer than the ball's radius, which is why the old place must come up empty.
        const Vec2 now = ball.transform().position().xy();
        EXPECT_EQ(cast(now), Names{"Ball"}) << name;
        EXPECT_EQ(cast(before), Names{}) << name << ": still at its old place";
        before = now;
    }
}

// A collider counts only if it is enabled, its object is active and the parent is active too. Each
// case switches off one of these and then undoes just that.
TEST_F(ColliderTest, OnlyShownEnabledCollidersAreHitAndComeBackWhenShownAgain) {
    struct Case {
        const char* name;
        std::function<void(GameObject& parent, GameObject& item, Collider2D& c)> off, on;
    };
    const std::vector<Case> cases = {
        {"collider disabled", [](GameObject&, GameObject&, Collider2D& c) { c.setEnabled(false); },
         [](GameObject&, GameObject&, Collider2D& c) { c.setEnabled(true); }},
        {"object hidden", [](GameObject&, GameObject& o, Collider2D&) { o.setActive(false); },
         [](GameObject&, GameObject& o, Collider2D&) { o.setActive(true); }},
        {"parent hidden", [](GameObject& p, GameObject&, Collider2D&) { p.setActive(false); },
         [](GameObject& p, GameObject&, Collider2D&) { p.setActive(true); }},
    };
    for (const auto& c : cases) {
        eng.newScene();
        GameObject& parent = object("Parent");
        CircleCollider2D& collider = circle("Item", {}, 0.5f, &parent);
        // A second collider out of reach of the first shows that an empty result comes from the
        // switched-off item and not from a cast that finds nothing at all.
        circle("Other", {5, 0, 0}, 0.5f);
        c.off(parent, collider.gameObject(), collider);
        EXPECT_EQ(cast({0, 0}), Names{}) << c.name;
        EXPECT_EQ(cast({5, 0}), Names{"Other"}) << c.name;
        c.on(parent, collider.gameObject(), collider);
        EXPECT_EQ(cast({0, 0}), Names{"Item"}) << c.name << ", then undone";
    }
}

// Covers both ways to go: A is destroyed as a whole object, B loses only its collider component.
TEST_F(ColliderTest, DestroyedCollidersLeaveTheWorld) {
    GameObject& a = circle("A", {}, 0.5f).gameObject();
    CircleCollider2D& b = circle("B", {}, 0.5f);
    eng.destroy(a);
    eng.destroy(b);
    // The step stands between the destroys and the checks, so nothing is promised here about a
    // cast made earlier in the same frame.
    eng.step(1.0 / 60);
    EXPECT_EQ(cast({0, 0}), Names{});
    EXPECT_EQ(physics2D(eng).colliderCount(), 0u);
}

// Bit n of the mask stands for layer n. Layers 0 and 31 are the two ends of the 32 bits, and a
// mask of 0 hits nothing whatever the layer.
TEST_F(ColliderTest, TheObjectsLayerIsTestedAgainstTheMask) {
    struct Case {
        int layer;
        uint32_t mask;
        bool hit;
    };
    const std::vector<Case> cases = {
        {0, 1u << 0, true}, {8, 1u << 8, true}, {8, ~(1u << 8), false}, {31, 1u << 31, true}, {3, 0, false},
    };
    for (const Case& c : cases) {
        eng.newScene();
        circle("Item", {}, 0.5f).gameObject().layer = c.layer;
        EXPECT_EQ(cast({0, 0}, 0.01f, c.mask), c.hit ? Names{"Item"} : Names{}) << "layer " << c.layer << " mask " << c.mask;
    }
    // A layer changed by code counts from the end of the frame on.
    eng.newScene();
    GameObject& item = circle("Item", {}, 0.5f).gameObject();
    item.layer = 5;
    eng.step(1.0 / 60);
    EXPECT_EQ(cast({0, 0}, 0.01f, 1u << 5), Names{"Item"});
    EXPECT_EQ(cast({0, 0}, 0.01f, 1u << 0), Names{});
}

TEST_F(ColliderTest, FrontMostFirstByDepthThenLaterInTheHierarchyThenNearest) {
    // Ranks by z alone, with smaller z in front, in place of the default that follows the sprites'
    // draw order.
    physics2D(eng).setDrawRank(Physics2D::depthRank);
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, Vec3>> items;  // in hierarchy order
        Names expected;
    };
    const std::vector<Case> cases = {
        {"nearer z on top", {{"Far", {0, 0, 1}}, {"Near", {0, 0, -1}}, {"Mid", {0, 0, 0}}}, {"Near", "Mid", "Far"}},
        {"equal z: later in the hierarchy on top", {{"First", {}}, {"Second", {}}, {"Third", {}}},
         {"Third", "Second", "First"}},
        {"depth wins over distance", {{"CloseBehind", {0, 0, 2}}, {"AsideInFront", {0.6f, 0, -2}}},
         {"AsideInFront", "CloseBehind"}},
    };
    // In the last case the cast of radius 0.3 is inside "CloseBehind" and 0.1 short of
    // "AsideInFront" (0.6 - 0.5). The farther one still comes first because its z is -2 against 2.
    for (const auto& c : cases) {
        eng.newScene();
        for (const auto& [name, at] : c.items) circle(name, at, 0.5f);
        EXPECT_EQ(cast({0, 0}, 0.3f), c.expected) << c.name;
    }

    // Children come after their parent in the hierarchy, and a reorder is seen by the next cast.
    eng.newScene();
    // A1 is created last but sits under A, so the hierarchy reads A, A1, B and the hits come out
    // reversed. Moving A to the end takes A1 along: B, A, A1.
    GameObject& a = circle("A", {}, 0.5f).gameObject();
    circle("B", {}, 0.5f);
    circle("A1", {}, 0.5f, &a);
    EXPECT_EQ(cast({0, 0}), (Names{"B", "A1", "A"}));
    a.transform().setAsLastSibling();
    EXPECT_EQ(cast({0, 0}), (Names{"A1", "A", "B"}));
}

TEST_F(ColliderTest, TheDrawRankHookDecidesWhatIsInFront) {
    // Stands in for the sprite renderers' draw order: a rank per object name.
    const std::vector<std::pair<std::string, int32_t>> ranks = {{"Back", -5}, {"Front", 7}, {"Middle", 0}};
    // The hook refers to the local ranks, so it must not be called after they go out of scope. It
    // is replaced by depthRank before the test ends.
    physics2D(eng).setDrawRank([&](const GameObject& o) {
        for (const auto& [name, rank] : ranks)
            if (o.name == name) return rank;
        // Both returns must have the same type for the lambda's return type to be deduced.
        return int32_t{0};
    });
    circle("Front", {0, 0, 5}, 0.5f);   // far by depth, but ranked first
    circle("Back", {0, 0, -5}, 0.5f);
    circle("Middle", {}, 0.5f);
    EXPECT_EQ(cast({0, 0}), (Names{"Front", "Middle", "Back"}));

    // Changing the hook is enough for the next cast to rank the same colliders anew: Back has z =
    // -5 and now leads, Front has z = 5 and goes last.
    physics2D(eng).setDrawRank(Physics2D::depthRank);
    EXPECT_EQ(cast({0, 0}), (Names{"Back", "Middle", "Front"}));
}

TEST_F(ColliderTest, ByDefaultWhatIsDrawnOnTopIsHitFirst) {
    struct Item {
        const char* name;
        int sortingOrder;  // 0 with no renderer at all
        bool drawn;
    };
    const std::vector<Item> items = {{"Ground", 0, true}, {"Hidden area", 0, false}, {"Lamp", 5, true},
                                     {"Cat", 2, true}};
    for (const Item& i : items) {
        CircleCollider2D& c = circle(i.name, {}, 0.5f);
        // "Ground" and "Hidden area" both list order 0, but only the first gets a renderer. Hidden
        // area is also later in the hierarchy, so if having no renderer merely counted as order 0
        // it would come before Ground.
        if (i.drawn) c.gameObject().addComponent<SpriteRenderer>().sortingOrder = i.sortingOrder;
    }
    physics2D(eng).markChanged();
    EXPECT_EQ(cast({0, 0}), (Names{"Lamp", "Cat", "Ground", "Hidden area"}));
}

// Tries zero, one and two points. A refused polygon must not disturb its neighbours, so Ball is
// still found each time.
TEST_F(ColliderTest, PolygonsWithFewerThanThreePointsAreRefusedWithOneLogLine) {
    const std::vector<std::vector<Vec2>> bad = {{}, {{0, 0}}, {{0, 0}, {2, 0}}};
    for (size_t i = 0; i < bad.size(); ++i) {
        eng.newScene();
        testing_support::LogCapture log;
        GameObject& o = object("Thin" + std::to_string(i));
        o.addComponent<PolygonCollider2D>().points = bad[i];
        circle("Ball", {}, 0.5f);
        for (int frame = 0; frame < 3; ++frame) {
            // Moving the object each frame makes its collider be looked at again, which is what
            // could repeat the log line. The cast radius of 3 would reach the thin outline if it
            // counted.
            o.transform().setLocalPosition({0.1f * frame, 0, 0});
            EXPECT_EQ(cast({0, 0}, 3), Names{"Ball"}) << bad[i].size() << " points";
            eng.step(1.0 / 60);
        }
        EXPECT_EQ(log.lines(), 1) << log.text();
        // The line has to name the object, so that whoever reads the log can find the bad
        // collider.
        EXPECT_NE(log.text().find("Thin" + std::to_string(i)), std::string::npos) << log.text();
        EXPECT_NE(log.text().find("three points"), std::string::npos) << log.text();
    }
}

// Unlike transform moves, field edits on a collider that was already synced are announced with
// refresh(). The point 1.5 from the centre is outside radius 0.5 and inside radius 2, so it tells
// growing and shrinking apart.
TEST_F(ColliderTest, ChangedFieldsCountAfterRefresh) {
    CircleCollider2D& c = circle("Ball", {}, 0.5f);
    ASSERT_EQ(cast({1.5f, 0}), Names{});
    c.radius = 2;
    c.refresh();
    EXPECT_EQ(cast({1.5f, 0}), Names{"Ball"});
    c.radius = 0.5f;
    c.refresh();
    EXPECT_EQ(cast({1.5f, 0}), Names{});
}

}  // namespace
}  // namespace engine

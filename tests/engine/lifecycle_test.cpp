/*
 * Follows objects through waking, showing, starting, stepping, hiding and destruction by comparing
 * a journal that the Recorder components write. The tests load a scene, copy a template or build
 * objects by hand, then advance the engine by whole frames. Waking and showing happen at once,
 * while starts wait for the next frame and destruction for its end. The journal is shared and
 * keeps growing, so it is cleared before a part that is compared in full.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/clone.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using testing_support::journal;
using testing_support::Recorder;
using Journal = std::vector<std::string>;

class LifecycleTest : public testing_support::EngineTest {};

TEST_F(LifecycleTest, SceneLoadWakesAndShowsInFileOrderThenStartsByOrderBeforeTheFirstStep) {
    eng.loadSceneNow(0);
    EXPECT_EQ(journal(), (Journal{"A:wake", "A:show", "A1:wake", "A1:show", "C:wake", "C:show"}));
    journal().clear();
    eng.step(1.0 / 60);
    // C is an EarlyRecorder (start order -10); the inactive B and its child are not touched at all.
    EXPECT_EQ(journal(), (Journal{"C:start", "A:start", "A1:start", "A:step", "A1:step", "C:step"}));
}

TEST_F(LifecycleTest, ARootThatMovesToThePersistentSceneOnWakingSkipsNoRootAfterIt) {
    // K leaves the scene's list of roots while that list is being walked, so E, the next root, is
    // the one that could be skipped. K also starts first but steps last, after the objects of the
    // loaded scene.
    eng.loadSceneNow(2);
    eng.step(1.0 / 60);
    EXPECT_EQ(journal(), (Journal{"K:wake", "K:show", "E:wake", "E:show", "F:wake", "F:show", "K:start", "E:start",
                                  "F:start", "E:step", "F:step", "K:step"}));
}

TEST_F(LifecycleTest, ShowingTheFirstTimeWakesAndStartsHidingReachesOnlyActiveDescendants) {
    eng.loadSceneNow(0);
    eng.step(1.0 / 60);
    GameObject& b = *eng.find("B");
    GameObject& a = *eng.find("A");
    // Hidden before the journal is cleared, so the hide of A below has a child that is already
    // hidden.
    eng.find("A/A1")->setActive(false);
    journal().clear();

    b.setActive(true);
    a.setActive(false);  // A1 is already hidden: no second hide
    EXPECT_EQ(journal(), (Journal{"B:wake", "B:show", "B1:wake", "B1:show", "A:hide"}));
    journal().clear();
    eng.step(1.0 / 60);
    // The starts had to wait for this frame; setActive() alone gave wake and show. B steps ahead
    // of C although it woke later, so steps do not follow the order of waking.
    EXPECT_EQ(journal(), (Journal{"B:start", "B1:start", "B:step", "B1:step", "C:step"}));
    journal().clear();

    a.setActive(true);  // shown again: no second wake or start; A1 stays hidden
    eng.step(1.0 / 60);
    EXPECT_EQ(journal(), (Journal{"A:show", "A:step", "B:step", "B1:step", "C:step"}));
}

// Naming a hidden object as about to show tells its components and its children's once, wakes and starts
// nothing, and lists it until it is found shown or is gone.
TEST_F(LifecycleTest, AnObjectAboutToShowIsToldOnceAndListedUntilShownOrGone) {
    eng.loadSceneNow(0);
    eng.step(1.0 / 60);
    Scene& scene = eng.activeScene();
    GameObject& b = *eng.find("B");
    journal().clear();
    scene.showSoon(b);
    // The repeated call must add neither a second notice nor a second entry in the list.
    scene.showSoon(b);
    EXPECT_EQ(journal(), (Journal{"B:shown soon", "B1:shown soon"}));
    EXPECT_EQ(scene.shownSoon(), (std::vector<const GameObject*>{&b}));
    b.setActive(true);
    EXPECT_TRUE(scene.shownSoon().empty()) << "shown";
    // Hiding the object again does not put it back on the list; that would take another
    // showSoon().
    b.setActive(false);
    EXPECT_TRUE(scene.shownSoon().empty()) << "hidden again after it showed";
    GameObject& c = *eng.find("C");
    // C is hidden first so that it can be listed, and it is then destroyed without having been
    // shown, the other way off the list.
    c.setActive(false);
    scene.showSoon(c);
    EXPECT_EQ(scene.shownSoon().size(), 1u);
    eng.destroy(c);
    // The destruction takes effect in this frame, so the list is checked after it.
    eng.step(1.0 / 60);
    EXPECT_TRUE(scene.shownSoon().empty()) << "destroyed";
}

TEST_F(LifecycleTest, CopyWakesAndShowsDuringTheCopyAndStartsBeforeItsFirstStep) {
    auto tmpl = Assets::loadTemplate("Prefabs/pair");
    GameObject& parent = eng.createObject("Parent");
    // The parent is neither turned nor scaled, so placements simply add: (10,0,0) plus the copy's
    // own (1,2,0) gives the (11,2,0) expected below.
    parent.transform().setLocalPosition({10, 0, 0});
    GameObject& copy = eng.instantiate(*tmpl, &parent);
    EXPECT_EQ(journal(), (Journal{"P:wake", "P:show", "Q:wake", "Q:show"}));
    EXPECT_EQ(copy.transform().position(), (Vec3{11, 2, 0}));  // local placement kept under the parent
    journal().clear();
    eng.step(1.0 / 60);
    EXPECT_EQ(journal(), (Journal{"P:start", "Q:start", "P:step", "Q:step"}));
}

TEST_F(LifecycleTest, CopyRedirectsReferencesIntoTheCopyAndKeepsOutsideOnes) {
    GameObject& outside = eng.createObject("Outside");
    auto tmpl = Assets::loadTemplate("Prefabs/pair");
    GameObject& first = eng.instantiate(*tmpl);
    // `other` now points outside the tree while `peer` points inside it, so copying `first` tests
    // both rules at once.
    first.getComponent<Recorder>()->other = Ref<GameObject>(&outside);
    GameObject& second = eng.instantiate(first);

    const Recorder* p = second.getComponent<Recorder>();
    const GameObject* inner = &second.transform().find("Inner")->gameObject();
    EXPECT_EQ(p->other.get(), &outside);
    EXPECT_EQ(p->peer.get(), inner->getComponent<Recorder>());
    // Without redirection the new copy would still point at the inner object of the one it was
    // made from.
    EXPECT_NE(p->peer.get(), first.transform().find("Inner")->gameObject().getComponent<Recorder>());
    EXPECT_EQ(p->label, "P");
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndReferencesReadEmptyAfterwards) {
    eng.loadSceneNow(0);
    eng.step(1.0 / 60);
    GameObject& a = *eng.find("A");
    Ref<GameObject> ref(&a);
    Ref<Recorder> child(eng.find("A/A1")->getComponent<Recorder>());
    journal().clear();
    eng.destroy(a);
    EXPECT_TRUE(ref);  // still there until the flush
    eng.step(1.0 / 60);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(child);
    // Entries are counted instead of comparing the whole journal, since the other objects log
    // their steps in the same frame. The child must be hidden exactly once even though destroy()
    // was called on its parent.
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "A:destroy"), 1);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "A1:hide"), 1);
    EXPECT_EQ(eng.find("A"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyCountsScaledTime) {
    GameObject& o = eng.createObject("Temp");
    Ref<GameObject> ref(&o);
    eng.destroy(o, 0.5f);
    // At time scale 0 the frames pass but the delay does not run down, so 120 of them must not
    // destroy the object.
    eng.setTimeScale(0);
    frames(120);
    EXPECT_TRUE(ref);
    eng.setTimeScale(1);
    // At 60 frames a second 0.5 s is 30 frames. The checks after 29 and 31 stand on either side,
    // so rounding in the summed time cannot upset the test.
    frames(29);
    EXPECT_TRUE(ref);
    frames(2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, PersistentObjectSurvivesSceneLoadsAndSceneObjectsDoNot) {
    eng.loadSceneNow(0);
    GameObject& c = *eng.find("C");
    eng.markPersistent(c);
    Ref<GameObject> kept(&c), gone(eng.find("A"));
    // Unlike loadSceneNow(), this is a request: the switch happens during the step that follows.
    eng.loadScene(1);
    eng.step(1.0 / 60);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(gone);
    EXPECT_NE(eng.find("D"), nullptr);
    // The survivor must also stay reachable by name, and as the same object rather than a new one.
    EXPECT_EQ(eng.find("C"), kept.get());
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "C:destroy"), 0);
}

TEST_F(LifecycleTest, LookupsByTagChildAndComponent) {
    GameObject& root = eng.createObject("Root");
    GameObject& hidden = eng.createObject("Hidden", &root);
    GameObject& leaf = eng.createObject("Leaf", &hidden);
    leaf.tag = "chat";
    auto& rec = leaf.addComponent<Recorder>();
    // Only the middle object is switched off; the leaf is hidden through its parent. A path lookup
    // still reaches it, but the component search skips it unless passed true.
    hidden.setActive(false);

    EXPECT_EQ(eng.findWithTag("chat"), nullptr);  // only shown objects are found by tag
    EXPECT_EQ(root.transform().find("Hidden/Leaf"), &leaf.transform());
    EXPECT_EQ(root.getComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root.getComponentInChildren<Recorder>(true), &rec);
    hidden.setActive(true);
    EXPECT_EQ(eng.findWithTag("chat"), &leaf);
    EXPECT_EQ(eng.findAllWithTag("chat").size(), 1u);
}

TEST_F(LifecycleTest, ReparentKeepsWorldOrLocalPlacement) {
    GameObject& a = eng.createObject("A");
    a.transform().setLocalPosition({10, 0, 0});
    a.transform().setLocalScale({2, 2, 1});
    // A child at local (1,1,0) is scaled to (2,2,0), turned by 90 degrees to (-2,2,0) and moved by
    // 10 to (8,2,0). That is the result when the local placement is kept; keeping the world
    // placement leaves it at (1,1,0).
    a.transform().setLocalRotation(90);
    struct Case {
        bool keepWorld;
        Vec3 world;
    };
    for (Case c : {Case{true, {1, 1, 0}}, Case{false, {8, 2, 0}}}) {
        GameObject& o = eng.createObject("O");
        o.transform().setLocalPosition({1, 1, 0});
        o.transform().setParent(&a.transform(), c.keepWorld);
        const Vec3 w = o.transform().position();
        // Compared with a tolerance because the rotation goes through floating-point arithmetic
        // and need not land exactly on whole numbers.
        EXPECT_NEAR(w.x, c.world.x, 1e-4) << c.keepWorld;
        EXPECT_NEAR(w.y, c.world.y, 1e-4) << c.keepWorld;
    }
}

}  // namespace
}  // namespace engine

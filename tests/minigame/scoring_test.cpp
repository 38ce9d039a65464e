// Scoring a tap: combo bands and their words, the kind and party multipliers in single precision, the
// found count and the target, and the three kinds of dog.
#include <gtest/gtest.h>

#include "game/state/DataManager.h"
#include "minigame/minigame_test_support.h"

TEST_F(DogRunTest, EveryComboBandEdgeScoresItsMultiplierAndShowsItsWord) {
    struct Case {
        int combo;
        int base;
        bool gold, metal, party;
        int points;
        const char* word;
        float hitScale;
    };
    // Rows sit at the first and last combo of the bands, such as 10 and 11 or 20 and 21. In the
    // first band the combo adds nothing: a gold dog gives 10 * 1.5 = 15, and a metal one in party
    // time 20 * 3 * 2 = 120.
    const Case cases[] = {
        {1, 10, false, false, false, 10, "Cuddle", 0.75f},   {10, 10, false, false, false, 10, "Cuddle", 0.75f},
        {11, 10, false, false, false, 12, "Bouncy", 0.8f},   {20, 10, true, false, false, 20, "Bouncy", 0.8f},
        {21, 10, false, true, false, 42, "Adorable!", 0.85f}, {30, 10, true, false, true, 55, "Adorable!", 0.85f},
        {31, 5, false, false, false, 9, "Snuggle!", 0.9f},    {31, 100, true, false, false, 388, "Snuggle!", 0.9f},
        {40, 100, false, true, false, 538, "Snuggle!", 0.9f}, {41, 100, true, false, false, 538, "SSquee!!", 0.95f},
        {50, 100, false, true, false, 688, "SSquee!!", 0.95f}, {50, 20, false, true, true, 275, "SSquee!!", 0.95f},
        {51, 10, false, false, true, 30, "SSSuper<br>Fluffy!!!", 1.0f}, {99, 10, false, true, true, 180, "SSSuper<br>Fluffy!!!", 1.0f},
        {1, 20, false, true, true, 120, "Cuddle", 0.75f},    {7, 10, true, false, false, 15, "Cuddle", 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("combo " + std::to_string(c.combo) + " base " + std::to_string(c.base));
        game().isSpecialTime = c.party;
        // Only the base score that fits the case is set and the other is 0, so a tap that read the
        // wrong one would score nothing.
        game().defaultDogScore = c.party ? 0 : c.base;
        game().specialDogScore = c.party ? c.base : 0;
        game().FindTheDog();  // a tap just before, so the next one continues the combo
        // One less than the case names, because the tap under test raises the combo by one itself.
        game().combo = c.combo - 1;
        game().goldDog = c.gold;
        game().metalDog = c.metal;
        // Read after the preparing tap, whose own points must not count in the difference.
        const int before = game().score;
        game().FindTheDog();
        EXPECT_EQ(game().combo, c.combo);
        EXPECT_EQ(game().currentDogScore, c.points);
        EXPECT_EQ(game().score, before + c.points);
        EXPECT_EQ(label("Canvas/HUD/Combo"), c.word);
        // The label's own scale is 1, so the first band's scale is 0.75 as well.
        EXPECT_FLOAT_EQ(obj("Canvas/HUD/Hit").transform().localScale().y, c.hitScale);
        const std::string colour = c.party ? "#FFE900" : "#CB4A2B";
        EXPECT_EQ(label("Canvas/HUD/Score"), "<color=" + colour + ">" + std::to_string(game().score) + "</color>");
        EXPECT_EQ(label("Canvas/HUD/Hit"), "<color=" + colour + ">" + std::to_string(c.combo) + "</color>");
    }
}

TEST_F(DogRunTest, TheComboRestartsAfterItsWindowOfScaledTime) {
    closeBanner();
    seconds(1.5);  // the first second of the app would continue the combo from its starting time -1
    game().FindTheDog();
    EXPECT_EQ(game().combo, 1) << "the first tap of a run starts the combo";
    // Just under the two-second window, so the combo goes on.
    seconds(1.9);
    game().FindTheDog();
    EXPECT_EQ(game().combo, 2);
    eng.setTimeScale(0);
    // Frames at time scale 0 add nothing to the window. Without that, ten seconds would have ended
    // the combo and the next tap would give 1, not 3.
    seconds(10);
    eng.setTimeScale(1);
    game().FindTheDog();
    EXPECT_EQ(game().combo, 3) << "paused time does not count";
    seconds(2.0);
    // One frame more than two seconds, to be clearly past the edge of the window.
    frames(1);
    game().FindTheDog();
    EXPECT_EQ(game().combo, 1);
    // Four taps were scored in all. The restart of the combo leaves the meter alone.
    EXPECT_EQ(game().tempInSpecialCombo, 4) << "every scored tap fills the meter";
}

TEST_F(DogRunTest, TheTargetOnceReachedStaysReached) {
    game().targetDogNum = 2;
    // The count is set by hand because FindTheDog only reads it: after the tap the label still
    // says 1/2. A dog's own click is what raises it.
    game().getDogNum = 1;
    game().FindTheDog();
    EXPECT_FALSE(game().targetIsDone);
    EXPECT_EQ(label("Canvas/HUD/Dogs"), "1/2");
    game().getDogNum = 2;
    game().FindTheDog();
    EXPECT_TRUE(game().targetIsDone);
    EXPECT_EQ(label("Canvas/HUD/Dogs"), "2 100%");
    // Beyond the target the label keeps 100% and shows the plain count, 3, with no "3/2".
    game().getDogNum = 3;
    game().FindTheDog();
    EXPECT_EQ(label("Canvas/HUD/Dogs"), "3 100%");
}

TEST_F(DogRunTest, AGoldDogScoresEveryTapButCountsOnceAndStays) {
    closeBanner();
    frames(1);
    Click_NaughtyDog& gold = placeDog("gold", {6, -3, 0});
    EXPECT_EQ(gold.showTime, 2);
    // Noted before the taps, so the checks measure only what the three taps add.
    const int found = game().getDogNum, part = DataManager::instance->currentPart;
    const std::string save = saveText();
    // Three taps keep the combo in its first band, so each gives 10 * 1.5 = 15 points and the sum
    // is 45.
    for (int i = 0; i < 3; ++i) tapDog(gold);
    EXPECT_EQ(game().getDogNum, found + 1);
    EXPECT_EQ(game().score, 45) << "three taps at the gold multiplier 1.5 of 10";
    EXPECT_EQ(DataManager::instance->currentPart, part + 3) << "every tap counts a part";
    EXPECT_EQ(saveText(), save) << "a tap on a dog writes nothing";
    EXPECT_TRUE(gold.gameObject().activeSelf());
    // The cap counter does not move while the dog is still shown. It rises once the tapped dog has
    // hidden, as checked further down.
    EXPECT_EQ(game().currentGoldDog, 0);

    // Taken while the dog is alive. The reference turns false when the object is destroyed, so it
    // can be tested afterwards without touching freed memory.
    engine::Ref<engine::GameObject> root(gold.gameObject().parent());
    seconds(2.5);  // show time, then the hide animation
    EXPECT_EQ(game().currentGoldDog, 1);
    EXPECT_FALSE(root) << "the copy is destroyed once the dog hides";
    // placeDog adds the copy to the count as the spawner would, and hiding takes it off again, so
    // the count matches the dogs still found in the scene.
    EXPECT_EQ(static_cast<size_t>(game().currentDogNum), dogs().size()) << "every hidden dog gave its place back";
}

TEST_F(DogRunTest, AMetalDogHidesAtOnceAndAnUntappedGoldDogLeavesItsCapAlone) {
    Click_NaughtyDog& metal = placeDog("metal");
    EXPECT_EQ(metal.showTime, 5);
    engine::Ref<engine::GameObject> root(metal.gameObject().parent());
    const int shown = game().currentDogNum;
    // Clicked directly, without a touch. In the same call the dog hides, gives its place back and
    // counts against the metal cap; only the destruction of its root waits.
    metal.ClickDog();
    EXPECT_FALSE(metal.gameObject().activeSelf());
    EXPECT_EQ(game().currentDogNum, shown - 1);
    EXPECT_EQ(game().currentMetalDog, 1);
    EXPECT_EQ(game().getDogNum, 1);
    EXPECT_EQ(game().currentDogScore, 30);
    // Three frames are 0.05 s, and the six after them make 0.15 s, so the two checks lie on either
    // side of the 0.1 s delay.
    frames(3);
    EXPECT_TRUE(root) << "destroyed only 0.1 s later";
    frames(6);
    EXPECT_FALSE(root);

    Click_NaughtyDog& gold = placeDog("gold");
    engine::Ref<engine::GameObject> goldRoot(gold.gameObject().parent());
    // Long enough for the show time of 2 s and the hide animation. Nobody tapped this dog, so its
    // cap counter stays at 0.
    seconds(3);
    EXPECT_FALSE(goldRoot);
    EXPECT_EQ(game().currentGoldDog, 0);
}

TEST_F(DogRunTest, ADogTakesThePartyLookAndTheBandsShowTimeWhenShown) {
    struct Case {
        int found;
        bool party;
        float showTime;  // bases: 2 outside party time, 1 in it
        float speed;
    };
    // Show time is the base times the band's factor: 31 found gives 2 * 0.7 = 1.4 s, and 30 found
    // in party time 1 * 0.8 = 0.8 s. The animation speed depends on party time alone, 5 in it and
    // 1 outside.
    const Case cases[] = {{0, false, 2.0f, 1}, {10, false, 2.0f, 1}, {11, false, 2 * 0.8f, 1}, {31, false, 2 * 0.7f, 1},
                          {56, false, 2 * 0.6f, 1}, {91, false, 1.0f, 1}, {0, true, 1.0f, 5}, {30, true, 0.8f, 5}};
    for (const Case& c : cases) {
        // Set before the dog is placed, because it reads the found count and the party flag when
        // it is shown.
        game().getDogNum = c.found;
        game().isSpecialTime = c.party;
        Click_NaughtyDog& dog = placeDog("normal");
        EXPECT_FLOAT_EQ(dog.showTime, c.showTime) << c.found;
        EXPECT_EQ(dog.getComponent<engine::Animator>()->speed, c.speed);
        EXPECT_EQ(dog.getComponent<engine::SpriteRenderer>()->sprite.path(),
                  c.party ? "Sprites/Play/star.svg" : "Sprites/Play/paw.svg");
    }
    // The look is fixed when shown.
    game().isSpecialTime = true;
    Click_NaughtyDog& partyDog = placeDog("normal");
    // Party time ends while the dog is on screen, and its animation must keep the party speed of
    // 5.
    game().isSpecialTime = false;
    frames(2);
    EXPECT_EQ(partyDog.getComponent<engine::Animator>()->speed, 5);
}

/*
 * Grows a sunflower once the player brings the tool, then produces suns until the stage's quota is
 * used up. Control runs from SunflowerDoneDo through the growth task and finishGrowing into the
 * makeSuns task, which ends in finishProduction. SunflowerInitState enters the same chain at the
 * point the saved flags show. Pictures 0 and 1 belong to growing, 2 to making suns and 3 to the
 * spent flower.
 */
#include "game/puzzles/garden/ActionObj_SunFlower.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "engine/core/object_tweens.h"
#include "game/play/PoolManager.h"
#include "game/puzzles/garden/PlantGrowth.h"
#include "game/state/DataManager.h"
#include "game/state/TextVariant.h"

int ActionObj_SunFlower::pictureFor(int growState) { return growState <= 45 ? 0 : 1; }

void ActionObj_SunFlower::onShow() {
    animator = engine::Ref<engine::Animator>(gameObject().getComponent<engine::Animator>());
    showSunCount();
}

void ActionObj_SunFlower::showSunCount() {
    if (TextShowSunNum) TextShowSunNum->setText(std::to_string(canMakeSunNum));
}

void ActionObj_SunFlower::SunflowerDoneDo() {
    if (isDone) {
        // A started flower takes no tool again; a tap only switches the tip, once the suns have
        // run out.
        if (allSunIsMaked) currentTips = finTips;
        return;
    }
    // Every slot holding the tool's name repeats the start; the scene keeps the name in one slot.
    forEachBagMatch([this](std::size_t i) {
        currentTips = doneTips;
        garden::showPicture(*this, growSunFlower, 0);
        // The slot is marked and the growth started before saveProgress is called, so the save
        // follows the whole change.
        DataManager::instance.expect("ActionObj_SunFlower: the stage state").isUsingItem[i] = true;
        markDone();
        StartGrowUp();
        garden::saveProgress(*this);
    });
    notDoneStep();
}

void ActionObj_SunFlower::StartGrowUp() {
    startTask(garden::growInSteps(
        *this, growState, currentGrowState, putInSun,
        [this](int step) { garden::showPicture(*this, growSunFlower, pictureFor(step)); },
        [this] { finishGrowing(); }));
}

void ActionObj_SunFlower::finishGrowing() {
    garden::showPicture(*this, growSunFlower, 2);
    if (animator) animator->play("stage12_sunCanMake");
    isGrowDone = true;
    garden::setGrownFlag(*this, thisIndex);
    garden::saveProgress(*this);
    if (currentGrowState) garden::barOf(*currentGrowState).setActive(false);
    garden::setActive(putInSun, false);
    // Must be true before StartMakeSun, because the loop in makeSuns tests it and would otherwise
    // end without a sun.
    canMakeSun = true;
    StartMakeSun();
}

void ActionObj_SunFlower::StartMakeSun() { startTask(makeSuns()); }

engine::Routine ActionObj_SunFlower::makeSuns() {
    const DataManager& live = DataManager::instance.expect("ActionObj_SunFlower: the stage state");
    // Collected suns raise currentPart but set no flag in these two lists. With 6 flags set and
    // currentPart at 9, 3 suns were taken, and 6 - 9 + 10 leaves 7 to make.
    const int flagged = static_cast<int>(std::count(live.onlyHavePart.begin(), live.onlyHavePart.end(), true) +
                                         std::count(live.havePart.begin(), live.havePart.end(), true));
    // Ten minus the suns taken so far. Held at 0 or more: a negative quota would never stop the production.
    canMakeSunNum = std::max(0, flagged - live.currentPart + kSunsPerStage);
    showSunCount();
    // A restored flower with nothing left goes straight to its spent look.
    if (canMakeSunNum == 0) {
        finishProduction();
        co_return;
    }
    // The quota is tested after the wait, so the flower finishes one interval after its last sun:
    // with 2 left, suns come at 0 and 5 seconds and the end at 10.
    while (canMakeSun) {
        if (canMakeSunNum == 0) {
            finishProduction();
            co_return;
        }
        makeOneSun();
        showSunCount();
        co_await engine::delayMs(kSunIntervalMs);
    }
}

void ActionObj_SunFlower::makeOneSun() {
    // Lowered before anything can fail, so the production still comes to an end when no sun can be
    // taken from the pool.
    --canMakeSunNum;
    PoolManager* pools = PoolManager::Instance.get();
    if (!pools) return engine::log().error("'{}': no PoolManager; no sun made", gameObject().path());
    const engine::Vec3 at = gameObject().transform().position();
    engine::GameObject* sun = pools->take(pools->makeSunPartStage12, engine::AssetRef<engine::Template>(kSunTemplate),
                                          {at.x, at.y + 3, at.z});
    if (!sun) return;
    engine::Random& random = engine().random();
    const float r1 = random.range(-1.35f, 1.35f);
    const float r2 = random.range(-0.35f, 0.35f);
    // The callback runs a quarter of a second later, when either object may be gone; it holds
    // references it can test instead of raw pointers.
    engine::Ref<engine::GameObject> sunRef(sun);
    engine::Ref<engine::GameObject> self(&gameObject());
    // The flower squashes to 0.9 of its height and springs back while the sun hops out. The sun
    // appears 3 above the flower and rises another 1.4 to 2.1, drifting up to 1.35 to either side.
    engine::tweenScaleAxis(gameObject(), engine::Axis::Y, 0.9f, 0.25f)
        .setEase(engine::Ease::InSine)
        .onComplete([self, sunRef, r1, r2] {
            if (self) engine::tweenScaleAxis(*self, engine::Axis::Y, 1.0f, 0.15f).setEase(engine::Ease::InSine);
            if (!sunRef) return;
            const engine::Vec3 from = sunRef->transform().position();
            engine::tweenMove(*sunRef, {from.x + r1, from.y + 1.75f + r2, from.z}, 0.366f)
                .setEase(engine::Ease::OutSine);
        });
}

void ActionObj_SunFlower::finishProduction() {
    canMakeSun = false;
    // From here on a tap on the flower selects finTips.
    allSunIsMaked = true;
    if (animator) animator->play("notMove");
    garden::showPicture(*this, growSunFlower, 3);
}

void ActionObj_SunFlower::SunflowerInitState() {
    // The tips must be copied first, since the branches below assign doneTips or notDoneTips to
    // currentTips.
    copyTipVariants();
    isGrowDone = garden::grownFlag(*this, thisIndex);
    if (isDone) {
        currentTips = doneTips;
        if (isGrowDone) {
            garden::showPicture(*this, growSunFlower, 2);
            canMakeSun = true;
            // The quota is not restored but counted again from the stage state, so suns made but
            // not taken before are made anew.
            StartMakeSun();
        } else {
            garden::showPicture(*this, growSunFlower, 0);
            StartGrowUp();
        }
    } else {
        garden::showPicture(*this, growSunFlower, 0);
        currentTips = notDoneTips;
    }
}

// The final tip too: the visit where the suns run out shows it without a restore.
void ActionObj_SunFlower::copyTipVariants() {
    Click_ActionObject::copyTipVariants();
    copyTextVariant(savedLanguageID(), finTips, finTips_CN, finTips_EN, finTips_JP, finTips_TC);
}

ENGINE_REGISTER(ActionObj_SunFlower) {
    type.base<Click_ActionObject>()
        .field("finTips", &ActionObj_SunFlower::finTips)
        .field("finTips_CN", &ActionObj_SunFlower::finTips_CN)
        .field("finTips_EN", &ActionObj_SunFlower::finTips_EN)
        .field("finTips_JP", &ActionObj_SunFlower::finTips_JP)
        .field("finTips_TC", &ActionObj_SunFlower::finTips_TC)
        .field("allSunIsMaked", &ActionObj_SunFlower::allSunIsMaked)
        .field("growSunFlower", &ActionObj_SunFlower::growSunFlower)
        .field("growState", &ActionObj_SunFlower::growState)
        .field("putInSun", &ActionObj_SunFlower::putInSun)
        .field("isGrowDone", &ActionObj_SunFlower::isGrowDone)
        .field("canMakeSun", &ActionObj_SunFlower::canMakeSun)
        .field("canMakeSunNum", &ActionObj_SunFlower::canMakeSunNum)
        .field("currentGrowState", &ActionObj_SunFlower::currentGrowState)
        .field("TextShowSunNum", &ActionObj_SunFlower::TextShowSunNum)
        .field("thisIndex", &ActionObj_SunFlower::thisIndex)
        .method("SunflowerDoneDo", &ActionObj_SunFlower::SunflowerDoneDo)
        .method("SunflowerInitState", &ActionObj_SunFlower::SunflowerInitState)
        .method("StartGrowUp", &ActionObj_SunFlower::StartGrowUp)
        .method("StartMakeSun", &ActionObj_SunFlower::StartMakeSun);
}

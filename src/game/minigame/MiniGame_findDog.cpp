/*
 * Runs the timed dog stage one step at a time: advance the clock, age party time, test the party
 * meter, refresh the difficulty, then start a spawn if there is room. Spawning is a routine that
 * places one dog and then waits, and coroutineIsOn keeps a second one from starting meanwhile. On
 * a tap, goldDog or metalDog must be set before FindTheDog, which raises combo, score and the
 * party meter. SpawScore then shows the points left in currentDogScore.
 */
#include "game/minigame/MiniGame_findDog.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/content_limits.h"
#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "engine/core/object_tweens.h"
#include "game/minigame/DogTables.h"
#include "game/play/AudioManager.h"
#include "game/play/GameManager.h"
#include "game/play/PoolManager.h"

namespace {

// Both colour strings reach fmt through fmt::runtime in setLabel, so the compiler does not check
// them. They may refer to no argument but {0}, the number shown between the colour tags.
constexpr const char* kDefaultColour = "<color=#CB4A2B>{0}</color>";
constexpr const char* kPartyColour = "<color=#FFE900>{0}</color>";

// Scene references may be empty; those are passed over, so callers need no test of their own.
void show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

// PlayBGMForChange flips between two tracks and is not told which one is wanted, so a second call
// on entering party time would bring the normal track back.
void switchMusic() {
    if (AudioManager* audio = AudioManager::instance.get())
        audio->PlayBGMForChange();
    else
        engine::warnOnce("MiniGame_findDog: no AudioManager; the party music does not switch");
}

}  // namespace

// Publishes the run as instance, which ShowHide and Stage10_forSheep read on every step, and puts
// the scene into its normal look whatever was left switched on in it. The interval and dog limit
// get their base values here because GetNumChangeDogSet changes nothing until a dog has been
// found.
void MiniGame_findDog::onWake() {
    instance = this;
    current = this;
    comboLastTime = -1;
    show(defaultObject, true);
    show(specialObject, false);
    show(partyTimeIcon, false);
    if (globalVolume) globalVolume->profile = defaultProfile;
    showScoreLabels(kDefaultColour);
    if (hitHub) hitHub->gameObject().setActive(false);
    showDogCount();
    if (timeHub) timeHub->setText(fmt::format("{}", stageTime));
    currentInterval = defaultInterval;
    maxDogNum = defaultShowNum;
    currentDogScore = defaultDogScore;
    if (inSpecialLine) inSpecialLine->setFillAmount(0);
    show(inSpecialLineObj, true);
    show(thisPartyTimeLineObj, false);
}

void MiniGame_findDog::onStep() {
    // onStart sets isPause, so neither the clock nor the spawns move until something outside this
    // class clears it.
    if (isPause) return;
    const float dt = engine().time().deltaTime;
    if (currentTime < stageTime) {
        currentTime += dt;
    } else if (!openOnce) {
        // openOnce makes this a single event. On later steps neither branch is taken and the rest
        // of onStep runs again, so endRun must leave a state in which no spawn can start.
        endRun();
        return;
    }
    // The cast drops the fraction: 12.9 seconds left show as 12, and a last step that overshoots
    // to -0.01 shows 0.
    setLabel(timeHub, "{0}", static_cast<int>(stageTime - currentTime));
    // This block stands before the meter test, so a party that starts in this step takes its look
    // and begins to count in the next one. Its bar drains from 1 to 0: after 3 of 10 seconds the
    // fill is 0.7.
    if (isSpecialTime) {
        if (currentSpecialTime < specialTimeDuration) {
            setLook(true);
            currentSpecialTime += dt;
            if (thisPartyTimeLine && specialTimeDuration > 0)
                thisPartyTimeLine->setFillAmount(1 - currentSpecialTime / specialTimeDuration);
        } else {
            endPartyTime();
        }
    }
    CheckComboSpecialTime();
    GetNumChangeDogSet();
    // The flag also covers the wait after a spawn, so dogs come one per interval however many
    // places are free.
    if (currentDogNum < maxDogNum && !coroutineIsOn) spawnRoutine = startRoutine(SpawnDog());
}

void MiniGame_findDog::setLook(bool party) {
    show(defaultObject, !party);
    show(specialObject, party);
    if (globalVolume) globalVolume->profile = party ? specialProfile : defaultProfile;
}

// Taps during the party have gone on raising tempInSpecialCombo. Without the reset to 0, the meter
// test that follows in the same step would start the next party at once.
void MiniGame_findDog::endPartyTime() {
    show(defaultObject, true);
    show(specialObject, false);
    switchMusic();
    show(inSpecialLineObj, true);
    show(thisPartyTimeLineObj, false);
    showScoreLabels(kDefaultColour);
    if (globalVolume) globalVolume->profile = defaultProfile;
    isSpecialTime = false;
    if (inSpecialLine) inSpecialLine->setFillAmount(0);
    tempInSpecialCombo = 0;
    currentSpecialTime = 0;
}

void MiniGame_findDog::CheckComboSpecialTime() {
    // The meter stays full all through a party, so isSpecialTime has to block this test; otherwise
    // the music would flip on every step.
    if (tempInSpecialCombo < inSpecialTimeNum || isSpecialTime) return;
    show(inSpecialLineObj, false);
    show(thisPartyTimeLineObj, true);
    switchMusic();
    show(partyTimeIcon, true);
    isSpecialTime = true;
    showScoreLabels(kPartyColour);
}

// Works from the base values each time and not from its last result, so running it every step does
// not compound the factor. With 31 dogs found outside party time and a defaultInterval of 2
// seconds, the band gives 0.7 and 4: a wait of 1.4 seconds and defaultShowNum + 4 places.
void MiniGame_findDog::GetNumChangeDogSet() {
    if (getDogNum <= 0) return;
    const dogtables::SpeedBand& band = dogtables::speedBand(getDogNum);
    const float baseInterval = isSpecialTime ? specialInterval : defaultInterval;
    const int baseCount = isSpecialTime ? specialShowNum : defaultShowNum;
    currentInterval = baseInterval * band.factor;
    maxDogNum = baseCount + band.extraDogs;
}

void MiniGame_findDog::endRun() {
    openOnce = true;
    isSpecialTime = false;
    // This flag and stopRoutine below work as a pair: the flag keeps onStep from starting a spawn,
    // and a routine left running would clear it after its wait.
    coroutineIsOn = true;
    show(defaultObject, true);
    show(specialObject, false);
    show(partyTimeIcon, false);
    show(inSpecialLineObj, false);
    show(thisPartyTimeLineObj, false);
    if (globalVolume) globalVolume->profile = defaultProfile;
    // onStep goes on calling the meter test after the end, and a meter left full would open a new
    // party.
    tempInSpecialCombo = 0;
    stopRoutine(spawnRoutine);
    if (GameManager* game = GameManager::Instance.get())
        game->CheckFinish();
    else
        engine::log().error("MiniGame_findDog: the run ended, but no GameManager keeps its result");
}

engine::Routine MiniGame_findDog::SpawnDog() {
    coroutineIsOn = true;
    if (currentDogNum >= maxDogNum) {
        // Leaving early must clear the flag too, or onStep would never start another spawn.
        coroutineIsOn = false;
        co_return;
    }
    const int firstPick = CheckUniqueRandomIndex(static_cast<int>(naughtyDog.size()), tempRandomForDog);
    const int pointIndex = CheckUniqueRandomIndex(static_cast<int>(showpoint.size()), tempRandomForPoint);
    const int dogIndex = pickDogTemplate(firstPick);
    // Each list is a sliding window: the new index goes in at the back and, above maxDogNum
    // entries, the oldest leaves. This keeps new dogs off recently used show points. The dog list
    // records the template finally chosen, not the first draw.
    tempRandomForDog.push_back(dogIndex);
    tempRandomForPoint.push_back(pointIndex);
    if (static_cast<int>(tempRandomForDog.size()) > maxDogNum) tempRandomForDog.erase(tempRandomForDog.begin());
    if (static_cast<int>(tempRandomForPoint.size()) > maxDogNum) tempRandomForPoint.erase(tempRandomForPoint.begin());

    const engine::Template* templ = nullptr;
    // pickDogTemplate can return 22 or 23 whatever the length of naughtyDog, so the range is
    // tested here. A load failure is caught because an exception leaving the routine would skip
    // the reset of coroutineIsOn at its end.
    if (dogIndex >= 0 && static_cast<size_t>(dogIndex) < naughtyDog.size()) {
        try {
            templ = naughtyDog[static_cast<size_t>(dogIndex)].get();
        } catch (const std::exception& e) {
            engine::log().error("MiniGame_findDog: dog template {} not loaded: {}", dogIndex, e.what());
        }
    }
    engine::GameObject* point =
        pointIndex >= 0 && static_cast<size_t>(pointIndex) < showpoint.size() ? showpoint[static_cast<size_t>(pointIndex)].get() : nullptr;
    if (templ && point) {
        engine::GameObject& copy = engine().instantiate(*templ);
        copy.transform().setLocalRotation(0);
        copy.transform().setPosition(point->transform().position());
        copy.setActive(true);
        ++currentDogNum;
    } else {
        engine::warnOnce("MiniGame_findDog: a dog template or show point is missing; that spawn is skipped");
    }
    // The wait is taken after a skipped spawn as well, so a missing template is not tried again on
    // every frame.
    co_await engine::waitSeconds(currentInterval);
    coroutineIsOn = false;
}

// Turns the first draw into the final template. A gold or metal draw at its cap is replaced by a
// dog from 0 to 20, yet its counter still goes back to 0.
int MiniGame_findDog::pickDogTemplate(int dogIndex) {
    if (dogIndex == kGoldDogIndex) {
        if (currentGoldDog >= maxGoldDog) dogIndex = CheckUniqueRandomIndex(kReplacementRange, tempRandomForDog);
        goldBoneAdd = 0;
    } else if (dogIndex == kMetalDogIndex) {
        if (currentMetalDog >= maxMetalDog) dogIndex = CheckUniqueRandomIndex(kReplacementRange, tempRandomForDog);
        metalDogAdd = 0;
    } else {
        // The draws that are neither gold nor metal feed both counters. The twentieth since the
        // last reset becomes gold if gold is below its cap. If both counters reach 20 together,
        // gold goes first and metalDogAdd stays, so the next such draw, at 21, can give metal. At
        // a cap the counter keeps growing, so a forced dog comes soon after a place is free.
        ++goldBoneAdd;
        ++metalDogAdd;
        if (goldBoneAdd >= kPityThreshold && currentGoldDog < maxGoldDog) {
            dogIndex = kGoldDogIndex;
            goldBoneAdd = 0;
        } else if (metalDogAdd >= kPityThreshold && currentMetalDog < maxMetalDog) {
            dogIndex = kMetalDogIndex;
            metalDogAdd = 0;
        }
    }
    return dogIndex;
}

// A scene that breaks the data limits (every index taken) would make the draw loop forever: after a bounded
// number of draws the first free index is taken, and with none free the draw itself, logged.
int MiniGame_findDog::CheckUniqueRandomIndex(int length, const std::vector<int>& checkList) {
    auto taken = [&](int v) { return std::find(checkList.begin(), checkList.end(), v) != checkList.end(); };
    int v = engine().random().below(length);
    // draws starts at 1 for the draw above, so at most 1000 are made. With length 3 and indexes 0
    // and 2 taken, the scan below would return 1.
    for (int draws = 1; taken(v) && draws < 1000; ++draws) v = engine().random().below(length);
    if (!taken(v)) return v;
    for (int i = 0; i < length; ++i)
        if (!taken(i)) return i;
    engine::warnOnce("MiniGame_findDog: no free index among " + std::to_string(length) + "; the scene has too few dogs or show points");
    return v;
}

// The order matters: the combo picks the band, the band gives the points, and the labels are
// written once both are final. goldDog and metalDog are read but not cleared, so they must be
// right before every call.
void MiniGame_findDog::FindTheDog() {
    ++tempInSpecialCombo;
    // The casts keep the division in float: 5 of 20 taps fill 0.25, where integers would give 0.
    if (inSpecialLine && inSpecialTimeNum != 0)
        inSpecialLine->setFillAmount(static_cast<float>(tempInSpecialCombo) / static_cast<float>(inSpecialTimeNum));
    if (inSpecialLineObj && inSpecialLineObj->activeSelf() && inSpecialAnimator)
        inSpecialAnimator->playFromStart("InSpecial_get");
    const float now = static_cast<float>(engine().time().time);
    // The gap must be under checkComboTime. With 2 seconds, a tap 1.9 after the last one extends
    // the combo, and one exactly 2 after starts again at 1.
    combo = now - comboLastTime < checkComboTime ? combo + 1 : 1;

    const dogtables::ComboBand& band = dogtables::comboBand(combo);
    if (comboStyle) comboStyle->setText(band.word);
    if (hitHub) {
        engine::Vec3 scale{band.hitScale, band.hitScale, band.hitScale};
        // Comparing addresses works because comboBand returns a reference into this table. With an
        // own scale of 2, a combo of 10 gives 1.5, while a combo of 11 sets a flat 0.8.
        if (&band == &dogtables::kComboBands[0] && comboStyle) {
            const engine::Vec3 own = comboStyle->transform().localScale();
            scale = {own.x * band.hitScale, own.y * band.hitScale, own.z * band.hitScale};
        }
        hitHub->transform().setLocalScale(scale);
    }
    // Gold is tested first, so a tap with both flags set scores as gold.
    const dogtables::DogKind kind = goldDog    ? dogtables::DogKind::Gold
                                    : metalDog ? dogtables::DogKind::Metal
                                               : dogtables::DogKind::Normal;
    // A gold dog at combo 25 outside party time has the factor 2.75, so a base of 10 gives 27.5,
    // cut to 27. Party time changes both the base and the row of factors.
    currentDogScore = dogtables::dogPoints(isSpecialTime ? specialDogScore : defaultDogScore, band, kind, isSpecialTime);
    score += currentDogScore;
    if (hitHub) {
        // Off and on again, so a label that is already visible is shown anew on every tap; the
        // first tap also brings it up, as onWake hid it.
        hitHub->gameObject().setActive(false);
        hitHub->gameObject().setActive(true);
    }
    showScoreLabels(isSpecialTime ? kPartyColour : kDefaultColour);
    if (hitHub) {
        engine::ShakeSettings s;
        s.duration = 0.1f;
        s.strength = {0.2f, 0.2f, 0.2f};
        s.vibrato = 10;
        s.randomness = 10;
        s.fadeOut = true;
        s.directions = engine::ShakeDirections::Harmonic;
        engine::shakeScale(hitHub->gameObject(), s);
    }
    // getDogNum is only read here, so a find counts toward the target if it was added before this
    // call. The flag is set ahead of showDogCount so that the tap reaching the target already
    // shows 100%.
    if (getDogNum >= targetDogNum) targetIsDone = true;
    showDogCount();
    comboLastTime = now;
}

// Reads currentDogScore, so it has to follow the FindTheDog call of the same tap. A dog at height
// 1 gets its pop-up at 1.5, and the tween takes it to 3.05 in 0.2 seconds.
void MiniGame_findDog::SpawScore(engine::GameObject& dogPosit) {
    PoolManager* pools = PoolManager::Instance.get();
    if (!pools) return engine::warnOnce("MiniGame_findDog: no PoolManager; score pop-ups are not shown");
    const engine::Vec3 at = dogPosit.transform().position();
    engine::GameObject* popUp = pools->take(pools->hitObjForStage10, scorePopUp, {at.x, at.y + 0.5f, at.z});
    if (!popUp) return;
    if (auto* label = popUp->getComponentInChildren<engine::Text>()) {
        labelBuffer.clear();
        fmt::format_to(std::back_inserter(labelBuffer), "{}", currentDogScore);
        label->setText(labelBuffer);
    }
    engine::tweenMoveAxis(*popUp, engine::Axis::Y, at.y + 0.5f + 1.55f, 0.2f);
    if (CanvasScene) popUp->transform().setParent(&CanvasScene->transform(), true);
}

void MiniGame_findDog::showScoreLabels(const char* colour) {
    setLabel(scoreHub, colour, score);
    setLabel(hitHub, colour, combo);
}

// labelBuffer is shared with showDogCount and SpawScore. Each use clears it first and hands it
// over at once, so nothing may be kept in it between calls.
void MiniGame_findDog::setLabel(const engine::Ref<engine::Text>& label, const char* format, int value) {
    if (!label) return;
    labelBuffer.clear();
    fmt::format_to(std::back_inserter(labelBuffer), fmt::runtime(format), value);
    label->setText(labelBuffer);
}

// With a target of 30 this reads 12/30 until targetIsDone is set, and then 31 100%, without the
// target.
void MiniGame_findDog::showDogCount() {
    if (!dogNumHub) return;
    labelBuffer.clear();
    if (targetIsDone)
        fmt::format_to(std::back_inserter(labelBuffer), "{} 100%", getDogNum);
    else
        fmt::format_to(std::back_inserter(labelBuffer), "{}/{}", getDogNum, targetDogNum);
    dogNumHub->setText(labelBuffer);
}

// limitField names its type and field by strings, so the compiler does not notice when a renamed
// member leaves them behind. The running clocks, currentTime and currentSpecialTime, get no limit
// here.
ENGINE_REGISTER(MiniGame_findDog) {
    engine::limitField("MiniGame_findDog", "stageTime", engine::kSecondsLimits);
    engine::limitField("MiniGame_findDog", "defaultInterval", engine::kSecondsLimits);
    engine::limitField("MiniGame_findDog", "specialInterval", engine::kSecondsLimits);
    engine::limitField("MiniGame_findDog", "specialTimeDuration", engine::kSecondsLimits);
    engine::limitField("MiniGame_findDog", "defaultShowTime", engine::kSecondsLimits);
    engine::limitField("MiniGame_findDog", "specialShowTime", engine::kSecondsLimits);
    engine::limitField("MiniGame_findDog", "checkComboTime", engine::kSecondsLimits);
    type.base<DogRun>()
        .field("isPause", &MiniGame_findDog::isPause)
        .field("stageTime", &MiniGame_findDog::stageTime)
        .field("currentTime", &MiniGame_findDog::currentTime)
        .field("naughtyDog", &MiniGame_findDog::naughtyDog)
        .field("showpoint", &MiniGame_findDog::showpoint)
        .field("defaultInterval", &MiniGame_findDog::defaultInterval)
        .field("specialInterval", &MiniGame_findDog::specialInterval)
        .field("specialTimeDuration", &MiniGame_findDog::specialTimeDuration)
        .field("inSpecialTimeNum", &MiniGame_findDog::inSpecialTimeNum)
        .field("currentSpecialTime", &MiniGame_findDog::currentSpecialTime)
        .field("defaultDogScore", &MiniGame_findDog::defaultDogScore)
        .field("specialDogScore", &MiniGame_findDog::specialDogScore)
        .field("currentDogScore", &MiniGame_findDog::currentDogScore)
        .field("goldDog", &MiniGame_findDog::goldDog)
        .field("metalDog", &MiniGame_findDog::metalDog)
        .field("goldBoneAdd", &MiniGame_findDog::goldBoneAdd)
        .field("currentGoldDog", &MiniGame_findDog::currentGoldDog)
        .field("metalDogAdd", &MiniGame_findDog::metalDogAdd)
        .field("currentMetalDog", &MiniGame_findDog::currentMetalDog)
        .field("maxGoldDog", &MiniGame_findDog::maxGoldDog)
        .field("maxMetalDog", &MiniGame_findDog::maxMetalDog)
        .field("defaultShowTime", &MiniGame_findDog::defaultShowTime)
        .field("specialShowTime", &MiniGame_findDog::specialShowTime)
        .field("defaultShowNum", &MiniGame_findDog::defaultShowNum)
        .field("specialShowNum", &MiniGame_findDog::specialShowNum)
        .field("maxDogNum", &MiniGame_findDog::maxDogNum)
        .field("currentDogNum", &MiniGame_findDog::currentDogNum)
        .field("inSpecialLine", &MiniGame_findDog::inSpecialLine)
        .field("inSpecialLineObj", &MiniGame_findDog::inSpecialLineObj)
        .field("inSpecialAnimator", &MiniGame_findDog::inSpecialAnimator)
        .field("thisPartyTimeLineObj", &MiniGame_findDog::thisPartyTimeLineObj)
        .field("thisPartyTimeLine", &MiniGame_findDog::thisPartyTimeLine)
        .field("isSpecialTime", &MiniGame_findDog::isSpecialTime)
        .field("hitHub", &MiniGame_findDog::hitHub)
        .field("comboStyle", &MiniGame_findDog::comboStyle)
        .field("timeHub", &MiniGame_findDog::timeHub)
        .field("scoreHub", &MiniGame_findDog::scoreHub)
        .field("dogNumHub", &MiniGame_findDog::dogNumHub)
        .field("getDogNum", &MiniGame_findDog::getDogNum)
        .field("targetDogNum", &MiniGame_findDog::targetDogNum)
        .field("targetIsDone", &MiniGame_findDog::targetIsDone)
        .field("CanvasScene", &MiniGame_findDog::CanvasScene)
        .field("checkComboTime", &MiniGame_findDog::checkComboTime)
        .field("combo", &MiniGame_findDog::combo)
        .field("score", &MiniGame_findDog::score)
        .field("tempInSpecialCombo", &MiniGame_findDog::tempInSpecialCombo)
        .field("globalVolume", &MiniGame_findDog::globalVolume)
        .field("defaultProfile", &MiniGame_findDog::defaultProfile)
        .field("specialProfile", &MiniGame_findDog::specialProfile)
        .field("defaultObject", &MiniGame_findDog::defaultObject)
        .field("specialObject", &MiniGame_findDog::specialObject)
        .field("partyTimeIcon", &MiniGame_findDog::partyTimeIcon)
        .method("CheckComboSpecialTime", &MiniGame_findDog::CheckComboSpecialTime)
        .method("GetNumChangeDogSet", &MiniGame_findDog::GetNumChangeDogSet);
}

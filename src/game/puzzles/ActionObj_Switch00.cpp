/*
 * Runs a puzzle in which one object of this class is the target and others are the switches
 * pointing at it. A press compares the switch's checkIndex with the progress kept in the target's
 * allDone, then either advances that count or has resetAll() clear the group. When the count
 * reaches the number of switches, the target is revealed. InitStateForSwitch() works from the
 * target's side and pushes its isDone onto the listed switches.
 */
#include "game/puzzles/ActionObj_Switch00.h"

#include "engine/core/registry.h"
#include "engine/base/log.h"
#include "engine/core/object_tweens.h"
#include "game/puzzles/PuzzleTarget.h"

namespace {
void showLight(const engine::Ref<engine::GameObject>& light, bool shown) {
    if (light) light->setActive(shown);
}
}  // namespace

void ActionObj_Switch00::ChangeStateAndCheck() { press(false); }

void ActionObj_Switch00::ChangeStateAndCheckForLight() { press(true); }

void ActionObj_Switch00::press(bool withLight) {
    ActionObj_Switch00* target = checkTarget.get();
    if (!target) return engine::log().error("switch '{}' has no checkTarget", gameObject().path());
    // Once the target is done the order no longer matters: a press toggles this switch alone, and
    // its light follows the new isDone.
    if (target->isDone) {
        ClickChangeState();
        if (withLight) showLight(forLight, isDone);
        return;
    }
    // Indexes count from 0. With three switches, pressing 0 makes allDone 1; pressing 2 next fails
    // (2 != 1), and so would pressing 0 again. The failed press does not count as a new first one,
    // so the next right press is 0.
    if (checkIndex == target->allDone) {
        isDone = true;
        if (showSprite) showSprite->sprite = doneShowImage;
        if (withLight) showLight(forLight, true);
        currentTips = doneTips;
        ++target->allDone;
    } else {
        resetAll(*target, withLight);
    }
    if (target->allDone == static_cast<int>(target->checkSwitch.size()))
        revealTarget(target->gameObject(), target->showFX);
}

void ActionObj_Switch00::resetAll(ActionObj_Switch00& target, bool withLight) {
    target.allDone = 0;
    for (const auto& s : target.checkSwitch) {
        if (!s) continue;
        if (s->showSprite) s->showSprite->sprite = s->orginShowImage;
        s->currentTips = notDoneTips;  // the pressed switch's words on what went wrong
        s->isDone = false;
        if (withLight) showLight(s->forLight, false);
        s->flashRed();
    }
}

void ActionObj_Switch00::flashRed() {
    auto* renderer = showSprite ? showSprite.get() : getComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    engine::Ref<engine::SpriteRenderer> r(renderer);
    // The handle is tested again in the callback because the renderer may be gone when the red
    // tween ends.
    engine::tweenColor(*renderer, {0.9f, 0.1f, 0.1f, 1}, 0.25f).onComplete([r] {
        if (r) engine::tweenColor(*r, {1, 1, 1, 1}, 0.5f);
    });
}

void ActionObj_Switch00::InitStateForSwitch() {
    gameObject().setActive(isDone);
    if (isDone)
        showDoneLook();
    else
        showNotDoneLook();
    for (const auto& s : checkSwitch) {
        if (!s) continue;
        if (s->showSprite) s->showSprite->sprite = isDone ? s->doneShowImage : s->orginShowImage;
        s->currentTips = isDone ? doneTips : notDoneTips;
        s->isDone = isDone;
        showLight(s->forLight, isDone);
    }
}

ENGINE_REGISTER(ActionObj_Switch00) {
    type.base<Click_ActionObject>()
        .field("checkSwitch", &ActionObj_Switch00::checkSwitch)
        .field("checkTarget", &ActionObj_Switch00::checkTarget)
        .field("checkIndex", &ActionObj_Switch00::checkIndex)
        .field("forLight", &ActionObj_Switch00::forLight)
        .field("showFX", &ActionObj_Switch00::showFX)
        .method("ChangeStateAndCheck", &ActionObj_Switch00::ChangeStateAndCheck)
        .method("ChangeStateAndCheckForLight", &ActionObj_Switch00::ChangeStateAndCheckForLight)
        .method("InitStateForSwitch", &ActionObj_Switch00::InitStateForSwitch);
}

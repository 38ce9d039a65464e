/*
 * Turns a tap into one handler call and the handler's outcome into stage progress. ClickMouse
 * casts into hitsCast, dispatch picks a hit and leaves it in touchTargetItem, and the handler
 * reads it from there, updates the live DataManager and in most cases saves and runs the clear
 * test. GetPart is the one place here that raises currentPart, which the clear test compares with
 * maxPart. Pop-ups and effects come from PoolManager through takeAt and are optional: without a
 * pool the progress still counts.
 */
#include "game/play/GameManager.h"

#include <algorithm>
#include <string_view>

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/storage_error.h"
#include "engine/core/object_tweens.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/play/CountDownToPool.h"
#include "game/play/AudioManager.h"
#include "game/play/CameraController.h"
#include "game/play/DogStage.h"
#include "game/play/ActionObjectItem.h"
#include "game/play/Click_ActionItem.h"
#include "game/play/Click_HaveTips.h"
#include "game/play/Click_TargetItem.h"
#include "game/play/PlayHooks.h"
#include "game/play/TipPlacement.h"
#include "game/state/Stages.h"
#include "game/state/DataManager.h"
#include "game/state/DataSaveManager.h"

namespace {

// Walks the whole table instead of stopping at the first match, so one cleared stage can open
// several. A row without a record is logged and skipped while the others still apply. Flags are
// only set here, not cleared, so clearing a stage twice gives the same records.
void applyUnlockGraph(int cleared, DataList& root) {
    for (const stages::Unlock& u : stages::kUnlockGraph) {
        if (u.cleared != cleared) continue;
        if (u.opens < 0 || static_cast<size_t>(u.opens) >= root.dataList.size()) {
            engine::log().error("GameManager: no stage record {} to unlock after stage {}", u.opens, cleared);
            continue;
        }
        StageData& record = root.dataList[static_cast<size_t>(u.opens)];
        record.isUnlock = true;
        // A row with withoutAd marks the record as if its ad had been played; other rows leave
        // that flag as it was.
        if (u.withoutAd) record.isPlayedAds = true;
    }
}

// A registry slot that does not exist is a scene fault: logged, and the step is skipped.
bool validSlot(const SharedArray<bool>& flags, int i, const char* array) {
    // The sign is tested first, since -1 cast to size_t becomes a huge value. With 3 slots, 0 to 2
    // pass, while -1 and 3 are logged and refused.
    if (i >= 0 && static_cast<size_t>(i) < flags.size()) return true;
    engine::log().error("GameManager: index {} is no slot of {} ({} slots)", i, array, flags.size());
    return false;
}

engine::ShakeSettings scaleShake(float duration, float strength, int vibrato) {
    engine::ShakeSettings s;
    s.duration = duration;
    s.strength = {strength, strength, strength};
    s.vibrato = vibrato;
    s.randomness = 90;
    s.fadeOut = true;
    s.directions = engine::ShakeDirections::Harmonic;
    return s;
}

// Without an AudioManager the tap is silent and the handler carries on.
void playClick(const BaseClickItem& item) {
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlayFX(item.FXClip);
}

}  // namespace

// A manager that wakes later replaces both references. Instance gives access to this class itself,
// while current comes from the base class and serves code that knows only StageJudge.
void GameManager::onWake() {
    Instance = this;
    current = this;
    engine().service<engine::EventSystem>();  // made now rather than by the first tap
}

// Gives -1 when there is no scene data; rules() and save() pass that value on as it is.
int GameManager::stage() const { return sceneData ? sceneData->index : -1; }

const stages::Rules& GameManager::rules() const { return stages::rulesOf(stage()); }

// Returns early for whatever is not a fresh tap. Only the first touch counts, and only in its
// Began frame, so holding or dragging a finger leads to one dispatch at most.
void GameManager::ClickMouse() {
    engine::Input& in = engine().service<engine::Input>();
    const int count = in.touchCount();
    // An interface element under the finger swallows the tap, so a button lying over an item does
    // not also trigger the item.
    if (count >= 1 && engine().service<engine::EventSystem>().isPointerOverElement(in.touch(0).fingerId)) return;
    if (count == 0 || (CameraController::Instance && CameraController::Instance->isZooming)) return;
    const engine::Touch& t = in.touches()[0];
    if (t.phase != engine::TouchPhase::Began) return;
    // A NaN or infinite position would pass through the camera into the circle cast, so it is
    // dropped before either sees it.
    if (!t.position.isFinite()) {
        engine::warnOnce("GameManager: a touch at a position that is not finite is not a tap");
        return;
    }
    if (!mainCamera) {
        engine::warnOnce("GameManager: no mainCamera set; taps are ignored");
        return;
    }
    const engine::Vec3 p = mainCamera->screenToWorldPoint({t.position.x, t.position.y, 0});
    touchPos = {p.x, p.y};
    const int hits = engine::physics2D(engine()).circleCast(touchPos, touchRad, static_cast<uint32_t>(itemLayerMask),
                                                            hitsCast);
    // Cleared before the hits are looked at, so that a miss does not leave the item of an earlier
    // tap behind.
    touchTargetItem.reset();
    // A tap on nothing is answered with the touch effect at the tapped point. A tap that hits only
    // objects with unlisted tags gets neither this effect nor a handler.
    if (hits == 0) {
        takeAt(&PoolManager::effectForTouchPool, touchEffect, {p.x, p.y, 0});
        return;
    }
    // If the cast returns a "haveTips" object and then a "targetItem", the first call skips the
    // former and handles the target, and the second call is not made.
    if (!dispatch(TapPass::First, hits)) dispatch(TapPass::Second, hits);
}

// The tags are distinct, so the order of the rows has no effect; the pass column sets the
// priority. A new tag needs a row here and a larger array size in both the declaration and this
// definition.
const std::array<GameManager::TapHandler, 8> GameManager::kTapHandlers{{
    {"targetItem", TapPass::First, &GameManager::ItemTargetItem},
    {"onlyPart", TapPass::First, &GameManager::ItemOnlyPart},
    {"enemy", TapPass::First, &GameManager::ItemEnemy},
    {"dog", TapPass::First, &GameManager::ItemDog},
    {"actionObject", TapPass::First, &GameManager::ItemActionObject},
    {"actionItem", TapPass::First, &GameManager::ItemActionItem},
    {"haveTips", TapPass::Second, &GameManager::ItemHaveTips},
    {"justShake", TapPass::Second, &GameManager::ItemJustShake},
}};

const GameManager::TapHandler* GameManager::handlerOf(std::string_view tag) {
    for (const TapHandler& h : kTapHandlers)
        if (h.tag == tag) return &h;
    return nullptr;
}

// True means that a handler ran, not that it succeeded: one that logs an error and gives up still
// uses up the tap.
bool GameManager::dispatch(TapPass pass, int hits) {
    for (int h = 0; h < hits; ++h) {
        engine::Collider2D* c = engine::Physics2D::colliderOf(hitsCast[static_cast<size_t>(h)]);
        if (!c) continue;
        const TapHandler* handler = handlerOf(c->gameObject().tag);
        if (!handler || handler->pass != pass) continue;
        // Must be set before the call, because the handlers take no argument and dereference
        // touchTargetItem without testing it.
        touchTargetItem = &c->gameObject();
        (this->*handler->handle)();
        return true;
    }
    return false;
}

// Turns a missing saver or a StorageError into a logged false, so a handler can go on to its clear
// test; the callers ignore the result. Other exceptions pass through.
bool GameManager::save() {
    DataSaveManager* saver = DataSaveManager::instance.get();
    if (!saver) {
        engine::log().error("GameManager: no DataSaveManager; progress not saved");
        return false;
    }
    try {
        saver->GetCurrentData(stage(), DataManager::instance.expect("GameManager: the stage state"));
        return true;
    } catch (const engine::StorageError& e) {
        engine::log().error("GameManager: save failed; progress goes out with the next save: {}", e.what());
        return false;
    }
}

void GameManager::restartFoundPopUp() {
    if (!tipsForTarget) return;
    tipsForTarget->setActive(false);
    tipsForTarget->setActive(true);
}

// Fills what the pop-up has and skips what it lacks, so a missing label does not stop the icon.
// The item's forUiIcon wins, then the sprite it shows in the scene; with neither, the image keeps
// its former sprite.
void GameManager::fillFoundPopUp(const std::string& tipsInfo, const engine::AssetRef<engine::Sprite>& forUiIcon,
                                 engine::GameObject& item) {
    if (!tipsForTarget) return;
    if (auto* label = tipsForTarget->getComponentInChildren<engine::Text>()) label->setText(tipsInfo);
    engine::Transform* iconChild = tipsForTarget->transform().find("icon");
    engine::Image* image = iconChild ? iconChild->gameObject().getComponent<engine::Image>() : nullptr;
    if (!image) return;
    if (forUiIcon)
        image->sprite = forUiIcon;
    else if (auto* own = item.getComponent<engine::SpriteRenderer>())
        image->sprite = own->sprite;
    // Comes after the sprite is set, since the native size is taken from the sprite.
    image->setNativeSize();
}

void GameManager::ItemTargetItem() {
    engine::GameObject& o = *touchTargetItem;
    auto* item = o.getComponent<Click_TargetItem>();
    DataManager* live = DataManager::instance.get();
    if (!item || !live) return engine::log().error("GameManager: '{}' is no target of a live stage", o.path());
    playClick(*item);
    // An item with haveChat gets no pop-up and no effect here, but is ticked off, flagged and
    // saved like the others.
    if (!item->haveChat) {
        restartFoundPopUp();
        GetEffect(o);
        fillFoundPopUp(item->tipsInfo, item->forUiIcon, o);
    }
    if (target) target->CheckIcon(item->index);
    if (!validSlot(live->haveTarget, item->index, "haveTarget")) return;
    // Flag, save, clear test, in this order: the save has to include the new flag, and CheckFinish
    // reads it from the same live data.
    live->haveTarget[static_cast<size_t>(item->index)] = true;
    o.setActive(false);
    save();
    CheckFinish();
}

void GameManager::ItemOnlyPart() {
    engine::GameObject& o = *touchTargetItem;
    auto* item = o.getComponent<BaseClickItem>();
    DataManager* live = DataManager::instance.get();
    if (!item || !live) return engine::log().error("GameManager: '{}' is no part of a live stage", o.path());
    GetPart(o);
    // An index of -2 means a part without a slot: it counts towards currentPart but leaves no mark
    // in onlyHavePart.
    if (item->index != -2) {
        if (!validSlot(live->onlyHavePart, item->index, "onlyHavePart")) return;
        live->onlyHavePart[static_cast<size_t>(item->index)] = true;
    }
    // Hiding the object keeps it from being tapped and counted twice; GetPart makes no such check
    // itself.
    o.setActive(false);
    if (showItemEffect) showItemEffect->setActive(false);
    playClick(*item);
    save();
    CheckFinish();
}

// Whichever "enemy" object was hit, the one boss takes the hit; nothing is saved or tested.
void GameManager::ItemEnemy() {
    engine::GameObject& o = *touchTargetItem;
    if (auto* item = o.getComponent<BaseClickItem>()) playClick(*item);
    if (EnemyItem* enemy = EnemyItem::boss.get())
        enemy->HitEnemy();
    else
        engine::warnOnce("GameManager: an \"enemy\" was hit, but the scene has no Click_Enemy");
}

// No save and no clear test: the mini-game hands its result over when its clock runs out.
void GameManager::ItemDog() {
    engine::GameObject& o = *touchTargetItem;
    auto* dog = o.getComponent<DogItem>();
    if (!dog) return engine::log().error("GameManager: '{}' is tagged \"dog\" but is no dog", o.path());
    playClick(*dog);
    dog->ClickDog();
    GetPart(o);
}

// Sound and doneEvent answer every tap. The tip opens again only after its countdown, and the part
// is given once, when isDone is set and its flag is still clear.
void GameManager::ItemActionObject() {
    engine::GameObject& o = *touchTargetItem;
    auto* obj = o.getComponent<ActionObjectItem>();
    DataManager* live = DataManager::instance.get();
    if (!obj || !live) return engine::log().error("GameManager: '{}' is no action object of a live stage", o.path());
    // doneEvent may destroy the object behind obj, so a handle is kept to test after the event and
    // to pass on to the countdown.
    engine::Ref<ActionObjectItem> ref(obj);
    ShakeBody();
    playClick(*obj);
    // Runs before isDone is read below, so a handler that sets isDone earns the part on this same
    // tap.
    if (!obj->doneEvent.empty()) obj->doneEvent.invoke();
    if (!ref) return;  // a handler removed it
    if (obj->haveTips && !obj->isShowTips) {
        obj->isShowTips = true;
        GetTips(obj->currentTips, o);
        startRoutine(CountTimeForActionObject(ref, 3));
    }
    if (obj->havePart && obj->isDone) {
        const int i = obj->index;
        // No slot for this object: the handler ends here, with no part given and no clear test.
        if (i == -1) return;
        if (!validSlot(live->havePart, i, "havePart")) return;
        // The object is not hidden here, so without this test each further tap would count the
        // same part again and push currentPart past maxPart.
        if (!live->havePart[static_cast<size_t>(i)]) {
            GetPart(o);
            GetEffect(o);
            live->havePart[static_cast<size_t>(i)] = true;
            save();
            if (showItemEffect) showItemEffect->setActive(false);
        }
    }
    // In a timed run CheckFinish would end the run at once with the score so far, so this handler
    // does not call it there.
    if (!rules().timedRun) CheckFinish();
}

void GameManager::ItemActionItem() {
    engine::GameObject& o = *touchTargetItem;
    auto* tool = o.getComponent<Click_ActionItem>();
    DataManager* live = DataManager::instance.get();
    if (!tool || !live) return engine::log().error("GameManager: '{}' is no tool of a live stage", o.path());
    playClick(*tool);
    // Both slots are checked before getActionItem, so a bad index skips the pick-up, the pop-up
    // and the save together.
    if (!validSlot(live->haveAction, tool->index, "haveAction") ||
        !validSlot(live->bagSlotFull, tool->index, "bagSlotFull"))
        return;
    tool->getActionItem();
    GetEffect(o);
    restartFoundPopUp();
    fillFoundPopUp(tool->tipsInfo, tool->forUiIcon, o);
    live->haveAction[static_cast<size_t>(tool->index)] = true;
    // No clear test follows, because allCollected does not look at haveAction.
    save();
}

void GameManager::ItemHaveTips() {
    engine::GameObject& o = *touchTargetItem;
    auto* c = o.getComponent<Click_HaveTips>();
    DataManager* live = DataManager::instance.get();
    if (!c || !live) return engine::log().error("GameManager: '{}' is no character of a live stage", o.path());
    playClick(*c);
    ShakeBody();
    // While isShowTips is set, more taps open no new bubble; CountTimeForTips clears it after
    // about 3 seconds.
    if (!c->isShowTips) {
        c->isShowTips = true;
        GetTips(c->tipsInfo, o);
        startRoutine(CountTimeForTips(engine::Ref<Click_HaveTips>(c), 3));
    }
    if (c->haveNeedNum) c->ShowNeedNum(o.transform());
    const int i = c->index;
    // A character with index -1 has no part to give, so the tap ends after the tip and the count.
    if (i == -1) return;
    if (!validSlot(live->havePart, i, "havePart")) return;
    if (!live->havePart[static_cast<size_t>(i)]) {
        GetPart(o);
        live->havePart[static_cast<size_t>(i)] = true;
        save();
    }
    CheckFinish();
}

void GameManager::ItemJustShake() {
    engine::GameObject& o = *touchTargetItem;
    auto* item = o.getComponent<BaseClickItem>();
    if (!item) return engine::log().error("GameManager: '{}' has no item component", o.path());
    ShakeBody();
    playClick(*item);
    // The shake changes no progress; an index other than -1 merely asks for the clear test.
    if (item->index != -1) CheckFinish();
}

// partShows is built in the order of stages::kPartPopUpTemplates, so the index of the row's
// partPopUp must match the place of its path in that table.
const engine::AssetRef<engine::Template>& GameManager::partShowFor(int s) const {
    return partShows[stages::indexOf(stages::rulesOf(s).partPopUp)];
}

// The pool is named by a pointer to member, so callers need not reach the manager first; it is
// resolved here after the null test. The result is null without a manager and also when the pool
// has no object to give, so test it before use.
engine::GameObject* GameManager::takeAt(PoolManager::Pool PoolManager::*pool,
                                        const engine::AssetRef<engine::Template>& templ, engine::Vec3 position) {
    PoolManager* pools = PoolManager::Instance.get();
    if (!pools) {
        engine::warnOnce("GameManager: no PoolManager in the scene; effects are not shown");
        return nullptr;
    }
    return pools->take(pools->*pool, templ, position);
}

// Raises currentPart on every call, so the caller must make sure that the part has not been
// counted before.
void GameManager::GetPart(engine::GameObject& showPosition) {
    DataManager* live = DataManager::instance.get();
    if (!live) return;
    // Raised before the repair picture is told, which therefore gets the new count: with 4 parts
    // found, this call passes it 5.
    ++live->currentPart;
    const engine::Vec3 at = showPosition.transform().position();
    engine::GameObject* popUp = takeAt(&PoolManager::partPool, partShowFor(stage()), at);
    if (rules().repairPicture) {
        if (RepairPicture* repair = RepairPicture::current.get())
            repair->ChangeImgForRepair(live->currentPart);
        else
            engine::warnOnce("GameManager: the stage has no repair picture (ChangeStateImg) to move on");
    }
    if (rules().timedRun)
        GetEffectForDog(showPosition);
    else
        GetEffect(showPosition);
    // The pop-up starts on the item and rises: from an item at y 2 it ends at y 3.255.
    if (popUp) engine::tweenMove(*popUp, {at.x, at.y + 1.255f, at.z}, 0.366f).setEase(engine::Ease::OutSine);
    if (!partIcon) return;
    const engine::ShakeSettings shake = scaleShake(0.25f, 0.35f, 2);
    // The shakes run in turn, the number after the icon, and each end sets the scale back to
    // exactly 1. The callbacks hold handles because the objects may be gone by the time a shake
    // ends.
    engine::Ref<engine::GameObject> icon = partIcon, text = partNumText;
    engine::shakeScale(*partIcon, shake).onComplete([icon, text] {
        if (icon) icon->transform().setLocalScale({1, 1, 1});
        if (!text) return;
        engine::Ref<engine::GameObject> t = text;
        engine::shakeScale(*text, scaleShake(0.25f, 0.35f, 2)).onComplete([t] {
            if (t) t->transform().setLocalScale({1, 1, 1});
        });
    });
}

// In a timed run this tests nothing and keeps the result straight away, so there it must be called
// only once the run is over. It does not look at isFinish: calling it again on a cleared stage
// repeats the unlocks, the save and the panel.
void GameManager::CheckFinish() {
    DataManager* live = DataManager::instance.get();
    if (!live) return;
    const int s = stage();
    if (rules().timedRun) return keepDogStageResult(*live);
    if (!allCollected(*live)) return;
    // isFinish and the unlocks are set before the save, so that one write carries both.
    live->isFinish = true;
    if (DataSaveManager* saver = DataSaveManager::instance.get()) applyUnlockGraph(s, saver->stageData);
    save();  // on failure the clear stays in the records and goes out with the next save that works
    if (PanelOpener* ui = PanelOpener::current.get())
        ui->openPanelNamed("PassStage");
    else
        engine::log().warn("GameManager: stage {} cleared, but no UIManager to show it", s);
}

// An empty haveTarget counts as not collected; otherwise a stage whose flags are not set up could
// pass on its part count alone. The count must match exactly: with maxPart 5, both 4 and 6 fail.
bool GameManager::allCollected(const DataManager& live) {
    bool allTargets = live.haveTarget.size() > 0;
    for (size_t i = 0; i < live.haveTarget.size(); ++i) allTargets = allTargets && live.haveTarget[i];
    return allTargets && live.currentPart == live.maxPart;
}

// Timed runs are turned away first, because CheckFinish would take them as ended and store a
// result.
void GameManager::CheckRestoredFinish() {
    const DataManager* live = DataManager::instance.get();
    if (!live || rules().timedRun || !allCollected(*live)) return;
    CheckFinish();
}

void GameManager::keepDogStageResult(DataManager& live) {
    const DogRun* game = DogRun::current.get();
    DataSaveManager* saver = DataSaveManager::instance.get();
    if (!game || !saver) return engine::log().error("GameManager: stage 10 ended without its mini-game or save manager");
    live.isFinish = true;
    DataList& root = saver->stageData;
    // Score and dog count change together, and only for a strictly better score: with 300 kept,
    // another run of 300 leaves the old dog count even if it found more dogs.
    if (game->runScore() > root.dogStageScore) {
        root.dogStageScore = game->runScore();
        root.getDogNum = game->runDogsFound();
    }
    save();  // on failure the result stays in the records and goes out with the next save that works
    if (PanelOpener* ui = PanelOpener::current.get())
        ui->openPanelNamed("DogStagePass");
    else
        engine::log().warn("GameManager: the dog stage ended, but no UIManager to show its result");
}

void GameManager::StartEffectTips() {
    DataManager* live = DataManager::instance.get();
    if (!live || !sceneData) return;
    engine::GameObject* chosen = nullptr;
    // Walks from the highest slot down; k-- > 0 stops after slot 0 without wrapping the unsigned
    // index. For flags {true, false, false, true} it picks slot 2. If that slot has no entry in
    // the item list the result is null, and no lower slot is tried.
    auto lastMissing = [](const SharedArray<bool>& flags, const BaseSceneData::ObjectList& items) -> engine::GameObject* {
        for (size_t k = flags.size(); k-- > 0;)
            if (!flags[k]) return k < items.size() ? items[k].get() : nullptr;
        return nullptr;
    };
    chosen = lastMissing(live->havePart, sceneData->havePartItem);
    if (!chosen) chosen = lastMissing(live->onlyHavePart, sceneData->onlyPartItem);
    if (!chosen || !showItemEffect) return;
    const engine::Vec3 at = chosen->transform().position();
    // The highlight joins the item's parent before it is placed, so it stays with the item's
    // surroundings while its world position is that of the item.
    showItemEffect->transform().setParent(chosen->transform().parent(), true);
    showItemEffect->transform().setPosition(at);
    showItemEffect->setActive(true);
    if (CameraController* cam = CameraController::Instance.get()) cam->MoveCameraToTarget(at.x, at.y, at.z);
}

// One shake runs at a time: until the tween's end clears isShake, a tap on any item gets neither
// shake nor click effect.
void GameManager::ShakeBody() {
    if (isShake || !touchTargetItem) return;
    isShake = true;
    clickTransform = touchTargetItem;
    takeAt(&PoolManager::clickEffectForNormalPool, clickEffect, clickTransform->transform().position());
    // The tween may outlast this manager, so the callback holds a handle instead of this.
    engine::Ref<GameManager> self(this);
    engine::shakeScale(*clickTransform, scaleShake(shakeTime, 0.2f, 1)).onComplete([self] {
        if (self) self->isShake = false;
    });
}

// One tip bubble at a time: a new one (a second tap, a wrong bell) takes the place of the one still up.
// It stands clear of the HUD and of the world canvas's bars and counts, so its lines are never covered.
void GameManager::GetTips(const std::string& tips, engine::GameObject& showPosition) {
    // Must come before shownTips_ is replaced below, as the old bubble could not be reached from
    // here afterwards.
    if (shownTips_ && shownTips_->activeSelf())
        if (auto* countDown = shownTips_->getComponent<CountDownToPool>()) countDown->finishNow();
    const engine::Vec3 item = showPosition.transform().position();
    engine::GameObject* bubble = takeAt(&PoolManager::tipsPool, tipsBubble, item + offsetShowPosit);
    shownTips_ = engine::Ref<engine::GameObject>(bubble);
    if (!bubble) return;
    // Text and parent are set first, so that placeBubble is given the bubble with its final
    // content.
    if (auto* label = bubble->getComponentInChildren<engine::Text>()) label->setText(tips);
    if (CanvasScene) bubble->transform().setParent(&CanvasScene->transform(), true);
    tips::apply(*bubble, tips::placeBubble(engine(), *bubble, item, item + offsetShowPosit, CanvasScene.get()));
}

// Takes off each frame's time, so 3 seconds last about 180 frames at 60 per second. The character
// may be destroyed meanwhile, hence the handle and the test at the end.
engine::Routine GameManager::CountTimeForTips(engine::Ref<Click_HaveTips> c, float time) {
    float t = time;
    while (t > 0) {
        co_await engine::nextFrame();
        t -= engine().time().deltaTime;
    }
    if (c) c->isShowTips = false;
}

// The same countdown for an action object, which its own doneEvent may remove on a later tap.
engine::Routine GameManager::CountTimeForActionObject(engine::Ref<ActionObjectItem> o, float time) {
    float t = time;
    while (t > 0) {
        co_await engine::nextFrame();
        t -= engine().time().deltaTime;
    }
    if (o) o->isShowTips = false;
}

void GameManager::GetEffect(engine::GameObject& showPosition) {
    takeAt(&PoolManager::getEffectForTargetPool, getEffect, showPosition.transform().position());
}

void GameManager::GetEffectForDog(engine::GameObject& showPosition) {
    takeAt(&PoolManager::getEffectForTargetPool, getEffectForDog, showPosition.transform().position());
}

// touchRad, shakeTime and the effect templates are not registered, so their values come from the
// initialisers in the class alone.
ENGINE_REGISTER(GameManager) {
    type.field("sceneData", &GameManager::sceneData)
        .field("target", &GameManager::target)
        .field("itemLayerMask", &GameManager::itemLayerMask)
        .field("mainCamera", &GameManager::mainCamera)
        .field("CanvasScene", &GameManager::CanvasScene)
        .field("showItemEffect", &GameManager::showItemEffect)
        .field("tipsForTarget", &GameManager::tipsForTarget)
        .field("partNumText", &GameManager::partNumText)
        .field("partIcon", &GameManager::partIcon)
        .method("CheckFinish", &GameManager::CheckFinish)
        .method("StartEffectTips", &GameManager::StartEffectTips);
}

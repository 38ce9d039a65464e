/*
 * Turns taps on the boss into damage, with a streak that raises the damage and changes the timing.
 * HitEnemy() loads the band for the current streak, judges the gap since the last tap, and lands
 * either a heavy hit, which adds to the streak, or a light one, which sets it back to 1. Meanwhile
 * onStep() redraws the health bar and picks the boss picture from its fill, and a repeating
 * HealingHot() call gives health back until die() stops it. currentHp links these paths.
 */
#include "game/puzzles/Click_Enemy.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/core/object_tweens.h"
#include "game/play/PoolManager.h"

namespace {

// Rows must stay in rising order of fromStreak, because bandFor() stops at the first row the
// streak has not reached.
constexpr std::array<Click_Enemy::HitBand, 9> kBands{{{0, 30, 0.70f, 1.25f, 1.00f, 0.007f},
                                                     {5, 35, 0.62f, 1.10f, 1.13f, 0.008f},
                                                     {10, 40, 0.54f, 0.97f, 1.27f, 0.009f},
                                                     {15, 50, 0.48f, 0.85f, 1.44f, 0.010f},
                                                     {20, 60, 0.42f, 0.75f, 1.63f, 0.011f},
                                                     {30, 75, 0.37f, 0.66f, 1.84f, 0.012f},
                                                     {40, 90, 0.33f, 0.58f, 2.08f, 0.013f},
                                                     {50, 110, 0.33f, 0.58f, 2.08f, 0.014f},
                                                     {60, 150, 0.29f, 0.51f, 2.35f, 0.015f}}};

constexpr float kHealPerSecond = 5;
// Share of the full bar the trailing line loses per second: a drop from 1.0 to 0.8 takes 1.5 s to
// catch up.
constexpr float kTrailPerSecond = 2.0f / 15;
// Ten pictures for living health, indexes 0 to 9, and index 10 for none left.
constexpr size_t kPictures = 11;

// Named once: a hit must not build strings.
const std::string kStateHit = "Stage08_enemy_hit";
const std::string kStateTouch = "Stage08_enemy_touch";
const std::string kStateDead = "stage08_boss_dead";
const std::string kStatePrompt = "stage08_hitHub";
const std::string kStateAttack = "stage08_tata_atk";
// The repeating call is started and cancelled by this name, so it must match the name the method
// is registered under.
const std::string kHealingHot = "HealingHot";

constexpr engine::ShakeSettings kCounterShake{.duration = 0.1f,
                                              .strength = {0.01f, 0.01f, 0.01f},
                                              .vibrato = 5,
                                              .randomness = 45,
                                              .fadeOut = true,
                                              .directions = engine::ShakeDirections::Harmonic};

// Switching the object off and on makes whatever starts on activation begin again, even if it was
// already showing.
void restart(engine::GameObject& o) {
    o.setActive(false);
    o.setActive(true);
}

}  // namespace

// A streak of 12 passes the rows for 5 and 10 and stops before 15, giving row 2. Streaks of 60 and
// more stay on the last row.
const Click_Enemy::HitBand& Click_Enemy::bandFor(int streak) {
    size_t k = 0;
    while (k + 1 < kBands.size() && streak >= kBands[k + 1].fromStreak) ++k;
    return kBands[k];
}

int Click_Enemy::pictureFor(float f) {
    // Written as a negation so that NaN also lands on the last picture.
    if (!(f > 0)) return 10;
    // The picture index rises as health falls: 0.95 gives 0, 0.45 gives 5, and anything above zero
    // but under 0.1 gives 9.
    for (int k = 9; k >= 1; --k)
        if (f >= static_cast<float>(k) / 10.0f) return 9 - k;
    return 9;
}

void Click_Enemy::onWake() {
    Instance = this;
    boss = this;
    index = -1;
    showHitTips = true;
    // Room for the longest int (11 characters) and a "%", so showNumber() can reuse the buffer
    // without allocating.
    number_.reserve(16);
    // A wrong count is only logged; ChangeEnemySize() checks the index itself and keeps the old
    // picture if there is none.
    if (bossState.size() != kPictures)
        engine::log().error("Click_Enemy on '{}': bossState holds {} pictures, not {}", gameObject().path(),
                            bossState.size(), kPictures);
}

void Click_Enemy::onStart() {
    lastClickTime = -1;
    currentHp = maxHP;
    invokeRepeating(kHealingHot, 0, 1);
}

void Click_Enemy::HealingHot() {
    // Uncapped: health may end up to just under 5 above the maximum, and the bar still shows full.
    if (currentHp < maxHP) currentHp += kHealPerSecond;
}

void Click_Enemy::onStep() { ChangeEnemySize(ChangeHPLine(maxHP, currentHp)); }

float Click_Enemy::ChangeHPLine(float max, float current) {
    const float raw = current / max;
    // A hit can push health below zero, healing can lift it above the maximum, and a zero maximum
    // gives no finite ratio; the trail needs a value from 0 to 1 in all these cases.
    const float fill = std::isfinite(raw) ? std::clamp(raw, 0.0f, 1.0f) : 0.0f;
    if (hpLine) hpLine->setFillAmount(raw);
    if (hpLineLight) {
        const float trail = hpLineLight->fillAmount();
        // Damage lets the trailing line slide down at a fixed rate, never past the real fill;
        // healing moves it up at once.
        if (trail > fill)
            hpLineLight->setFillAmount(std::max(fill, trail - kTrailPerSecond * engine().time().deltaTime));
        else if (trail < fill)
            hpLineLight->setFillAmount(fill);
    }
    return hpLine ? hpLine->fillAmount() : fill;
}

void Click_Enemy::ChangeEnemySize(float hpfill) {
    const size_t k = static_cast<size_t>(pictureFor(hpfill));
    // The sprite is assigned only when it differs, as this runs in every step.
    if (bossRenderer && k < bossState.size() && bossRenderer->sprite != bossState[k]) bossRenderer->sprite = bossState[k];
}

void Click_Enemy::showNumber(engine::Text& label, int value, const char* suffix) {
    std::array<char, 16> digits{};
    // 16 characters hold any int, so the conversion cannot run out of room and its error code is
    // not read.
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    number_.assign(digits.data(), end);
    number_ += suffix;
    label.setText(number_);
}

void Click_Enemy::HitNumChange() {
    const HitBand& band = bandFor(currentHitNum);
    dmg = band.dmg;
    startCheckTime = band.startCheckTime;
    endCheckTime = band.endCheckTime;
    if (hitHubPlay) hitHubPlay->speed = band.promptSpeed;
    if (hitNum) {
        // A shake still running would write its own scale over the band's.
        engine::killTweens(hitNum->gameObject(), engine());
        hitNum->transform().setLocalScale({band.counterScale, band.counterScale, band.counterScale});
    }
    // Shown relative to a damage of 30: 30 gives 300 / 3 = 100%, and 40 gives 400 / 3 = 133% after
    // integer division.
    if (dmgNum) showNumber(*dmgNum, static_cast<int>(dmg * 10) / 3, "%");
}

void Click_Enemy::HitEnemy() {
    // Runs before the streak changes, so a new band counts from the next tap: the heavy hit that
    // takes the streak from 4 to 5 still uses the first row. A light hit also deals the damage of
    // the streak it ends.
    HitNumChange();
    if (showHitTips) {
        if (hitTips) hitTips->setActive(true);
        showHitTips = false;
    }
    if (tataAnimator) tataAnimator->playFromStart(kStateAttack, 0);
    currentTime = static_cast<float>(engine().time().time);
    // Hidden here and shown again below, so the prompt starts over with this tap.
    if (hitHub) hitHub->setActive(false);
    if (hitEffectIn) {
        hitEffectIn->clear();
        hitEffectIn->play();
    }
    if (hitHub) hitHub->setActive(true);
    if (hitNum) restart(hitNum->gameObject());
    if (engine::Camera* main = engine::Camera::main(engine())) {
        const engine::Vec2 pointer = engine().service<engine::Input>().mousePosition();
        mousePosit = main->screenToWorldPoint({pointer.x, pointer.y, 0});
    }

    // Needs the previous tap's time, so lastClickTime may be overwritten only after this; the two
    // limits are those HitNumChange() has just loaded.
    const bool heavy = isHeavy(currentTime - lastClickTime, startCheckTime, endCheckTime);
    PoolManager* pools = PoolManager::Instance.get();
    // Each effect shows where the finger landed; its expiry timer gives it back to its pool.
    const engine::Vec3 at{mousePosit.x, mousePosit.y, 0};
    if (heavy) {
        if (cam) cam->shake(0.1f, 1, 5);
        ++currentHitNum;
        if (hitNum) {
            showNumber(*hitNum, currentHitNum, "");
            // Comes after the band's scale was set and the old shake killed, so the shake starts
            // from the right size.
            engine::shakeScale(hitNum->gameObject(), kCounterShake);
        }
        currentHp -= dmg;
        if (animator) animator->play(kStateHit);
        if (pools) pools->take(pools->hitEnemyHeavyPool, heavyEffect_, at);
    } else {
        if (cam) cam->shake(0.03f, 0.25f, 5);
        if (hitHubPlay) hitHubPlay->play(kStatePrompt);
        // The light hit itself is the first of the new streak; the counter stays hidden until a
        // heavy hit follows.
        currentHitNum = 1;
        if (hitNum) hitNum->gameObject().setActive(false);
        currentHp -= dmg;
        if (animator) animator->play(kStateTouch);
        if (pools) pools->take(pools->hitEnemyLightPool, lightEffect_, at);
    }
    lastClickTime = currentTime;
    if (currentHp <= 0) die();
}

// Once only: a second "enemy" object hit after the death must not show the bonus item again once taken.
void Click_Enemy::die() {
    if (dead_) return;
    dead_ = true;
    // Otherwise healing would go on after the death and refill the bar, since health is then below
    // the maximum.
    cancelInvoke(kHealingHot);
    if (animator) animator->play(kStateDead);
    if (hitHub) hitHub->setActive(false);
    // With its collider off, the body is no longer found by physics queries.
    if (auto* body = getComponent<engine::PolygonCollider2D>()) body->setEnabled(false);
    if (BonusItem) BonusItem->setActive(true);
}

ENGINE_REGISTER(Click_Enemy) {
    type.base<BaseClickItem>()
        .field("hpLineLight", &Click_Enemy::hpLineLight)
        .field("hpLine", &Click_Enemy::hpLine)
        .field("animator", &Click_Enemy::animator)
        .field("hitNum", &Click_Enemy::hitNum)
        .field("dmgNum", &Click_Enemy::dmgNum)
        .field("currentTime", &Click_Enemy::currentTime)
        .field("lastClickTime", &Click_Enemy::lastClickTime)
        .field("startCheckTime", &Click_Enemy::startCheckTime)
        .field("endCheckTime", &Click_Enemy::endCheckTime)
        .field("currentHitNum", &Click_Enemy::currentHitNum)
        .field("dmg", &Click_Enemy::dmg)
        .field("maxHP", &Click_Enemy::maxHP)
        .field("currentHp", &Click_Enemy::currentHp)
        .field("BonusItem", &Click_Enemy::BonusItem)
        .field("hitHub", &Click_Enemy::hitHub)
        .field("hitTips", &Click_Enemy::hitTips)
        .field("showHitTips", &Click_Enemy::showHitTips)
        .field("hitHubPlay", &Click_Enemy::hitHubPlay)
        .field("hitEffectIn", &Click_Enemy::hitEffectIn)
        .field("tataAnimator", &Click_Enemy::tataAnimator)
        .field("cam", &Click_Enemy::cam)
        .field("mousePosit", &Click_Enemy::mousePosit)
        .field("bossState", &Click_Enemy::bossState)
        .field("bossRenderer", &Click_Enemy::bossRenderer)
        .method("HitEnemy", &Click_Enemy::HitEnemy)
        .method("HealingHot", &Click_Enemy::HealingHot);
}

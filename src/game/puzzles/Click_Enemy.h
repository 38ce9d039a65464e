#pragma once
// The stage-8 boss (tag "enemy"), beaten by tapping. A tap inside the window after the previous tap is a
// heavy hit and lengthens the streak; any other tap is a light hit and starts the streak over. The streak
// picks a hit band: damage, window, prompt speed and counter size. The boss heals 5 a second; its bars and
// picture follow its health every frame. Nothing of the fight is saved: every entry starts at full health.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/base/asset_ref.h"
#include "engine/core/assets.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/core/object.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/play/PlayHooks.h"

class Click_Enemy : public EnemyItem {
public:
    static inline engine::Ref<Click_Enemy> Instance;

    // What the streak before a tap decides.
    struct HitBand {
        int fromStreak;
        float dmg;
        float startCheckTime;
        float endCheckTime;
        float promptSpeed;
        float counterScale;
    };
    static const HitBand& bandFor(int streak);
    // Heavy inside the window after the previous tap, both ends excluded.
    static bool isHeavy(float sinceLast, float startCheckTime, float endCheckTime) {
        return startCheckTime < sinceLast && sinceLast < endCheckTime;
    }
    // The picture (0..10) for a health bar fill.
    static int pictureFor(float hpfill);

    engine::Ref<engine::Image> hpLineLight;  // the trailing bar
    engine::Ref<engine::Image> hpLine;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Text> hitNum;  // the streak counter
    engine::Ref<engine::Text> dmgNum;  // the band's damage in percent of the lowest band's
    float currentTime = 0;
    float lastClickTime = -1;
    float startCheckTime = 0;
    float endCheckTime = 0;
    int currentHitNum = 0;
    float dmg = 0;
    float maxHP = 1000;
    float currentHp = 0;
    engine::Ref<engine::GameObject> BonusItem;
    engine::Ref<engine::GameObject> hitHub;   // the rhythm prompt
    engine::Ref<engine::GameObject> hitTips;  // shown once, at the first hit
    bool showHitTips = true;
    engine::Ref<engine::Animator> hitHubPlay;
    engine::Ref<engine::ParticleSystem> hitEffectIn;
    engine::Ref<engine::Animator> tataAnimator;  // the companion who attacks on every hit
    engine::Ref<engine::VirtualCamera> cam;
    engine::Vec3 mousePosit;
    std::vector<engine::AssetRef<engine::Sprite>> bossState;  // pictures by health, 0 (full) to 10 (dead)
    engine::Ref<engine::SpriteRenderer> bossRenderer;

    void HitEnemy() override;
    void HealingHot();

protected:
    void onWake() override;
    void onStart() override;
    void onStep() override;

private:
    float ChangeHPLine(float maxHP, float currentHP);
    void ChangeEnemySize(float hpfill);
    void HitNumChange();
    void die();
    void showNumber(engine::Text& label, int value, const char* suffix);

    bool dead_ = false;
    std::string number_;  // reused, so a hit builds no new string
    engine::AssetRef<engine::Template> heavyEffect_{"Prefabs/Effects/Effect_hit_heavy"};
    engine::AssetRef<engine::Template> lightEffect_{"Prefabs/Effects/Effect_hit_light"};
};

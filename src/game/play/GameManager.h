#pragma once
// The stage controller. Every frame it looks for a tap (a touch in its first frame, not over an interface
// element, not during a pinch), casts a small circle against the item layer and hands exactly one hit to
// the handler of its tag: any hit of the first pass beats every hit of the second, and within a pass the
// cast order decides. It also counts parts, runs the stage-clear test and shows the tap's small answers.
#include <array>
#include <string>
#include <string_view>

#include "engine/camera/camera.h"
#include "engine/base/asset_ref.h"
#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/core/interface_ref.h"
#include "engine/core/object.h"
#include "engine/physics/collision_world.h"
#include "engine/render/sprite.h"
#include "game/play/PoolManager.h"
#include "game/state/SceneData.h"
#include "game/state/StageHooks.h"
#include "game/state/Stages.h"

class ActionObjectItem;
class Click_HaveTips;
class DataManager;

class GameManager : public StageJudge {
public:
    static inline engine::Ref<GameManager> Instance;

    // Which pass a tag's hits are handled in: any hit of the first beats every hit of the second.
    enum class TapPass { First, Second };
    struct TapHandler {
        std::string_view tag;
        TapPass pass;
        void (GameManager::*handle)();
    };
    // Every tag a tap can act on; hits with any other tag are passed over.
    static const std::array<TapHandler, 8> kTapHandlers;
    static const TapHandler* handlerOf(std::string_view tag);

    engine::Ref<SceneData> sceneData;
    engine::InterfaceRef<TargetStrip> target;
    int itemLayerMask = 0;
    engine::Ref<engine::Camera> mainCamera;
    std::array<engine::CastHit, 6> hitsCast{};  // made once, reused by every tap
    engine::Ref<engine::GameObject> CanvasScene;
    engine::Ref<engine::GameObject> showItemEffect;  // the hint highlight
    engine::Ref<engine::GameObject> tipsForTarget;   // the found-item pop-up
    engine::Ref<engine::GameObject> partNumText;
    engine::Ref<engine::GameObject> partIcon;

    void ClickMouse();
    void CheckFinish();
    // The template of the pop-up that a part of `stage` shows (its row of stages::kRules).
    const engine::AssetRef<engine::Template>& partShowFor(int stage) const;
    // The clear test of a stage restored from its record: a record with everything collected is a clear
    // whose save was lost. A dog run ends by its clock alone, so an unfinished one never comes here.
    void CheckRestoredFinish() override;
    // Highlights the last uncollected flagged part and glides the camera to it.
    void StartEffectTips();

protected:
    void onWake() override;
    void onStep() override { ClickMouse(); }

private:
    bool dispatch(TapPass pass, int hits);

    void ItemTargetItem();
    void ItemOnlyPart();
    void ItemEnemy();
    void ItemDog();
    void ItemActionObject();
    void ItemActionItem();
    void ItemHaveTips();
    void ItemJustShake();

    void GetPart(engine::GameObject& showPosition);
    static bool allCollected(const DataManager& live);
    // The dog stage's clear test: finished, the best run kept when beaten, saved, the result panel opened.
    void keepDogStageResult(DataManager& live);
    void ShakeBody();
    void GetTips(const std::string& tips, engine::GameObject& showPosition);
    engine::Routine CountTimeForTips(engine::Ref<Click_HaveTips> click_HaveTips, float time);
    engine::Routine CountTimeForActionObject(engine::Ref<ActionObjectItem> actionObject, float time);
    void GetEffect(engine::GameObject& showPosition);
    void GetEffectForDog(engine::GameObject& showPosition);

    // The found-item pop-up: off and on again restarts its own timer.
    void restartFoundPopUp();
    void fillFoundPopUp(const std::string& tipsInfo, const engine::AssetRef<engine::Sprite>& forUiIcon,
                        engine::GameObject& item);
    engine::GameObject* takeAt(PoolManager::Pool PoolManager::*pool, const engine::AssetRef<engine::Template>& templ,
                               engine::Vec3 position);
    int stage() const;
    const stages::Rules& rules() const;
    // Refreshes the stage record and writes the file; false (logged) when the write failed. The record keeps
    // the progress either way, so the next save that works writes it.
    bool save();

    engine::Ref<engine::GameObject> touchTargetItem;
    engine::Vec2 touchPos;
    float touchRad = 0.28f;
    engine::Ref<engine::GameObject> clickTransform;
    float shakeTime = 0.15f;
    bool isShake = false;
    engine::Vec3 offsetShowPosit{0, 1.15f, 0};

    // Loaded on first use and kept, so a tap does not build paths.
    engine::AssetRef<engine::Template> touchEffect{"Prefabs/Effects/Effect_Touch_00"};
    engine::AssetRef<engine::Template> clickEffect{"Prefabs/Effects/Effect_Click_00"};
    engine::AssetRef<engine::Template> getEffect{"Prefabs/Effects/Effect_ClickGet_00"};
    engine::AssetRef<engine::Template> getEffectForDog{"Prefabs/Effects/Effect_ClickGet_01"};
    engine::AssetRef<engine::Template> tipsBubble{"Prefabs/UI/WorldUI/TipsScene00"};
    engine::Ref<engine::GameObject> shownTips_;  // the bubble up now, if any
    std::array<engine::AssetRef<engine::Template>, stages::kPartPopUpTemplates.size()> partShows = [] {
        std::array<engine::AssetRef<engine::Template>, stages::kPartPopUpTemplates.size()> refs;
        for (std::size_t i = 0; i < refs.size(); ++i)
            refs[i] = engine::AssetRef<engine::Template>(std::string(stages::kPartPopUpTemplates[i]));
        return refs;
    }();
};

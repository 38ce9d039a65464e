#pragma once
// An object with a done state (tag "actionObject"). What a tap does is composed on the scene by binding the
// public handlers below to `doneEvent` (every tap) and `LoadIsDoneEvent` (restore of a saved done state).
#include <string>

#include "engine/base/asset_ref.h"
#include "engine/core/event_list.h"
#include "engine/base/handle.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/play/ActionObjectItem.h"

class Click_ActionObject : public ActionObjectItem {
public:
    std::string checkName;  // the tool it needs; empty when none
    std::string notDoneTips;
    std::string notDoneTips_CN, notDoneTips_EN, notDoneTips_JP, notDoneTips_TC;
    engine::Ref<engine::GameObject> actionItemNeed;  // the sign of what is missing
    engine::Ref<engine::GameObject> hideItem;        // a gift shown once done
    std::string doneTips;
    std::string doneTips_CN, doneTips_EN, doneTips_JP, doneTips_TC;
    engine::AssetRef<engine::Sprite> doneShowImage;
    engine::AssetRef<engine::Sprite> orginShowImage;
    engine::Ref<engine::SpriteRenderer> showSprite;

    void DoneCommonDo();
    void DoneShowHideItem();
    void DoneGetPart();
    void ClickChangeState();
    void CommonInitState();

protected:
    void onStart() override;
    // The terms the puzzle objects share.
    void showDoneLook();
    void showNotDoneLook();
    void markDone();
    // The tool of bag slot `slot` is used on this object: the done look, the slot marked used, mark done.
    void completeWithTool(std::size_t slot);
    // The tips take their variant for the saved language.
    virtual void copyTipVariants();
    // Runs `onMatch` for every bag slot whose tool name equals `checkName`; the scan never stops early.
    template <class F>
    void forEachBagMatch(F&& onMatch);
    // The tool is missing: the sign shows and the tip says what is needed. Returns whether it applied.
    bool notDoneStep();
};

#include "game/state/DataManager.h"

template <class F>
void Click_ActionObject::forEachBagMatch(F&& onMatch) {
    const DataManager& live = DataManager::instance.expect("Click_ActionObject: the stage state");
    for (std::size_t i = 0; i < live.actionItemName.size(); ++i)
        if (live.actionItemName[i] == checkName) onMatch(i);
}

#pragma once
// The stage's target strip: one icon per registry target, ticked when found, and the part counter.
#include <string>
#include <vector>

#include "engine/base/asset_ref.h"
#include "engine/core/assets.h"
#include "engine/base/handle.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/state/StageHooks.h"
#include "game/ui/BasePanel.h"

class Target : public BasePanel, public TargetStrip {
public:
    engine::Ref<engine::Text> getPart;
    std::vector<engine::Ref<engine::GameObject>> itemSlot;
    engine::Ref<engine::GameObject> slotPosition;
    engine::AssetRef<engine::Template> check;

    // Builds the icons from the registry's targets and the live flags; called once per stage entry.
    void InitTargetInfo() override;
    // Ticks the icon of target i.
    void CheckIcon(int i) override;

    // The counter's text: "current/max", or in stage 7 the completion percentage.
    static std::string partText(int stage, int currentPart, int maxPart);

protected:
    void onStep() override;

private:
    void addTick(engine::GameObject& icon);
};

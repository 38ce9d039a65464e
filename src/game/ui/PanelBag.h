#pragma once
// The bag panel: the icons of the tools held in this stage, in tool-list order, ticked once used.
#include <string>
#include <vector>

#include "engine/base/asset_ref.h"
#include "engine/core/assets.h"
#include "engine/base/handle.h"
#include "engine/core/object.h"
#include "game/ui/BasePanel.h"

class PanelBag : public BasePanel {
public:
    std::vector<engine::Ref<engine::GameObject>> itemSlot;
    engine::Ref<engine::GameObject> slotPosition;
    engine::AssetRef<engine::Template> check;

    void CloseBagUI(const std::string& UIName);

protected:
    void onShow() override;
};

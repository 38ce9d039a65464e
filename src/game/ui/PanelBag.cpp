/*
 * Rebuilds the icons from the live stage state at each show. Index j means the same tool in
 * itemSlot, in the bag lists of DataManager and in SceneData's actionItem, so these lists must
 * keep one order. Each full slot gets a copy of its icon template under slotPosition, then a link
 * to its tool if it has none, and a tick if the tool was used.
 */
#include "game/ui/PanelBag.h"

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "game/play/Click_ActionItem.h"
#include "game/state/DataManager.h"
#include "game/state/SceneData.h"
#include "game/ui/BagItemInfo.h"
#include "game/ui/UIManager.h"

void PanelBag::onShow() {
    if (!DataManager::instance) {
        engine::log().error("PanelBag: no live stage state");
        return;
    }
    const DataManager& live = *DataManager::instance;
    // One empty entry per tool. Slots skipped below keep theirs, so itemSlot[j] still matches tool
    // j.
    itemSlot.assign(live.haveAction.size(), {});
    for (std::size_t j = 0; j < itemSlot.size(); ++j) {
        if (j >= live.bagSlotFull.size() || !live.bagSlotFull[j]) continue;
        const auto& iconRef = live.bagSlotItem[j];
        engine::Template* icon = nullptr;
        // Caught per slot, so an icon that fails to load costs one picture and the rest of the bag
        // still fills.
        try {
            icon = iconRef.get();
        } catch (const std::exception& e) {
            engine::log().error("PanelBag: bag slot {} icon '{}' cannot be loaded: {}", j, iconRef.path(), e.what());
        }
        if (!icon) continue;
        engine::GameObject& copy = engine().instantiate(*icon, slotPosition.get(), false);
        itemSlot[j] = engine::Ref<engine::GameObject>(&copy);
        // A template cannot point into the scene: an icon without its tool gets the tool of its slot.
        auto* info = copy.getComponent<BagItemInfo>();
        if (info && !info->click_ActionItem && SceneData::instance && j < SceneData::instance->actionItem.size()) {
            const auto& tool = SceneData::instance->actionItem[j];
            info->click_ActionItem = engine::Ref<Click_ActionItem>(tool ? tool->getComponent<Click_ActionItem>() : nullptr);
        }
        // The tick is made a child of the icon's copy, so it moves and disappears with it.
        if (live.isUsingItem[j] && check) engine().instantiate(*check.get(), &copy, false);
    }
}

void PanelBag::CloseBagUI(const std::string& UIName) {
    if (UIManager::Instance) UIManager::Instance->ClosePanel(UIName);
}

ENGINE_REGISTER(PanelBag) {
    type.base<BasePanel>()
        .field("itemSlot", &PanelBag::itemSlot)
        .field("slotPosition", &PanelBag::slotPosition)
        .field("check", &PanelBag::check)
        .method("CloseBagUI", &PanelBag::CloseBagUI);
}

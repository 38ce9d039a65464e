/*
 * Builds one icon copy for each live found flag that has a usable target, ticks those already
 * found and rewrites the part counter on every step. One index ties everything together: slot i in
 * itemSlot belongs to target i in the scene registry and to flag i in the live state.
 * InitTargetInfo has to run before CheckIcon, which can only tick icons that were built there.
 * Both add ticks through addTick, while the counter reads the live numbers on its own and needs no
 * icons.
 */
#include "game/ui/Target.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "game/play/Click_TargetItem.h"
#include "game/state/Stages.h"
#include "game/state/DataManager.h"
#include "game/state/SceneData.h"
#include "game/ui/Target_ItemInfo.h"

// The stage's repairPicture rule picks the form: 3 parts of 7 give "43%" (42.86 rounded) with it
// and "3/7" without it.
std::string Target::partText(int stage, int currentPart, int maxPart) {
    if (!stages::rulesOf(stage).repairPicture) return fmt::format("{}/{}", currentPart, maxPart);
    // A stage without parts would divide by zero; it shows no progress.
    const double percent = maxPart > 0 ? static_cast<double>(currentPart) / maxPart * 100.0 : 0.0;
    // Whole percent to the nearest; "100%" only once every part is in.
    long whole = std::lround(percent);
    // Rounding alone would reach 100 too early: 299 of 300 is 99.67, which rounds to 100 and is
    // held at 99.
    if (whole >= 100 && currentPart < maxPart) whole = 99;
    return fmt::format("{}%", whole);
}

void Target::InitTargetInfo() {
    if (!SceneData::instance || !DataManager::instance) {
        engine::log().error("Target: no scene registry or live stage state to build the strip from");
        return;
    }
    const auto& targets = SceneData::instance->targetItem;
    const auto& found = DataManager::instance->haveTarget;
    // The slots follow the number of flags, not of targets: with 5 flags and 4 targets, slot 4
    // stays empty and CheckIcon(4) logs an error. Only handles are reset here; nothing removes
    // icons from an earlier call.
    itemSlot.assign(found.size(), {});
    for (std::size_t i = 0; i < itemSlot.size() && i < targets.size(); ++i) {
        auto* item = targets[i] ? targets[i]->getComponent<Click_TargetItem>() : nullptr;
        if (!item || !item->icon) {
            engine::log().error("Target: target {} has no Click_TargetItem with an icon", i);
            // Skipping leaves the slot empty instead of closing the gap, so later icons keep the
            // index of their target.
            continue;
        }
        engine::GameObject& icon = engine().instantiate(*item->icon.get(), slotPosition.get(), false);
        itemSlot[i] = engine::Ref<engine::GameObject>(&icon);
        if (auto* info = icon.getComponent<Target_ItemInfo>()) {
            // Target_ItemInfo uses this index to look up its own found flag when it is clicked.
            info->index = static_cast<int>(i);
            // A template cannot point into the scene: an icon without its item gets the one that made it.
            if (!info->click_TargetItem) info->click_TargetItem = engine::Ref<Click_TargetItem>(item);
        }
        if (found[i]) addTick(icon);
    }
}

void Target::CheckIcon(int i) {
    // The sign is tested before the cast, since a negative int would turn into a huge index.
    if (i < 0 || static_cast<std::size_t>(i) >= itemSlot.size() || !itemSlot[static_cast<std::size_t>(i)]) {
        engine::log().error("Target: no icon in slot {}", i);
        return;
    }
    addTick(*itemSlot[static_cast<std::size_t>(i)]);
}

// Each call puts one more copy of the template under the icon, so an icon should be ticked once.
void Target::addTick(engine::GameObject& icon) {
    if (!check) {
        engine::log().error("Target: no tick template set");
        return;
    }
    engine().instantiate(*check.get(), &icon, false);
}

void Target::onStep() {
    // Polled on each step, so code that changes the part count does not have to notify the strip.
    if (!getPart || !SceneData::instance || !DataManager::instance) return;
    const DataManager& live = *DataManager::instance;
    getPart->setText(partText(SceneData::instance->index, live.currentPart, live.maxPart));
}

ENGINE_REGISTER(Target) {
    type.base<BasePanel>()
        .field("getPart", &Target::getPart)
        .field("itemSlot", &Target::itemSlot)
        .field("slotPosition", &Target::slotPosition)
        .field("check", &Target::check)
        .method("CheckIcon", &Target::CheckIcon)
        .method("InitTargetInfo", &Target::InitTargetInfo);
}

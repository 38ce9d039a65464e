/*
 * Runs clicks and writes from code through change, which updates the mark, turns the rest of the
 * group off and then notifies. Group membership follows visibility: onShow adds the toggle to the
 * group's list and onHide removes it, so a hidden toggle is not turned off by the others.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/core/registry.h"

namespace engine {

void Toggle::setIsOn(bool on) { change(on, true); }
void Toggle::setIsOnWithoutNotify(bool on) { change(on, false); }

void Toggle::change(bool on, bool notify) {
    // This also ends the recursion below: members that are already off return at once.
    if (on == isOn_) return;
    isOn_ = on;
    if (Graphic* mark = graphic.get()) mark->setEnabled(isOn_);
    if (on && group) {
        // Copied: turning a member off runs its handlers, which may show or hide toggles of the group.
        const std::vector<Ref<Toggle>> others = group->members_;
        // The others go off, and their handlers run, before this toggle announces its own change.
        for (const Ref<Toggle>& r : others)
            if (Toggle* t = r.get(); t && t != this) t->change(false, notify);
    }
    if (notify) onValueChanged.invoke(MethodArg{isOn_});
}

void Toggle::onPointerClick(const PointerEventData&) {
    if (!usable()) return;
    if (isOn_ && group && !group->allowSwitchOff) return;
    setIsOn(!isOn_);
}

void Toggle::onShow() {
    if (Graphic* mark = graphic.get()) mark->setEnabled(isOn_);
    if (group && std::find(group->members_.begin(), group->members_.end(), Ref<Toggle>(this)) == group->members_.end())
        group->members_.emplace_back(this);
}

void Toggle::onHide() {
    Selectable::onHide();
    // References to toggles that no longer exist are swept out in the same pass.
    if (group) std::erase_if(group->members_, [&](const Ref<Toggle>& r) { return !r || r.get() == this; });
}

void Toggle::describe(TypeBuilder<Toggle>& type) {
    type.base<Selectable>()
        .field("isOn", &Toggle::isOn_)
        .field("onValueChanged", &Toggle::onValueChanged)
        .field("group", &Toggle::group)
        .field("graphic", &Toggle::graphic)
        .method("SetIsOn", &Toggle::setIsOn);
}

}  // namespace engine

using engine::Toggle;
using engine::ToggleGroup;

ENGINE_REGISTER(ToggleGroup) { type.field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }
ENGINE_REGISTER(Toggle) { Toggle::describe(type); }

#pragma once
// An on/off switch. A click flips it; every change of `isOn`, by click or by code, runs `onValueChanged`
// with the new state. Toggles that share a group behave as radio buttons: turning one on turns the others
// off, and unless the group allows it a click does not turn the last one off. The optional `graphic` (a
// check mark) is drawn only while the toggle is on.
#include <vector>

#include "engine/core/event_list.h"
#include "engine/base/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace engine {

class Toggle;
template <class T>
class TypeBuilder;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> members_;  // shown toggles of the group
};

class Toggle : public Selectable, public PointerClickHandler {
public:
    EventList onValueChanged;
    Ref<ToggleGroup> group;
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    void onPointerClick(const PointerEventData& e) override;

    static void describe(TypeBuilder<Toggle>& type);

protected:
    void onShow() override;
    void onHide() override;

private:
    void change(bool on, bool notify);
    bool isOn_ = false;
};

}  // namespace engine

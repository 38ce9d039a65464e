/*
 * Turns each pointer event and bound call into one entry "label:what", appended to the journal in
 * the order the calls arrive. The probe holds no state but its label, so probes that share the
 * journal are told apart by that prefix.
 */
#pragma once
// Records what the interface does to it in the shared journal: pointer events and bound calls.
#include <string>

#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"
#include "support/recorder.h"

namespace testing_support {

class UiProbe : public engine::Component,
                public engine::PointerEnterHandler,
                public engine::PointerExitHandler,
                public engine::PointerDownHandler,
                public engine::PointerUpHandler {
public:
    std::string label;
    void Clicked() { note("click"); }
    void SetFlag(bool on) { note(on ? "on" : "off"); }
    // Whole tenths, cut toward zero: 0.5 gives "level 5/10", and so does 0.59.
    void SetLevel(float v) { note("level " + std::to_string(static_cast<int>(v * 10)) + "/10"); }

    void onPointerEnter(const engine::PointerEventData&) override { note("enter"); }
    void onPointerExit(const engine::PointerEventData&) override { note("exit"); }
    void onPointerDown(const engine::PointerEventData&) override { note("down"); }
    void onPointerUp(const engine::PointerEventData&) override { note("up"); }

private:
    void note(const std::string& what) { journal().push_back(label + ":" + what); }
};

}  // namespace testing_support

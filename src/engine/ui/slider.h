#pragma once
// A value picked along a horizontal bar, from `minValue` at the left edge to `maxValue` at the right.
// The value always lies in the range (and is a whole number when `wholeNumbers`); every change, by a
// pointer pressing or dragging on the slider or by code, runs `onValueChanged` with the new value.
#include "engine/core/event_list.h"
#include "engine/ui/selectable.h"

namespace engine {

template <class T>
class TypeBuilder;

class Slider : public Selectable, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    EventList onValueChanged;

    float value() const { return fit(value_); }
    void setValue(float v);  // a non-finite value is ignored (logged once)
    void setValueWithoutNotify(float v);
    // The value under a screen point, along the slider's rectangle.
    float valueAt(Vec2 screenPoint) const;

    void onPointerDown(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;

    static void describe(TypeBuilder<Slider>& type);

private:
    float fit(float v) const;
    void follow(const PointerEventData& e);
    void ignoreNonFinite() const;
    float value_ = 0;
};

}  // namespace engine

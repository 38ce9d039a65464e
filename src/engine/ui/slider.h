#pragma once
// A value picked along a horizontal bar, from `minValue` at the left edge to `maxValue` at the right.
// The value always lies in the range (and is a whole number when `wholeNumbers`); every change, by a
// pointer pressing or dragging on the slider or by code, runs `onValueChanged` with the new value.
// The optional `fillImage` fills to the value's fraction of the range and the optional `handle` (a child
// element centred on the slider) moves along the bar to it, whenever the value is set and when shown.
#include "engine/core/event_list.h"
#include "engine/base/handle.h"
#include "engine/ui/selectable.h"

namespace engine {

template <class T>
class TypeBuilder;
class Image;
class RectTransform;

class Slider : public Selectable, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    EventList onValueChanged;
    Ref<Image> fillImage;
    Ref<RectTransform> handle;

    float value() const { return fit(value_); }
    void setValue(float v);  // a non-finite value is ignored (logged once)
    void setValueWithoutNotify(float v);
    // The value under a screen point, along the slider's rectangle.
    float valueAt(Vec2 screenPoint) const;

    void onPointerDown(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;

    static void describe(TypeBuilder<Slider>& type);

protected:
    void onShow() override;

private:
    void showValue();
    float fit(float v) const;
    void follow(const PointerEventData& e);
    void ignoreNonFinite() const;
    float value_ = 0;
};

}  // namespace engine

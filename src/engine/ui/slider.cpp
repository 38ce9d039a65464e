/*
 * Turns pointer positions and writes from code into a fitted value and mirrors it in the fill
 * image and the handle. A down or a drag goes through follow and valueAt to setValue, which fits
 * the number, updates the visuals and then notifies. value() fits the stored number on each read
 * as well, since a scene can load it raw and the limits can change afterwards.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float Slider::fit(float v) const {
    // The limits may run backwards, say from 10 to 0, while std::clamp needs them ordered.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float v) {
    if (!std::isfinite(v)) return ignoreNonFinite();
    // Both sides of the comparison are fitted: with whole numbers, going from 3.1 to 3.4 stays at
    // 3 and notifies nobody.
    const float before = value();
    value_ = fit(v);
    showValue();
    if (value_ != before) onValueChanged.invoke(MethodArg{value_});
}

void Slider::setValueWithoutNotify(float v) {
    if (!std::isfinite(v)) return ignoreNonFinite();
    value_ = fit(v);
    showValue();
}

void Slider::onShow() { showValue(); }

void Slider::showValue() {
    const float span = maxValue - minValue;
    // Reversed limits work too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25. Equal limits
    // would divide by zero, so they count as 0.
    const float t = span != 0 ? clamp01((value() - minValue) / span) : 0;
    if (Image* fill = fillImage.get()) fill->setFillAmount(t);
    const auto* bar = getComponent<RectTransform>();
    if (RectTransform* knob = handle.get(); knob && bar) {
        const Vec2 at = knob->anchoredPosition();
        // The handle's position is measured from the bar's centre: t = 0.25 with a sizeDelta.x of
        // 200 puts it at -50.
        knob->setAnchoredPosition({(t - 0.5f) * bar->sizeDelta.x, at.y});
    }
}

void Slider::ignoreNonFinite() const {
    warnOnce("Slider on '" + gameObject().path() + "': a non-finite value was ignored");
}

float Slider::valueAt(Vec2 p) const {
    const auto* rt = getComponent<RectTransform>();
    const Vec2 screen{static_cast<float>(engine().service<Input>().screen().width),
                      static_cast<float>(engine().service<Input>().screen().height)};
    const auto rect = rt ? rt->screenRect(screen) : std::nullopt;
    // A zero width would divide by zero below. Returning the current value means follow changes
    // nothing.
    if (!rect || rect->size().x <= 0) {
        warnOnce("Slider on '" + gameObject().path() + "' has no screen rectangle to drag along");
        return value();
    }
    const float t = clamp01((p.x - rect->min.x) / rect->size().x);
    return fit(lerp(minValue, maxValue, t));
}

void Slider::follow(const PointerEventData& e) {
    if (usable()) setValue(valueAt(e.position));
}

void Slider::onPointerDown(const PointerEventData& e) {
    // The base goes first, so onValueChanged handlers already see the slider as pressed.
    Selectable::onPointerDown(e);
    follow(e);
}

void Slider::onDrag(const PointerEventData& e) { follow(e); }

void Slider::describe(TypeBuilder<Slider>& type) {
    type.base<Selectable>()
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("value", &Slider::value_)
        .field("onValueChanged", &Slider::onValueChanged)
        .field("fillImage", &Slider::fillImage)
        .field("handle", &Slider::handle)
        .method("SetValue", &Slider::setValue);
}

}  // namespace engine

using engine::Slider;

ENGINE_REGISTER(Slider) { Slider::describe(type); }

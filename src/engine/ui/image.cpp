/*
 * Keeps an image's fill fraction usable and sizes its element from its sprite. Writes through
 * setFillAmount are clamped, and reads are clamped again because the registered field binds the
 * raw member. setNativeSize looks up the rectangle, then the sprite, and writes only once it has
 * both.
 */
#include "engine/ui/image.h"

#include <cmath>
#include <exception>

#include "engine/core/registry.h"
#include "engine/base/log.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float Image::fillAmount() const { return std::isfinite(fillAmount_) ? clamp01(fillAmount_) : 0.0f; }

// The finite test comes before the clamp, so 1.7 gives 1 but positive infinity gives 0.
void Image::setFillAmount(float amount) { fillAmount_ = std::isfinite(amount) ? clamp01(amount) : 0.0f; }

void Image::setNativeSize() {
    auto* rt = getComponent<RectTransform>();
    if (!rt) {
        warnOnce("Image on '" + gameObject().path() + "' has no RectTransform; native size not set");
        return;
    }
    const Sprite* s = nullptr;
    try {
        s = sprite.get();
    } catch (const std::exception& e) {
        warnOnce("Image on '" + gameObject().path() + "': sprite '" + sprite.path() + "' not readable: " + e.what());
        return;
    }
    if (!s) {
        warnOnce("Image on '" + gameObject().path() + "' has no sprite; native size not set");
        return;
    }
    // With equal anchors the parent adds nothing to the size, so sizeDelta is the whole of it: a
    // 64 by 32 sprite gives 64 by 32. A stretched element collapses onto its lower anchor.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = {static_cast<float>(s->widthPx()), static_cast<float>(s->heightPx())};
}

void Image::describe(TypeBuilder<Image>& type) {
    type.base<Graphic>()
        .field("sprite", &Image::sprite)
        .field("fillMethod", &Image::fillMethod)
        .field("fillAmount", &Image::fillAmount_)
        .method("SetNativeSize", &Image::setNativeSize);
}

}  // namespace engine

using engine::Graphic;
using engine::Image;

ENGINE_REGISTER(Graphic) { type.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget); }
ENGINE_REGISTER(Image) { Image::describe(type); }

#pragma once
// An interface picture. With a fill method other than None it shows only the fraction `fillAmount` of the
// picture (bars, round timers); the fraction is kept in 0..1 whatever is written, since game code writes
// raw ratios into it.
#include "engine/base/asset_ref.h"
#include "engine/render/quad_style.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

template <class T>
class TypeBuilder;

class Image : public Graphic {
public:
    AssetRef<Sprite> sprite;
    FillMethod fillMethod = FillMethod::None;

    float fillAmount() const;
    void setFillAmount(float amount);  // a non-finite amount becomes 0
    // Gives the element the sprite's pixel size (and pins its anchors to one point, so the size is exact).
    // Without a sprite, a readable picture or a RectTransform: one log line, nothing changes.
    void setNativeSize();

    static void describe(TypeBuilder<Image>& type);

private:
    float fillAmount_ = 1;
};

}  // namespace engine

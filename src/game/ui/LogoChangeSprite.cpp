/*
 * Swaps the sprite of the Image that onStart finds on the same object, with isChange choosing the
 * picture for the next call.
 */
#include "game/ui/LogoChangeSprite.h"

#include "engine/core/registry.h"
#include "engine/base/log.h"
#include "engine/core/object.h"

void LogoChangeSprite::onStart() { Logo = engine::Ref<engine::Image>(getComponent<engine::Image>()); }

void LogoChangeSprite::ChangeTinyImage() {
    if (engine::Image* image = Logo.get())
        image->sprite = isChange ? logoImg00 : logoImg01;
    else
        engine::warnOnce("LogoChangeSprite on '" + gameObject().path() + "': no image to change");
    // Flips even when there was no image. Starting from false, the first call shows logoImg01, the
    // second logoImg00.
    isChange = !isChange;
}

ENGINE_REGISTER(LogoChangeSprite) {
    type.field("logoImg00", &LogoChangeSprite::logoImg00)
        .field("logoImg01", &LogoChangeSprite::logoImg01)
        .field("isChange", &LogoChangeSprite::isChange)
        .method("ChangeTinyImage", &LogoChangeSprite::ChangeTinyImage);
}

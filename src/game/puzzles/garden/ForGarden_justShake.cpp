/*
 * Finds the plant's own sprite renderer on waking and swaps its sprite on request, checking the
 * picture number against the list first.
 */
#include "game/puzzles/garden/ForGarden_justShake.h"

#include "engine/core/registry.h"
#include "engine/base/log.h"
#include "engine/core/object.h"

void ForGarden_justShake::onWake() {
    // Stays empty when the object has no renderer; showPicture then changes nothing.
    showSprite = engine::Ref<engine::SpriteRenderer>(gameObject().getComponent<engine::SpriteRenderer>());
}

void ForGarden_justShake::showPicture(std::size_t i) {
    if (i >= growSunFlower.size()) {
        engine::log().error("garden plant '{}' has {} growth pictures; picture {} is missing", gameObject().path(),
                            growSunFlower.size(), i);
        return;
    }
    if (showSprite) showSprite->sprite = growSunFlower[i];
}

ENGINE_REGISTER(ForGarden_justShake) {
    type.base<Click_JustShake>().field("growSunFlower", &ForGarden_justShake::growSunFlower);
}

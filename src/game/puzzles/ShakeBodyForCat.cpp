/*
 * Starts an endless scale shake when the object is shown and kills the object's tweens when it is
 * hidden.
 */
#include "game/puzzles/ShakeBodyForCat.h"

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/core/object_tweens.h"

void ShakeBodyForCat::onShow() {
    // Without fade-out the strength stays the same through the 3 seconds, and the Yoyo loop runs
    // back and forth, so the joins between loops do not jump.
    const engine::ShakeSettings breath{.duration = 3,
                                       .strength = {0.035f, 0.035f, 0.035f},
                                       .vibrato = 1,
                                       .randomness = 1,
                                       .fadeOut = false,
                                       .directions = engine::ShakeDirections::Harmonic};
    engine::shakeScale(gameObject(), breath)
        .setLoops(engine::kEndlessLoops, engine::LoopType::Yoyo)
        .setEase(engine::Ease::Linear);
}

// A fresh shake starts at every showing, so one never runs twice on the object.
void ShakeBodyForCat::onHide() { engine::killTweens(gameObject(), engine()); }

ENGINE_REGISTER(ShakeBodyForCat) {}

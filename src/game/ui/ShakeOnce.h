#pragma once
// The short scale shake of a tapped icon, one at a time: taps during a shake start no second one, and the
// icon ends at the scale it had when its shake began.
#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "engine/core/object.h"
#include "engine/core/object_tweens.h"

inline engine::ShakeSettings iconShakeSettings(float duration) {
    engine::ShakeSettings s;
    s.duration = duration;
    s.strength = {0.2f, 0.2f, 0.2f};
    s.vibrato = 1;
    s.randomness = 90;
    s.fadeOut = true;
    s.directions = engine::ShakeDirections::Harmonic;
    return s;
}

// `isShake` and `origin` are fields of `owner`; the completion touches them only while `owner` lives.
inline void shakeOnce(engine::Component& owner, bool& isShake, engine::Vec3& origin, float duration) {
    if (isShake) return;
    isShake = true;
    engine::GameObject& icon = owner.gameObject();
    origin = icon.transform().localScale();
    engine::Ref<engine::Component> alive(&owner);
    engine::Transform* t = &icon.transform();
    engine::shakeScale(icon, iconShakeSettings(duration)).onComplete([alive, t, &isShake, &origin] {
        if (!alive) return;
        t->setLocalScale(origin);
        isShake = false;
    });
}

/*
 * Each helper gives the engine's tween manager a getter, a setter and a target handle, plus an end
 * value and duration or shake settings. The lambdas hold a raw pointer to the transform or
 * component. Placement is written through the Transform setters, so every step bumps
 * TransformVersions and services that cache placements notice it. The object or component must
 * have a scene, because engine() asserts one.
 */
#pragma once
// Tweens of an object's placement and of a component's colour. Placement tweens are keyed by the object,
// colour tweens by the component, so killing by target matches what the caller holds.
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/tween/tween_manager.h"

namespace engine {

// Each step converts the world value through the parent as it stands then, so a parent that moves
// meanwhile does not shift the path.
inline Tween tweenMove(GameObject& o, Vec3 worldEnd, float duration) {
    Transform* t = &o.transform();
    return o.engine().tweens().to(o.handle(), [t] { return t->position(); }, [t](Vec3 v) { t->setPosition(v); },
                                  worldEnd, duration);
}
// Runs in the parent's space, so a moving parent carries the motion along.
inline Tween tweenLocalMove(GameObject& o, Vec3 localEnd, float duration) {
    Transform* t = &o.transform();
    return o.engine().tweens().to(o.handle(), [t] { return t->localPosition(); },
                                  [t](Vec3 v) { t->setLocalPosition(v); }, localEnd, duration);
}
// The accessors pass whole vectors; `axis` says which part the single end value belongs to.
inline Tween tweenMoveAxis(GameObject& o, Axis axis, float worldEnd, float duration) {
    Transform* t = &o.transform();
    return o.engine().tweens().toAxis(o.handle(), [t] { return t->position(); }, [t](Vec3 v) { t->setPosition(v); },
                                      axis, worldEnd, duration);
}
inline Tween tweenScale(GameObject& o, Vec3 end, float duration) {
    Transform* t = &o.transform();
    return o.engine().tweens().to(o.handle(), [t] { return t->localScale(); }, [t](Vec3 v) { t->setLocalScale(v); },
                                  end, duration);
}
// The same end is used on all three axes, z included: 2 becomes (2, 2, 2).
inline Tween tweenScale(GameObject& o, float end, float duration) { return tweenScale(o, Vec3{end, end, end}, duration); }
inline Tween tweenScaleAxis(GameObject& o, Axis axis, float end, float duration) {
    Transform* t = &o.transform();
    return o.engine().tweens().toAxis(o.handle(), [t] { return t->localScale(); },
                                      [t](Vec3 v) { t->setLocalScale(v); }, axis, end, duration);
}
inline Tween shakeScale(GameObject& o, const ShakeSettings& s) {
    Transform* t = &o.transform();
    return o.engine().tweens().shake(o.handle(), [t] { return t->localScale(); }, [t](Vec3 v) { t->setLocalScale(v); }, s);
}
// Works on the local position, so the object still follows its parent while it shakes.
inline Tween shakePosition(GameObject& o, const ShakeSettings& s) {
    Transform* t = &o.transform();
    return o.engine().tweens().shake(o.handle(), [t] { return t->localPosition(); },
                                     [t](Vec3 v) { t->setLocalPosition(v); }, s);
}
// Any component with a public `color` member (sprite renderers, images, labels).
template <class C>
Tween tweenColor(C& c, Color end, float duration) {
    // Writes the member directly, with no setter in between, so a component that must react to a
    // colour change has to look at `color` itself.
    C* p = &c;
    return c.engine().tweens().to(c.handle(), [p] { return p->color; }, [p](Color v) { p->color = v; }, end, duration);
}
// Matches one handle only: passing an object leaves the colour tweens of its components running,
// and those need a call for each component.
inline int killTweens(const Identified& target, Engine& engine, bool complete = false) {
    return engine.tweens().killTarget(target.handle(), complete);
}

}  // namespace engine

/*
 * Looks up the particle system once at start and polls it every step, destroying the whole object
 * when it has stopped. With none found, the step does nothing.
 */
#include "game/play/EffectDestory.h"

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "engine/core/object.h"

void EffectDestory::onStart() {
    _particleSystem = gameObject().getComponentInChildren<engine::ParticleSystem>();
    if (!_particleSystem)
        engine::log().warn("EffectDestory on '{}': no particle system to watch; the object stays", gameObject().path());
}

void EffectDestory::onStep() {
    if (_particleSystem && _particleSystem->isStopped()) engine().destroy(gameObject());
}

ENGINE_REGISTER(EffectDestory) {}

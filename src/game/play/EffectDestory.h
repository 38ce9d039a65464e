#pragma once
#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "engine/render/particle_system.h"

// Destroys its object once the first particle system on it or its children has stopped.
class EffectDestory : public engine::Component {
protected:
    void onStart() override;
    void onStep() override;

private:
    engine::Ref<engine::ParticleSystem> _particleSystem;
};

/*
 * Ages and moves the living particles, then emits new ones for the time that passed. Bursts,
 * manual emission and the steady rate all go through spawn(), which holds the cap. The emitting
 * flag, cycle time and fractional carry persist from step to step; stopping changes only the flag.
 */
#include "engine/core/content_limits.h"
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/registry.h"
#include "engine/core/engine.h"

namespace engine {

void ParticleSystem::onShow() {
    if (!playOnAwake) return;
    clear();
    // play() returns at once while this flag is set, so it is cleared first to get a new cycle and
    // burst.
    emitting_ = false;
    play();
}

void ParticleSystem::onStep() { simulate(engine().time().deltaTime); }

void ParticleSystem::play() {
    if (emitting_) return;
    emitting_ = true;
    cycleTime_ = 0;
    emitCarry_ = 0;
    spawn(burst);
}

void ParticleSystem::stop() { emitting_ = false; }

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::emit(int count) { spawn(count); }

void ParticleSystem::spawn(int count) {
    // Negative when maxParticles was lowered below the number alive: nothing is added then, and
    // the living ones stay.
    const int room = std::max(0, maxParticles) - static_cast<int>(particles_.size());
    count = std::min(count, room);
    if (count <= 0) return;
    if (particles_.capacity() < static_cast<size_t>(maxParticles)) particles_.reserve(static_cast<size_t>(maxParticles));
    Random& random = engine().random();
    const Vec3 origin = transform().position();
    const float up = (90 + transform().rotation()) * kDegToRad;
    // With rotation 0 and spread 60, half is 30 degrees and the angles run from 60 to 120.
    const float half = std::clamp(spread, 0.0f, 360.0f) * 0.5f * kDegToRad;
    for (int i = 0; i < count; ++i) {
        const float angle = up + (half > 0 ? random.range(-half, half) : 0.0f);
        Particle p;
        p.position = origin.xy();
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
        p.lifetime = lifetime;
        p.color = startColor;
        p.size = size;
        particles_.push_back(p);
    }
}

void ParticleSystem::simulate(float dt) {
    // Written as a negation so that a NaN step is refused together with zero and negative ones.
    if (!(dt > 0)) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        // The end colours are read anew each step, but lifetime was copied at spawn, so only
        // colour changes reach particles in flight.
        p.color = lerp(startColor, endColor, p.lifetime > 0 ? clamp01(p.age / p.lifetime) : 1.0f);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) return;

    const float cycle = duration > 0 ? duration : 0.0f;
    float step = dt;
    // A long step may end the cycle part way: emit for the part inside it, then loop or stop.
    for (int guard = 0; emitting_ && step > 0 && guard < 1000; ++guard) {
        // With duration 1, cycleTime_ 0.75, rate 8 and a step of 0.5, the first pass emits 2 and
        // ends the cycle; a looping system then bursts and emits 2 more for the remaining 0.25.
        // The difference is negative if duration was shortened below cycleTime_, hence the clamps
        // to 0.
        const float inCycle = std::min(step, cycle - cycleTime_);
        emitCarry_ += rate * std::max(0.0f, inCycle);
        // The fraction waits for later steps: rate 4 at 0.125 seconds adds 0.5, one particle every
        // second step.
        const int whole = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(whole);
        spawn(whole);
        cycleTime_ += std::max(0.0f, inCycle);
        step -= std::max(0.0f, inCycle);
        if (cycleTime_ < cycle) break;
        // A cycle without length stops even when looping, leaving just the burst from play().
        if (!looping || cycle <= 0) {
            emitting_ = false;
            break;
        }
        cycleTime_ = 0;
        spawn(burst);
    }
}

}  // namespace engine

using engine::ParticleSystem;
ENGINE_REGISTER(ParticleSystem) {
    engine::limitField("ParticleSystem", "duration", engine::kSecondsLimits);
    engine::limitField("ParticleSystem", "lifetime", engine::kSecondsLimits);
    type.field("duration", &ParticleSystem::duration)
        .field("looping", &ParticleSystem::looping)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("lifetime", &ParticleSystem::lifetime)
        .field("speed", &ParticleSystem::speed)
        .field("spread", &ParticleSystem::spread)
        .field("gravity", &ParticleSystem::gravity)
        .field("size", &ParticleSystem::size)
        .field("startColor", &ParticleSystem::startColor)
        .field("endColor", &ParticleSystem::endColor)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("burst", &ParticleSystem::burst)
        .field("rate", &ParticleSystem::rate);
}

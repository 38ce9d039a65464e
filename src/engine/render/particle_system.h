#pragma once
// A simple particle effect simulated in scaled time, in world space (particles stay where they were emitted
// when the object moves). A cycle lasts `duration` seconds: `burst` particles at its start, then `rate` per
// second. A looping system starts a new cycle at once; a non-looping one stops emitting, and reports stopped
// once its last particle has died. Particles leave along the object's up direction, within `spread` degrees.
#include <vector>

#include "engine/core/component.h"
#include "engine/base/math.h"

namespace engine {

struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    Color color;
    float size = 0;
};

class ParticleSystem : public Component {
public:
    float duration = 1;
    bool looping = false;
    bool playOnAwake = true;  // plays each time its object is shown
    float lifetime = 1;       // seconds
    float speed = 1;          // world units per second
    float spread = 360;       // degrees around the object's up direction
    Vec2 gravity{0, 0};       // world units per second squared
    float size = 0.1f;        // world units
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    int maxParticles = 100;
    int burst = 10;
    float rate = 0;

    // Starts a new cycle unless one is running.
    void play();
    // Ends emission; particles alive fly on until they die.
    void stop();
    // Removes every particle alive; emission goes on if playing.
    void clear();
    // Emits `count` particles now (never more than maxParticles alive), playing or not.
    void emit(int count);

    bool isEmitting() const { return emitting_; }
    // Not emitting and no particle alive.
    bool isStopped() const { return !emitting_ && particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances the simulation; run by the per-frame step with the scaled step.
    void simulate(float dt);

protected:
    void onShow() override;
    void onStep() override;

private:
    void spawn(int count);
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float emitCarry_ = 0;
};

}  // namespace engine

/*
 * Drives particle systems through play, stop, clear and emit, and through stepped time, checking
 * how many particles live and when a system counts as stopped. One group of tests builds small
 * systems through make() and lets the engine's frames advance them; the last calls simulate()
 * directly so that one particle's motion can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

class ParticleTest : public testing_support::EngineTest {
protected:
    ParticleSystem& make(bool playOnAwake, bool looping) {
        GameObject& o = eng.createObject("Effect");
        // Hidden while the fields are set, so that showing the object starts the system with these
        // values and not with the defaults.
        o.setActive(false);
        auto& p = o.addComponent<ParticleSystem>();
        p.playOnAwake = playOnAwake;
        p.looping = looping;
        p.duration = 0.5f;
        p.lifetime = 0.25f;
        p.burst = 4;
        p.rate = 20;
        p.maxParticles = 10;
        o.setActive(true);
        return p;
    }
};

TEST_F(ParticleTest, OperationsTable) {
    struct Case {
        const char* what;
        bool playOnAwake;
        bool looping;
        void (*act)(ParticleSystem&);
        size_t alive;
        bool stopped;
    };
    // Stopped means neither playing nor holding particles: stop alone leaves 4 alive, and clear
    // alone leaves the system playing, so neither is enough.
    const Case cases[] = {
        {"play on awake bursts at show", true, false, [](ParticleSystem&) {}, 4, false},
        {"no play on awake: idle and stopped", false, false, [](ParticleSystem&) {}, 0, true},
        {"emit while idle", false, false, [](ParticleSystem& p) { p.emit(3); }, 3, false},
        {"emit is capped by maxParticles", false, false, [](ParticleSystem& p) { p.emit(50); }, 10, false},
        {"clear keeps playing", true, false, [](ParticleSystem& p) { p.clear(); }, 0, false},
        {"stop then clear is stopped", true, false, [](ParticleSystem& p) { p.stop(); p.clear(); }, 0, true},
        {"stop keeps particles alive", true, false, [](ParticleSystem& p) { p.stop(); }, 4, false},
        {"play while playing does not burst again", true, false, [](ParticleSystem& p) { p.play(); }, 4, false},
        {"clear and play restart", true, false, [](ParticleSystem& p) { p.stop(); p.clear(); p.play(); }, 4, false},
    };
    for (const Case& c : cases) {
        // No frame is stepped between building and checking, so rate and lifetime cannot alter the
        // expected counts.
        ParticleSystem& p = make(c.playOnAwake, c.looping);
        c.act(p);
        EXPECT_EQ(p.particles().size(), c.alive) << c.what;
        EXPECT_EQ(p.isStopped(), c.stopped) << c.what;
    }
}

TEST_F(ParticleTest, NonLoopingSystemStopsOnceItsDurationEndedAndParticlesDied) {
    ParticleSystem& p = make(true, false);
    frames(29, 1.0 / 60);  // under the 0.5 s duration
    EXPECT_TRUE(p.isEmitting());
    // 29 frames make 0.483 s and 31 make 0.517 s, so these two cross the 0.5 s duration.
    frames(2, 1.0 / 60);
    EXPECT_FALSE(p.isEmitting());
    EXPECT_FALSE(p.isStopped()) << "the last particles still fly";
    // 16 frames make 0.267 s, so even a particle emitted just before the end has died.
    frames(16, 1.0 / 60);  // their 0.25 s lifetime
    EXPECT_TRUE(p.isStopped());
}

TEST_F(ParticleTest, LoopingSystemNeverStopsAndScaledTimeFreezesIt) {
    ParticleSystem& p = make(true, true);
    // Two seconds cover four durations of 0.5 s.
    frames(120, 1.0 / 60);
    EXPECT_FALSE(p.isStopped());
    eng.setTimeScale(0);
    // front() needs a living particle; 20 a second living 0.25 s each keep about five in flight.
    const Vec2 at = p.particles().front().position;
    frames(30, 1.0 / 60);
    EXPECT_EQ(p.particles().front().position, at);
}

TEST_F(ParticleTest, ParticlesFollowSpeedGravityAndColourOverLife) {
    GameObject& o = eng.createObject("Fountain");
    o.transform().setLocalPosition({1, 2, 0});
    auto& p = o.addComponent<ParticleSystem>();
    // Removes whatever the system started when it was added to a shown object, so that the single
    // particle emitted below is the only one.
    p.clear();
    p.stop();
    p.spread = 0;  // straight up
    p.speed = 2;
    p.gravity = {0, -4};
    p.lifetime = 1;
    p.startColor = {1, 1, 1, 1};
    p.endColor = {0, 0, 0, 0};
    p.emit(1);
    p.simulate(0.5f);
    ASSERT_EQ(p.particles().size(), 1u);
    const Particle& q = p.particles()[0];
    EXPECT_NEAR(q.position.x, 1, 1e-5);
    // The speed drops to 2 - 4 * 0.5 = 0 before the move, so y stays 2; moving first would give 3.
    EXPECT_NEAR(q.position.y, 2 + (2 - 4 * 0.5f) * 0.5f, 1e-5);  // velocity after the gravity step, times dt
    EXPECT_NEAR(q.color.a, 0.5f, 1e-5);
    // The age now equals the lifetime of 1 s, and that already ends the particle.
    p.simulate(0.5f);
    EXPECT_TRUE(p.particles().empty());
}

}  // namespace
}  // namespace engine

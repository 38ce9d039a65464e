#pragma once
// Tweens animate one property of something through a getter and a setter, in scaled time. Each tween is
// keyed by its target's handle: tweens can be killed by target, and a tween whose target is gone is
// dropped at its next tick without touching the property again (its getter and setter may dangle by then).
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/base/slot_map.h"
#include "engine/tween/ease.h"
#include "engine/tween/shake_path.h"

namespace engine {

enum class Axis { X, Y, Z };
enum class LoopType { Restart, Yoyo };  // a yoyo plays every second loop backwards
inline constexpr int kEndlessLoops = -1;

class TweenManager;

// A light handle to one tween, for setting its options right after starting it or for killing it.
// Once the tween has ended the handle reads inactive and its setters do nothing. Must not outlive its manager.
class Tween {
public:
    Tween() = default;
    Tween& setEase(Ease ease);
    // `count` plays in all, or kEndlessLoops.
    Tween& setLoops(int count, LoopType type = LoopType::Restart);
    Tween& onComplete(std::function<void()> callback);
    // Completing jumps to the end value and calls the completion; otherwise the value stays where it stands.
    void kill(bool complete = false);
    bool isActive() const;

private:
    friend class TweenManager;
    using Id = SlotId<Tween>;
    Tween(TweenManager* manager, Id id) : manager_(manager), id_(id) {}
    TweenManager* manager_ = nullptr;
    Id id_;
};

class TweenManager {
public:
    template <class T>
    using Getter = std::function<T()>;
    template <class T>
    using Setter = std::function<void(T)>;

    explicit TweenManager(uint32_t seed = std::mt19937::default_seed);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Shakes draw from this generator, so a seed replays the same shakes.
    void reseed(uint32_t seed);

    // From the property's value when the tween starts (its first tick) to `end` over `duration` seconds.
    Tween to(Handle target, Getter<float> get, Setter<float> set, float end, float duration);
    Tween to(Handle target, Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float duration);
    Tween to(Handle target, Getter<Color> get, Setter<Color> set, Color end, float duration);
    // One component of a Vec3 property. The others are read afresh at every step, so tweens of other
    // axes of the same property can run alongside.
    Tween toAxis(Handle target, Getter<Vec3> get, Setter<Vec3> set, Axis axis, float end, float duration);
    // Swings the property about its value at start; it ends exactly at that value.
    Tween shake(Handle target, Getter<Vec3> get, Setter<Vec3> set, const ShakeSettings& settings);

    // Advances every running tween by the frame's scaled step (0 holds them). Tweens started during the
    // tick, by a completion, first move at the next one.
    void tick(float scaledDt);
    // Ends the tweens of `target` running now; see Tween::kill. Returns how many ended.
    int killTarget(Handle target, bool complete = false);
    // Completes and ends every tween running now. Tweens that their completions start keep running, so a
    // completion that always starts another tween cannot keep this from returning.
    int completeAll();

private:
    friend class Tween;
    struct Record;
    class Pass;
    struct Start;

    Tween start(Start&& how);
    Record* find(Tween::Id id) const;
    void begin(Record& r);
    void advance(Record& r, float dt);
    void writeAt(Record& r, float eased);
    void end(Record& r, bool complete);
    void recycleEnded();

    // Stable addresses: callbacks may start tweens mid-pass. An ended record keeps its slot until it is
    // recycled, so it reads inactive through its `running` flag meanwhile.
    SlotMap<Tween::Id, std::unique_ptr<Record>> records_;
    std::vector<uint32_t> running_;  // slot indices in start order, so a later tween of a property wins
    int passDepth_ = 0;  // ended records are recycled only once no pass walks running_
    std::mt19937 random_;
};

}  // namespace engine

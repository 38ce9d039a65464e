/*
 * Runs tweens as pooled records that are read, mixed and written once per tick. The public calls
 * wrap their accessors in a Property and go through start(), which checks them and queues the
 * record's slot in running_. tick() then lets advance() work out progress and loops and writeAt()
 * store the value, until end() writes the final one and calls the completion. Ending only clears a
 * record's running flag; recycleEnded() gives the slot back when the outermost Pass closes, so
 * callbacks may start or kill tweens in the middle of a walk.
 */
#include "engine/tween/tween_manager.h"

#include <array>
#include <cmath>
#include <type_traits>
#include <variant>

#include "engine/base/log.h"

namespace engine {
namespace {

template <class T>
using Getter = TweenManager::Getter<T>;
template <class T>
using Setter = TweenManager::Setter<T>;

// Every tweened type travels as four floats; the unused ones stay zero.
using Value = std::array<float, 4>;

Value pack(float v) { return {v, 0, 0, 0}; }
Value pack(Vec3 v) { return {v.x, v.y, v.z, 0}; }
Value pack(Color c) { return {c.r, c.g, c.b, c.a}; }

Value mix(const Value& a, const Value& b, float t) {
    return {lerp(a[0], b[0], t), lerp(a[1], b[1], t), lerp(a[2], b[2], t), lerp(a[3], b[3], t)};
}

bool isFinite(const Value& v) {
    return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]) && std::isfinite(v[3]);
}

template <class T>
struct Access {
    Getter<T> get;
    Setter<T> set;
};
struct AxisAccess {
    Getter<Vec3> get;
    Setter<Vec3> set;
    int axis;
};
using Property = std::variant<Access<float>, Access<Vec3>, Access<Color>, AxisAccess>;

float& component(Vec3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

bool hasAccess(const Property& p) {
    return std::visit([](const auto& a) { return a.get && a.set; }, p);
}

Value read(const Property& p) {
    return std::visit([](const auto& a) -> Value {
        if constexpr (std::is_same_v<std::decay_t<decltype(a)>, AxisAccess>) {
            Vec3 whole = a.get();
            return pack(component(whole, a.axis));
        } else {
            return pack(a.get());
        }
    }, p);
}

void write(const Property& p, const Value& v) {
    std::visit([&v](const auto& a) {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<A, Access<float>>) {
            a.set(v[0]);
        } else if constexpr (std::is_same_v<A, Access<Vec3>>) {
            a.set(Vec3{v[0], v[1], v[2]});
        } else if constexpr (std::is_same_v<A, Access<Color>>) {
            a.set(Color{v[0], v[1], v[2], v[3]});
        } else {
            // Read again right before writing: with x and y tweened side by side, a vector kept
            // from an earlier step would undo what the other tween has just written.
            Vec3 whole = a.get();
            component(whole, a.axis) = v[0];
            a.set(whole);
        }
    }, p);
}

// A bad duration becomes 0 instead of refusing the tween; advance() then completes it at its first
// tick.
float checkedDuration(float duration) {
    if (std::isfinite(duration) && duration >= 0) return duration;
    log().warn("tween duration {} is not a number of seconds >= 0; using 0", duration);
    return 0;
}

}  // namespace

struct TweenManager::Record {
    bool running = false;
    bool started = false;
    Handle target;
    Property property;
    Value from{}, to{};  // a shake's `from` is where it started and comes back to
    bool isShake = false;
    bool snapping = false;
    std::vector<Vec3> path;
    float duration = 0;
    float time = 0;       // within the current loop
    int loops = 1;
    int loopsDone = 0;    // endless loops keep only its parity
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    std::function<void()> onComplete;
};

// What start() needs from the public calls. `shake` borrows the caller's settings and is good only
// during that call; a shake leaves `to` at zero, which passes the finite check.
struct TweenManager::Start {
    Handle target;
    Property property;
    Value to{};
    float duration = 0;
    const ShakeSettings* shake = nullptr;
};

// Marks a walk over running_: records ended meanwhile keep their slots until the outermost walk is over.
class TweenManager::Pass {
public:
    // Passes nest when a completion kills a tween during a tick: the depth goes 1, 2, 1, and only
    // the drop to 0 recycles. Compacting running_ any earlier would shift entries under the outer
    // loop's index.
    explicit Pass(TweenManager& m) : m_(m) { ++m_.passDepth_; }
    ~Pass() {
        if (--m_.passDepth_ == 0) m_.recycleEnded();
    }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

private:
    TweenManager& m_;
};

TweenManager::TweenManager(uint32_t seed) : random_(seed) {}
TweenManager::~TweenManager() = default;

void TweenManager::reseed(uint32_t seed) { random_.seed(seed); }

Tween TweenManager::to(Handle target, Getter<float> get, Setter<float> set, float end, float duration) {
    return start({target, Access<float>{std::move(get), std::move(set)}, pack(end), duration});
}

Tween TweenManager::to(Handle target, Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float duration) {
    return start({target, Access<Vec3>{std::move(get), std::move(set)}, pack(end), duration});
}

Tween TweenManager::to(Handle target, Getter<Color> get, Setter<Color> set, Color end, float duration) {
    return start({target, Access<Color>{std::move(get), std::move(set)}, pack(end), duration});
}

Tween TweenManager::toAxis(Handle target, Getter<Vec3> get, Setter<Vec3> set, Axis axis, float end,
                           float duration) {
    return start({target, AxisAccess{std::move(get), std::move(set), int(axis)}, pack(end), duration});
}

Tween TweenManager::shake(Handle target, Getter<Vec3> get, Setter<Vec3> set, const ShakeSettings& settings) {
    return start({target, Access<Vec3>{std::move(get), std::move(set)}, Value{}, settings.duration, &settings});
}

// Refusals return before a slot is taken and hand back a default Tween, on which chained setters
// do nothing. The property is not read here but at the first tick, or at an earlier completion.
Tween TweenManager::start(Start&& how) {
    if (!hasAccess(how.property)) {
        log().warn("tween refused: its getter or setter is empty");
        return {};
    }
    if (!how.target) {
        log().warn("tween refused: it has no target");
        return {};
    }
    if (!isFinite(how.to)) {
        log().warn("tween refused: its end value is not finite");
        return {};
    }
    ShakeSettings shake = how.shake ? *how.shake : ShakeSettings{};
    if (how.shake && !shake.strength.isFinite()) {
        log().warn("shake refused: its strength is not finite");
        return {};
    }

    const Tween::Id id = records_.insert();
    std::unique_ptr<Record>& slot = records_[id.index];
    if (!slot) slot = std::make_unique<Record>();
    Record& r = *slot;
    r.running = true;
    r.target = how.target;
    r.property = std::move(how.property);
    r.to = how.to;
    r.duration = checkedDuration(how.duration);
    r.isShake = how.shake != nullptr;
    if (r.isShake) {
        shake.duration = r.duration;
        // Written as a negated range so that NaN fails it too: 200 becomes 180, while -5 and NaN
        // become 0.
        if (!(shake.randomness >= 0 && shake.randomness <= 180)) {
            log().warn("shake randomness {} is outside 0 to 180 degrees; using {}", shake.randomness,
                         shake.randomness > 180 ? 180 : 0);
            shake.randomness = shake.randomness > 180 ? 180 : 0;
        }
        if (double(shake.vibrato) * shake.duration > kMaxShakePoints)
            log().warn("shake of {} swings cut to {}", double(shake.vibrato) * shake.duration, kMaxShakePoints);
        r.snapping = shake.snapping;
        makeShakePath(shake, random_, r.path);
    }
    running_.push_back(id.index);
    return Tween(this, id);
}

// A valid id is not enough: an ended record keeps its slot while a pass is open, so the flag is
// checked as well and the handle reads inactive at once.
TweenManager::Record* TweenManager::find(Tween::Id id) const {
    const std::unique_ptr<Record>* slot = records_.find(id);
    return slot && (*slot)->running ? slot->get() : nullptr;
}

// Runs once per tween, as late as possible, so `from` picks up changes made between the call that
// started the tween and its first tick.
void TweenManager::begin(Record& r) {
    r.from = read(r.property);
    r.started = true;
}

void TweenManager::writeAt(Record& r, float eased) {
    if (!r.isShake) {
        write(r.property, mix(r.from, r.to, eased));
        return;
    }
    Vec3 v = Vec3{r.from[0], r.from[1], r.from[2]} + sampleShakePath(r.path, eased);
    if (r.snapping) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
    write(r.property, pack(v));
}

// Moves one tween by dt. With a duration of 2, a time of 1.5 and a dt of 5, time reaches 6.5:
// three laps pass and 0.5 remains. In the first of five yoyo loops, loopsDone goes from 0 to 3,
// which is odd, so progress 0.25 is played as 0.75.
void TweenManager::advance(Record& r, float dt) {
    if (!r.started) begin(r);
    if (r.duration <= 0) {
        end(r, true);
        return;
    }
    r.time += dt;
    if (r.time >= r.duration) {
        // A long step may pass several loops at once.
        const double laps = std::floor(double(r.time) / double(r.duration));
        if (r.loops != kEndlessLoops && double(r.loopsDone) + laps >= double(r.loops)) {
            end(r, true);
            return;
        }
        r.time = static_cast<float>(double(r.time) - laps * double(r.duration));
        // Rounding back to float can land the remainder on the duration itself, outside the range
        // a lap may hold.
        if (!(r.time >= 0 && r.time < r.duration)) r.time = 0;
        // Endless tweens keep 0 or 1 here, enough for the yoyo test, so the count cannot overflow
        // however long they run. For the others the check above keeps it below `loops`.
        r.loopsDone = r.loops == kEndlessLoops ? int(std::fmod(r.loopsDone + laps, 2.0)) : r.loopsDone + int(laps);
    }
    float progress = r.time / r.duration;
    if (r.loopType == LoopType::Yoyo && r.loopsDone % 2 == 1) progress = 1 - progress;
    writeAt(r, applyEase(r.ease, progress));
}

// Clears the flag first, so a completion that kills or completes tweens finds this one already
// ended. Without `complete`, or with the target gone, neither the setter nor the completion is
// called.
void TweenManager::end(Record& r, bool complete) {
    r.running = false;
    if (!complete || !HandleTable::get(r.target)) return;
    // A tween completed before its first tick has no `from` yet, and a shake or an even yoyo ends
    // on it.
    if (!r.started) begin(r);
    if (r.isShake) {
        write(r.property, r.from);
    } else {
        // Two yoyo loops go out and back and end at `from`; three end at `to`.
        const bool backAtStart = r.loopType == LoopType::Yoyo && r.loops != kEndlessLoops && r.loops % 2 == 0;
        write(r.property, backAtStart ? r.from : r.to);
    }
    if (r.onComplete) {
        // Moved out first: the callback may start tweens, and this record must not call it twice.
        auto callback = std::move(r.onComplete);
        r.onComplete = nullptr;
        callback();
    }
}

// Closes the gaps in running_ in place, keeping start order: 4, 7, 2 with 7 ended becomes 4, 2.
// Loop options and ease go back to their defaults because start() does not set them, and dropping
// the accessors and completion releases what they captured.
void TweenManager::recycleEnded() {
    size_t kept = 0;
    for (uint32_t slot : running_) {
        Record& r = *records_[slot];
        if (r.running) {
            running_[kept++] = slot;
            continue;
        }
        r.started = false;
        r.property = Property{};
        r.onComplete = nullptr;
        r.path.clear();
        r.time = 0;
        r.loops = 1;
        r.loopsDone = 0;
        r.loopType = LoopType::Restart;
        r.ease = kDefaultEase;
        records_.erase(records_.idAt(slot));
    }
    running_.resize(kept);
}

void TweenManager::tick(float scaledDt) {
    // Also catches NaN. A step of 0 still begins new tweens and finishes those without a duration.
    if (!(std::isfinite(scaledDt) && scaledDt >= 0)) {
        log().warn("tween tick with scaled step {}; using 0", scaledDt);
        scaledDt = 0;
    }
    Pass pass(*this);
    // Callbacks can only append to running_ while the pass is open, so indexes below this count
    // stay valid and new tweens wait for the next tick.
    const size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
        Record& r = *records_[running_[i]];
        if (!r.running) continue;
        // Bypasses end(): the accessors may refer to the destroyed target, so nothing is read,
        // written or called.
        if (!HandleTable::get(r.target)) {
            r.running = false;
            continue;
        }
        advance(r, scaledDt);
    }
}

int TweenManager::killTarget(Handle target, bool complete) {
    Pass pass(*this);
    int ended = 0;
    const size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
        Record& r = *records_[running_[i]];
        if (!r.running || !(r.target == target)) continue;
        end(r, complete);
        ++ended;
    }
    return ended;
}

int TweenManager::completeAll() {
    Pass pass(*this);
    int ended = 0;
    const size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
        Record& r = *records_[running_[i]];
        if (!r.running) continue;
        end(r, true);
        ++ended;
    }
    return ended;
}

Tween& Tween::setEase(Ease ease) {
    if (auto* r = manager_ ? manager_->find(id_) : nullptr) r->ease = ease;
    return *this;
}

Tween& Tween::setLoops(int count, LoopType type) {
    auto* r = manager_ ? manager_->find(id_) : nullptr;
    if (!r) return *this;
    if (count != kEndlessLoops && count < 1) {
        log().warn("tween loop count {} is neither {} nor at least 1; playing once", count, kEndlessLoops);
        count = 1;
    }
    // advance() ends a tween without duration at its first tick, so it could never loop endlessly.
    if (count == kEndlessLoops && r->duration <= 0) {
        log().warn("endless loops of a tween that lasts no time; playing once");
        count = 1;
    }
    r->loops = count;
    r->loopType = type;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    if (auto* r = manager_ ? manager_->find(id_) : nullptr) r->onComplete = std::move(callback);
    return *this;
}

void Tween::kill(bool complete) {
    auto* r = manager_ ? manager_->find(id_) : nullptr;
    if (!r) return;
    // Opened before end() and closed after it, so the record is recycled on return, or left to the
    // outer pass when this is called from a completion.
    TweenManager::Pass pass(*manager_);
    manager_->end(*r, complete);
}

bool Tween::isActive() const { return manager_ && manager_->find(id_); }

}  // namespace engine

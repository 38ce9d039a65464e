/*
 * Moves an object through the states of its controller: each late step advances the play time,
 * fires the events passed, writes the tracks' values and then looks for a transition. Setup is
 * lazy: ready() resolves the controller, copies its parameters and enters the default state, and
 * does so again after a hide or a change of controller path. Event methods and writes to objects
 * can call back into the animator, so the stepping code compares serial_ and ready_ with what it
 * started from and stops when they differ.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/json_text.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "engine/render/asset_helpers.h"

namespace engine {
namespace {

// The index of the last key at or before `t` (0 before the first), and how far `t` is towards the next key.
std::pair<size_t, float> locate(const std::vector<AnimKey>& keys, float t) {
    // Keys must be non-empty and in time order. With keys at 0 and 0.5, t = 0.25 gives {0, 0.5};
    // of several keys with the same time the last is taken, which makes a jump.
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= t) ++i;
    if (i + 1 >= keys.size() || t <= keys[i].time) return {i, 0.0f};
    const float span = keys[i + 1].time - keys[i].time;
    return {i, span > 0 ? (t - keys[i].time) / span : 1.0f};
}

// Whatever is not Color counts as Sprite, so bind() leaves the other properties out before it
// asks.
const char* fieldFor(AnimProperty p) { return p == AnimProperty::Color ? "color" : "sprite"; }

}  // namespace

const AnimatorController* Animator::ready() {
    // Compares paths as well as the flag, so assigning another controller at run time starts over
    // with it. After a failed resolve controller_ is null while the path is not empty, so the next
    // call tries again.
    if (ready_ && (controller_ ? controller_->path == controller.path() : controller.empty())) return controller_;
    ready_ = true;
    controller_ = resolveAsset(controller, failedPath_, "animator plays nothing");
    state_ = -1;
    if (!controller_) return nullptr;
    // A copy, so setInteger changes this animator only and not the controller.
    parameters_ = controller_->parameters;
    enter(controller_->defaultState, 0);
    return controller_;
}

const AnimState* Animator::state() const {
    return controller_ && state_ >= 0 ? &controller_->states[static_cast<size_t>(state_)] : nullptr;
}

const std::string& Animator::currentState() const {
    static const std::string none;
    const AnimState* s = state();
    return s ? s->name : none;
}

float Animator::normalizedTime() const {
    const AnimState* s = state();
    if (!s) return 0;
    // A state without length counts as finished at once, so an exit time up to 1 is met at its
    // first check.
    return s->length > 0 ? static_cast<float>(cycles_) + time_ / s->length : 1.0f;
}

void Animator::play(const std::string& name) {
    if (!ready()) return warnOnce("animator on '" + gameObject().path() + "' has no controller; cannot play '" + name + "'");
    const int s = controller_->findState(name);
    if (s < 0) return warnOnce("animator on '" + gameObject().path() + "': no state '" + name + "' in " + controller_->path);
    // ready() may just have entered the default state, in which case asking for it here changes
    // nothing.
    if (s != state_) enter(s, 0);
}

void Animator::playFromStart(const std::string& name, int layer, float normalizedTime) {
    if (layer != 0) return warnOnce("animator on '" + gameObject().path() + "': no layer " + std::to_string(layer));
    if (!ready()) return warnOnce("animator on '" + gameObject().path() + "' has no controller; cannot play '" + name + "'");
    const int s = controller_->findState(name);
    if (s < 0) return warnOnce("animator on '" + gameObject().path() + "': no state '" + name + "' in " + controller_->path);
    enter(s, std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0f);
}

int* Animator::parameter(const std::string& name) {
    for (auto& [n, v] : parameters_)
        if (n == name) return &v;
    return nullptr;
}

void Animator::setInteger(const std::string& name, int value) {
    // A reset still due has to happen first, or the next ready() would overwrite the new value
    // with the starting one.
    ready();
    if (int* p = parameter(name)) *p = value;
    else warnOnce("animator on '" + gameObject().path() + "': no parameter '" + name + "'");
}

int Animator::getInteger(const std::string& name) const {
    // Setup on demand changes members, hence the cast. An unknown name reads as 0 without a
    // warning.
    auto* self = const_cast<Animator*>(this);
    self->ready();
    const int* p = self->parameter(name);
    return p ? *p : 0;
}

// Needs a controller and a valid index, as state() is dereferenced unchecked. It fires and samples
// nothing itself; that is left to the next advance().
void Animator::enter(int s, float normalizedTime) {
    state_ = s;
    const AnimState& st = *state();
    cycles_ = 0;
    time_ = st.length * normalizedTime;
    // In a looping state of length 2, a normalized 2.25 becomes 2 cycles and 0.5 s; without
    // looping its 4.5 s are cut to 2 below.
    if (st.loop && st.length > 0) {
        cycles_ = static_cast<int>(std::floor(normalizedTime));
        time_ = st.length * (normalizedTime - static_cast<float>(cycles_));
    }
    time_ = std::min(time_, st.length);
    fresh_ = true;
    ++serial_;
    bind();
}

void Animator::bind() {
    const AnimState& st = *state();
    // One binding per track, at the same index. A track whose target is not found keeps a null
    // object and sample() passes over it. lastKey is back at -1, so the first key gets written.
    bindings_.assign(st.tracks.size(), Binding{});
    for (size_t i = 0; i < st.tracks.size(); ++i) {
        const AnimTrack& t = st.tracks[i];
        Binding& b = bindings_[i];
        GameObject* o = &gameObject();
        if (!t.target.empty()) {
            Transform* found = transform().find(t.target);
            o = found ? &found->gameObject() : nullptr;
            if (!o) {
                warnOnce("animator on '" + gameObject().path() + "', state '" + st.name + "': no child '" + t.target + "'");
                continue;
            }
        }
        b.object = Ref<GameObject>(o);
        if (t.property != AnimProperty::Color && t.property != AnimProperty::Sprite) continue;
        for (auto& c : o->components())
            if (const FieldInfo* f = c->type() ? c->type()->field(fieldFor(t.property)) : nullptr) {
                b.component = Ref<Component>(c.get());
                b.field = f;
                break;
            }
        if (!b.field)
            warnOnce("animator on '" + gameObject().path() + "', state '" + st.name + "': '" + o->path() +
                     "' has no component with a " + fieldFor(t.property));
    }
}

void Animator::onLateStep() { advance(engine().time().deltaTime); }

void Animator::advance(float dt) {
    if (!ready() || !state()) return;
    const AnimState& st = *state();
    float delta = dt * speed * st.speed;
    if (!(delta > 0)) delta = 0;  // a negative or broken speed holds the pose
    const unsigned serial = serial_;
    Ref<Animator> self(this);
    // self is tested first: once a callback has destroyed the animator, its members must not be
    // read.
    auto changed = [&] { return !self || serial_ != serial || !ready_; };

    if (!st.loop || st.length <= 0) {
        // Once the end is reached, later steps have to equal to time_ and fresh_ false, so an
        // event at the very end does not fire again.
        const float to = std::min(time_ + delta, st.length);
        fireEvents(time_, to, fresh_, serial);
        if (changed()) return;
        time_ = to;
        fresh_ = false;
    } else {
        // With length 1, time_ 0.9 and a step of 0.3, the first pass fires events up to 1.0 and
        // the second those from 0 to 0.2.
        float remaining = delta;
        // A step longer than many cycles plays the first few of them in full and skips the rest.
        for (int cycle = 0; cycle < 16; ++cycle) {
            const float to = std::min(time_ + remaining, st.length);
            fireEvents(time_, to, fresh_, serial);
            if (changed()) return;
            remaining -= to - time_;
            time_ = to;
            fresh_ = false;
            if (time_ < st.length) {
                remaining = 0;
                break;
            }
            time_ = 0;
            ++cycles_;
            // An event at 0 belongs to the new cycle. If the step ends exactly here, it fires on
            // the next advance().
            fresh_ = true;
            if (remaining <= 0) break;
        }
        // Time is left over only after all 16 passes; it is folded into one cycle and no events
        // fire for it.
        if (remaining > 0) {
            time_ = std::fmod(remaining, st.length);
            fresh_ = false;
        }
    }
    // Sampling comes before the transitions, so a finishing state still writes its last pose. A
    // state entered below is first sampled in the next step.
    sample();
    if (changed()) return;
    checkTransitions();
}

void Animator::fireEvents(float from, float to, bool inclusiveFrom, unsigned serial) {
    const AnimState& st = *state();
    Ref<Animator> self(this);
    for (const AnimEvent& e : st.events) {
        // Relies on events being in time order. The range leaves out `from` unless inclusiveFrom
        // is set, so two adjoining steps do not both fire an event on their border.
        if (e.time > to) break;
        if (e.time < from || (e.time == from && !inclusiveFrom)) continue;
        bool handled = false;
        // By index: a handler may add components.
        for (size_t i = 0; i < gameObject().components().size(); ++i) {
            Component* c = gameObject().components()[i].get();
            if (!c->type() || !c->type()->method(e.method)) continue;
            handled = true;
            callMethod(*c, e.method, e.arg);
            // Leaves before st, e or a member is touched again, since the handler may have
            // switched states or destroyed the animator.
            if (!self || serial_ != serial || !ready_) return;
        }
        if (!handled)
            warnOnce("animator on '" + gameObject().path() + "', state '" + st.name + "': no component has method '" +
                     e.method + "'");
    }
}

void Animator::sample() {
    const AnimState& st = *state();
    const unsigned serial = serial_;
    for (size_t i = 0; i < st.tracks.size() && i < bindings_.size(); ++i) {
        const AnimTrack& t = st.tracks[i];
        Binding& b = bindings_[i];
        GameObject* o = b.object.get();
        if (!o) continue;
        const auto [k, f] = locate(t.keys, time_);
        const AnimKey& a = t.keys[k];
        const AnimKey& next = t.keys[std::min(k + 1, t.keys.size() - 1)];
        switch (t.property) {
            case AnimProperty::Position: o->transform().setLocalPosition(lerp(a.vector, next.vector, f)); break;
            case AnimProperty::Scale: o->transform().setLocalScale(lerp(a.vector, next.vector, f)); break;
            case AnimProperty::Color:
                if (Component* c = b.component.get()) {
                    const Color v = lerp(a.color, next.color, f);
                    LoadContext ctx;
                    b.field->read(*c, Json::array({v.r, v.g, v.b, v.a}), ctx);
                }
                break;
            case AnimProperty::Sprite:
                // Held keys are written when the key changes, so code may set the property in between.
                if (Component* c = b.component.get(); c && b.lastKey != static_cast<int>(k)) {
                    LoadContext ctx;
                    b.field->read(*c, Json(a.sprite), ctx);
                }
                break;
            case AnimProperty::Active:
                // Written on a key change only, so code may show or hide the object between keys.
                if (b.lastKey != static_cast<int>(k)) o->setActive(a.active);
                break;
        }
        b.lastKey = static_cast<int>(k);
        if (serial_ != serial || !ready_) return;  // hiding its own object reset the animator
    }
}

bool Animator::checkTransitions() {
    const AnimState& st = *state();
    for (const AnimTransition& x : st.transitions) {
        // Cycles count in: with exitTime 0.9 a looping state passes at 0.9 and still does at 1.2
        // or 2.5.
        if (x.exitTime >= 0 && normalizedTime() < x.exitTime) continue;
        // An empty list holds, so an exit time alone is enough. Transitions do not reset
        // parameters: a condition stays true until its parameter changes.
        const bool hold = std::all_of(x.conditions.begin(), x.conditions.end(), [&](const AnimCondition& c) {
            const int* p = parameter(c.parameter);
            const int v = p ? *p : 0;
            return c.op == ConditionOp::Equal ? v == c.value : c.op == ConditionOp::Greater ? v > c.value : v < c.value;
        });
        if (!hold) continue;
        // The first match in list order wins, and a step takes at most one transition.
        enter(x.to, 0);
        return true;
    }
    return false;
}

}  // namespace engine

using engine::Animator;
ENGINE_REGISTER(Animator) { type.field("controller", &Animator::controller).field("speed", &Animator::speed); }

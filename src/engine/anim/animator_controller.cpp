/*
 * Turns a controller's JSON file into an AnimatorController, checking it so that playback can
 * index states and keys without tests of its own. Parameters are read first, then the names of the
 * states, then their bodies, because transitions refer to both parameters and states. A Reader
 * carries the file name and the current place for error messages. A fault found on the way ends
 * the load through fail(), which throws, so no half-read controller is returned.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/render/asset_helpers.h"
#include "engine/core/codecs.h"
#include "engine/core/loader.h"

namespace engine {
namespace {

// Names must match exactly; the loader rejects a word not listed here.
const std::map<std::string, AnimProperty, std::less<>> kProperties = {{"position", AnimProperty::Position},
                                                                        {"scale", AnimProperty::Scale},
                                                                        {"color", AnimProperty::Color},
                                                                        {"sprite", AnimProperty::Sprite},
                                                                        {"active", AnimProperty::Active}};
const std::map<std::string, ConditionOp, std::less<>> kOps = {
    {"equal", ConditionOp::Equal}, {"greater", ConditionOp::Greater}, {"less", ConditionOp::Less}};

// Wraps the LoadContext so that an error says where in the file the fault is. Callers set the
// place with at() before reading. The checks do not return after fail() but rely on it to throw.
class Reader {
public:
    explicit Reader(const std::string& file) { ctx_.file = file; }
    LoadContext& ctx() { return ctx_; }

    void at(const std::string& where) { ctx_.field = where; }
    // Returns a reference into j, so j has to outlive the result.
    const Json& need(const Json& j, const char* key) {
        if (!j.is_object() || !j.contains(key)) ctx_.fail(std::string("a \"") + key + "\" entry");
        return j[key];
    }
    template <class U>
    U get(const Json& j, const char* key, U fallback) {
        // Only an absent entry gives the fallback; one that is present goes through the codec.
        if (!j.contains(key)) return fallback;
        U v{};
        // Extends the place for this one read, for example from "states[0] 'show'" to "states[0]
        // 'show'.loop", then puts it back for the next.
        const std::string where = ctx_.field;
        ctx_.field = where + "." + key;
        FieldCodec<U>::read(j[key], v, ctx_);
        ctx_.field = where;
        return v;
    }
    // Makes a misspelt key an error; otherwise it would be ignored and the default used in
    // silence. It also ensures that j is an object before entries are looked up in it.
    void onlyKeys(const Json& j, std::initializer_list<const char*> keys) {
        if (!j.is_object()) ctx_.fail("an object", j);
        for (auto& item : j.items()) {
            const std::string& k = item.key();
            if (std::none_of(keys.begin(), keys.end(), [&](const char* allowed) { return k == allowed; }))
                ctx_.fail("unknown key '" + k + "'");
        }
    }

    AnimKey key(const Json& j, AnimProperty p) {
        if (!j.is_array() || j.size() != 2 || !j[0].is_number()) ctx_.fail("a key [time, value]", j);
        AnimKey k;
        k.time = j[0].get<float>();
        switch (p) {
            case AnimProperty::Position:
            case AnimProperty::Scale:
                if (p == AnimProperty::Scale) k.vector.z = 1;
                FieldCodec<Vec3>::read(j[1], k.vector, ctx_);
                // Set again after the read, so whatever the codec does with a missing z, a scale
                // of [2, 3] ends as (2, 3, 1).
                if (p == AnimProperty::Scale && j[1].size() == 2) k.vector.z = 1;
                break;
            case AnimProperty::Color: FieldCodec<Color>::read(j[1], k.color, ctx_); break;
            case AnimProperty::Sprite: FieldCodec<std::string>::read(j[1], k.sprite, ctx_); break;
            case AnimProperty::Active: FieldCodec<bool>::read(j[1], k.active, ctx_); break;
        }
        return k;
    }

    MethodArg arg(const Json& j) {
        if (j.is_boolean()) return j.get<bool>();
        // Has to come before is_number(), which is true for integers too: 2 is passed as an int
        // and 2.5 as a float. An integer that does not fit an int fails instead of wrapping.
        if (j.is_number_integer()) {
            int v = 0;
            if (!readWholeNumber(j, v)) ctx_.fail(wholeNumberRange<int>(), j);
            return v;
        }
        if (j.is_number()) return j.get<float>();
        if (j.is_string()) return j.get<std::string>();
        ctx_.fail("a number, a string or true/false", j);
    }

private:
    LoadContext ctx_;
};

}  // namespace

// Linear search. The loader also calls it on the partly filled list to find duplicate names.
int AnimatorController::findState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> loadAnimatorControllerFile(const std::string& resourcePath) {
    const std::string file = Assets::fullPath(resourcePath);
    const Json doc = readJsonFile(file);
    Reader r(file);
    auto out = std::make_shared<AnimatorController>();
    out->path = resourcePath;
    r.onlyKeys(doc, {"parameters", "defaultState", "states"});
    // Read before the states because their conditions are checked against this list.
    if (doc.contains("parameters")) {
        r.at("parameters");
        if (!doc["parameters"].is_object()) r.ctx().fail("{\"name\": starting value}", doc["parameters"]);
        for (auto& [name, value] : doc["parameters"].items()) {
            r.at("parameters." + name);
            int v = 0;
            FieldCodec<int>::read(value, v, r.ctx());
            out->parameters.emplace_back(name, v);
        }
    }
    r.at("states");
    const Json& states = r.need(doc, "states");
    if (!states.is_array() || states.empty()) r.ctx().fail("a non-empty list of states", states);
    // Names first, so transitions can point forward.
    for (size_t i = 0; i < states.size(); ++i) {
        r.at("states[" + std::to_string(i) + "]");
        AnimState s;
        s.name = r.get<std::string>(states[i], "name", "");
        // Only earlier states are in the list yet, so of two equal names the second is the one
        // reported.
        if (s.name.empty() || out->findState(s.name) >= 0) r.ctx().fail("a unique, non-empty \"name\"");
        out->states.push_back(std::move(s));
    }
    for (size_t i = 0; i < states.size(); ++i) {
        const Json& js = states[i];
        const std::string where = "states[" + std::to_string(i) + "] '" + out->states[i].name + "'";
        r.at(where);
        r.onlyKeys(js, {"name", "length", "loop", "speed", "tracks", "events", "transitions"});
        // The list no longer grows, so this reference stays valid through the pass.
        AnimState& s = out->states[i];
        s.loop = r.get<bool>(js, "loop", false);
        s.speed = r.get<float>(js, "speed", 1.0f);
        // The latest key or event time, used as the default length: keys up to 0.5 and an event at
        // 1.0 give 1.0.
        float last = 0;
        for (const Json& jt : js.value("tracks", Json::array())) {
            r.at(where + ".tracks");
            r.onlyKeys(jt, {"target", "property", "keys"});
            AnimTrack t;
            t.target = r.get<std::string>(jt, "target", "");
            const std::string prop = r.get<std::string>(jt, "property", "");
            auto p = kProperties.find(prop);
            if (p == kProperties.end()) r.ctx().fail("a property position, scale, color, sprite or active", jt.value("property", Json()));
            t.property = p->second;
            const Json& keys = r.need(jt, "keys");
            // Playback indexes the keys unchecked, so an empty list must not get through.
            if (!keys.is_array() || keys.empty()) r.ctx().fail("a non-empty list of keys", keys);
            for (const Json& k : keys) t.keys.push_back(r.key(k, t.property));
            // locate() needs time order. The sort is stable, so keys with equal times stay in file
            // order and the last of them wins.
            std::stable_sort(t.keys.begin(), t.keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
            last = std::max(last, t.keys.back().time);
            s.tracks.push_back(std::move(t));
        }
        for (const Json& je : js.value("events", Json::array())) {
            r.at(where + ".events");
            r.onlyKeys(je, {"time", "method", "arg"});
            AnimEvent e;
            e.time = r.get<float>(je, "time", 0.0f);
            e.method = r.get<std::string>(je, "method", "");
            if (e.method.empty()) r.ctx().fail("a \"method\" name");
            if (je.contains("arg")) e.arg = r.arg(je["arg"]);
            last = std::max(last, e.time);
            s.events.push_back(std::move(e));
        }
        // fireEvents() stops at the first event past its range, so the order matters; events at
        // the same time fire in file order.
        std::stable_sort(s.events.begin(), s.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
        // A longer length than the last time holds the final keys; a shorter one cuts off later
        // keys and events, as the play time does not go past it.
        s.length = r.get<float>(js, "length", last);
        // Written as a negation so that NaN fails too.
        if (!(s.length >= 0)) r.ctx().fail("a length of 0 or more", js["length"]);
        for (const Json& jx : js.value("transitions", Json::array())) {
            r.at(where + ".transitions");
            r.onlyKeys(jx, {"to", "exitTime", "conditions"});
            AnimTransition x;
            const std::string to = r.get<std::string>(jx, "to", "");
            // All names are known by now, so a state may lead to a later one or to itself.
            x.to = out->findState(to);
            if (x.to < 0) r.ctx().fail("no state '" + to + "' to go to");
            x.exitTime = r.get<float>(jx, "exitTime", -1.0f);
            for (const Json& jc : jx.value("conditions", Json::array())) {
                r.onlyKeys(jc, {"parameter", "is", "value"});
                AnimCondition c;
                c.parameter = r.get<std::string>(jc, "parameter", "");
                auto known = [&](auto& p) { return p.first == c.parameter; };
                // At run time an unknown parameter just reads as 0, so a wrong name has to be
                // caught here.
                if (std::none_of(out->parameters.begin(), out->parameters.end(), known))
                    r.ctx().fail("no parameter '" + c.parameter + "' declared");
                auto op = kOps.find(r.get<std::string>(jc, "is", ""));
                if (op == kOps.end()) r.ctx().fail("\"is\": equal, greater or less");
                c.op = op->second;
                c.value = r.get<int>(jc, "value", 0);
                x.conditions.push_back(std::move(c));
            }
            // It would fire on every frame it is checked.
            if (x.conditions.empty() && x.exitTime < 0) r.ctx().fail("a transition needs conditions or an exit time");
            s.transitions.push_back(std::move(x));
        }
    }
    // The place still names the last state read, which would mislead in an error about a top-level
    // entry.
    r.at("");
    // Without this entry defaultState stays 0, which exists because the list of states is not
    // empty.
    if (doc.contains("defaultState")) {
        const std::string name = r.get<std::string>(doc, "defaultState", "");
        out->defaultState = out->findState(name);
        if (out->defaultState < 0) r.ctx().fail("no state '" + name + "'");
    }
    return out;
}

template <>
std::shared_ptr<AnimatorController> loadAsset<AnimatorController>(const std::string& path) {
    return cachedAsset<AnimatorController>(path, loadAnimatorControllerFile);
}

}  // namespace engine

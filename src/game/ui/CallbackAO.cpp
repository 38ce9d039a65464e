/*
 * Runs the actions added to a chain and loads the asset that carries it. Running does not empty
 * the chain: unless its listeners are removed, the next UseOnCall runs them again.
 */
#include "game/ui/CallbackAO.h"

#include "engine/base/json_text.h"
#include "engine/core/assets.h"
#include "engine/core/loader.h"
#include "engine/base/log.h"
#include "engine/render/asset_helpers.h"

void CallbackAO::Chain::Invoke() {
    // Copied: an action may add to or empty the chain.
    const std::vector<std::function<void()>> actions = actions_;
    for (const auto& action : actions) {
        // Caught per action, so one that throws a std::exception does not keep the later ones from
        // running.
        try {
            action();
        } catch (const std::exception& e) {
            engine::log().error("CallbackAO: an action failed: {}", e.what());
        }
    }
}

void CallbackAO::UseOnCall() {
    if (!OnCallEvent.empty()) OnCallEvent.Invoke();
}

std::shared_ptr<CallbackAO> CallbackAO::loadFile(const std::string& resourcePath) {
    const engine::Json doc = engine::readJsonFile(engine::Assets::fullPath(resourcePath));
    // An empty array is refused too: it is empty, but no object.
    if (!doc.is_object() || !doc.empty())
        throw engine::LoadError(engine::Assets::fullPath(resourcePath) + ": an action asset is the empty object {}");
    return std::make_shared<CallbackAO>();
}

template <>
std::shared_ptr<CallbackAO> engine::loadAsset<CallbackAO>(const std::string& path) {
    // loadFile makes a new object on each call; the cache is what lets callers share one chain.
    return engine::cachedAsset<CallbackAO>(path, CallbackAO::loadFile);
}

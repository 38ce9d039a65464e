#pragma once
// Shared by the asset types of the drawing, animation and sound services: their field codec
// (LenientAssetCodec) and their cache.
#include <map>
#include <memory>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/field_codec.h"
#include "engine/base/log.h"

namespace engine {

// One loaded asset per file, keyed by the full file name: the same resource path under another asset folder
// is another file. `load` throws for a missing or bad file, which is then not cached.
template <class A, class Load>
std::shared_ptr<A> cachedAsset(const std::string& path, Load load) {
    static std::map<std::string, std::shared_ptr<A>, std::less<>> cache;
    const std::string key = Assets::fullPath(path);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::shared_ptr<A> asset = load(path);
    cache.emplace(key, asset);
    return asset;
}

// The referenced asset, or nullptr when none is set or it cannot be read. A failed path is remembered in
// `failedPath`, so a bad file costs one read and one log line, not one per frame.
template <class A>
const A* resolveAsset(const AssetRef<A>& ref, std::string& failedPath, const char* what) {
    if (ref.empty() || ref.path() == failedPath) return nullptr;
    try {
        return ref.get();
    } catch (const std::exception& e) {
        failedPath = ref.path();
        warnOnce(std::string(what) + ": " + e.what());
        return nullptr;
    }
}

}  // namespace engine

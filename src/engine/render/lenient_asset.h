#pragma once
// Field codec for assets whose absence must not stop a scene from loading (pictures, sounds): a path to a
// missing file is kept with one log line, and the component shows or plays nothing for it.
#include <string>

#include "engine/core/codecs.h"
#include "engine/core/log.h"

namespace engine {

template <class A>
struct LenientAssetCodec : PlainCopy<AssetRef<A>> {
    static void read(const Json& j, AssetRef<A>& v, LoadContext& ctx) {
        if (j.is_null()) {
            v = AssetRef<A>();
            return;
        }
        if (!j.is_string()) ctx.fail("an asset path or null", j);
        std::string path = j.get<std::string>();
        if (ctx.assetExists && !ctx.assetExists(path))
            warnOnce(ctx.file + ": object '" + ctx.objectPath + "': field '" + ctx.field + "': missing file '" + path + "'");
        v = AssetRef<A>(std::move(path));
    }
    static Json write(const AssetRef<A>& v) { return v.empty() ? Json(nullptr) : Json(v.path()); }
};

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

/*
 * Resolves the volume's colour grade through the shared asset helper and registers the profile
 * field that names it.
 */
#include "engine/render/post_process_volume.h"

#include "engine/render/asset_helpers.h"

namespace engine {

const ColorGrade* PostProcessVolume::grade() const { return resolveAsset(profile, failedPath_, "colour grade not applied"); }

}  // namespace engine

using engine::PostProcessVolume;
ENGINE_REGISTER(PostProcessVolume) {
    type.field("profile", &PostProcessVolume::profile);
}

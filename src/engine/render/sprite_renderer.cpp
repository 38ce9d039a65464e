/*
 * Resolves the renderer's picture through the shared asset helper, which remembers a failed path
 * between calls, and registers the fields a scene can set, each under its member's name.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/asset_helpers.h"

namespace engine {

const Sprite* SpriteRenderer::resolvedSprite() const { return resolveAsset(sprite, failedPath_, "sprite not shown"); }

}  // namespace engine

using engine::SpriteRenderer;
ENGINE_REGISTER(SpriteRenderer) {
    type.field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("sortingOrder", &SpriteRenderer::sortingOrder)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY);
}

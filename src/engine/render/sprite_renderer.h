#pragma once
// Draws one sprite at its object's placement. State only: backends read it through the draw list.
#include <string>

#include "engine/core/registry.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    AssetRef<Sprite> sprite;
    Color color{1, 1, 1, 1};
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;

    // The loaded picture, or nullptr when none is set or its file cannot be read (logged once per file).
    const Sprite* resolvedSprite() const;

private:
    mutable std::string failedPath_;
};

}  // namespace engine

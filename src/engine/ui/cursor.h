#pragma once
// The mouse cursor's picture: state only; the desktop backend shows it. An empty sprite is the system's
// default arrow. The hot spot is the pixel of the picture that points, from its top-left corner.
#include <utility>

#include "engine/base/asset_ref.h"
#include "engine/base/math.h"
#include "engine/render/sprite.h"

namespace engine {

class Engine;

class Cursor {
public:
    explicit Cursor(Engine&) {}
    void set(AssetRef<Sprite> sprite, Vec2 hotSpot) {
        sprite_ = std::move(sprite);
        hotSpot_ = hotSpot;
    }
    const AssetRef<Sprite>& sprite() const { return sprite_; }
    Vec2 hotSpot() const { return hotSpot_; }

private:
    AssetRef<Sprite> sprite_;
    Vec2 hotSpot_;
};

}  // namespace engine

#pragma once
// A logo that shows its two pictures in turn, one step per call.
#include "engine/base/asset_ref.h"
#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

class LogoChangeSprite : public engine::Component {
public:
    engine::AssetRef<engine::Sprite> logoImg00;
    engine::AssetRef<engine::Sprite> logoImg01;
    engine::Ref<engine::Image> Logo;
    bool isChange = false;

    void ChangeTinyImage();

protected:
    void onStart() override;
};

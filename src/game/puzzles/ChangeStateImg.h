#pragma once
// The repair picture: an interface image that moves through five pictures as the stage's parts come in. The
// part step calls it after every part; it also applies the restored count once by itself shortly after the
// stage starts, whichever of it and the live state starts first.
#include <vector>

#include "engine/base/asset_ref.h"
#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/play/PlayHooks.h"

class ChangeStateImg : public RepairPicture {
public:
    static inline engine::Ref<ChangeStateImg> Instance;
    static constexpr float kRestoreDelay = 1.25f;

    std::vector<engine::AssetRef<engine::Sprite>> stateImg;
    std::vector<int> progressShowImg;  // the part count from which the picture of the same index shows
    engine::Ref<engine::Image> selfImg;

    void ChangeImgForRepair(int currentPart) override;

protected:
    void onStart() override;

private:
    engine::Routine applyRestoredCount();
};

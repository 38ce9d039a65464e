#pragma once
// The settings panel: shows the saved volumes, scroll speed and render scale when it opens; every change is
// applied at once and written to the save file at once, so closing needs no save.
#include <vector>

#include "engine/base/handle.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/ui/BasePanel.h"

class Setting : public BasePanel {
public:
    engine::Ref<engine::Slider> BGMSlider;
    engine::Ref<engine::Slider> FXSlider;
    engine::Ref<engine::Slider> EAXSlider;
    engine::Ref<engine::Slider> scrollSlider;
    std::vector<engine::Ref<engine::Toggle>> isOnForRender;  // entry i: render-scale choice i

    void BGMSet();
    void FXSet();
    void EAXSet();
    void ScrollSet();
    void SetRenderScale(int index);
    void Resume();

protected:
    void onStart() override;
};

#pragma once
// A frame-rate readout on a text label, smoothed over frames of unscaled time so a pause does not stop it.
#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "engine/ui/text.h"

class ShowFps : public engine::Component {
public:
    engine::Ref<engine::Text> fpsText;

    // The whole rate shown for a smoothed frame time, halves to the even neighbour.
    static int roundedRate(float smoothedFrameTime);

protected:
    void onStart() override;
    void onStep() override;

private:
    float smoothedFrameTime_ = 0;
};

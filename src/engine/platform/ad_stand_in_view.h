#pragma once
// What the player sees of a rewarded video on the desktop: a screen-covering panel (it takes every touch, as
// the phone's ad screen does) with a countdown, and a close button once the reward is earned.
#include <memory>

#include "engine/core/component.h"
#include "engine/base/handle.h"

namespace engine {

class DesktopHost;
class Engine;
class Text;
class GameObject;

class AdStandInView : public Component {
public:
    // Builds the panel over every scene; it removes itself once the ad is closed.
    static void open(Engine& engine, std::weak_ptr<DesktopHost> host);

    void Close();

protected:
    void onStep() override;

private:
    std::weak_ptr<DesktopHost> host_;
    Ref<Text> caption_;
    Ref<GameObject> close_;
};

}  // namespace engine

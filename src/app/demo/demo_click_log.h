#pragma once
// Demo behaviour: a button's click target that writes "demo button clicked" to the log, so tools driving
// the desktop window can see the click arrive.
#include "engine/core/component.h"

namespace app {

class DemoClickLog : public engine::Component {
public:
    int clicks = 0;
    void Clicked();
};

}  // namespace app

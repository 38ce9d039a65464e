#pragma once
// Lets a scene button open or close a panel by the name bound on it.
#include <string>

#include "engine/core/component.h"

class OpenCloseButton : public engine::Component {
public:
    void OpenUI(const std::string& UIName);
    void CloseUI(const std::string& UIName);
};

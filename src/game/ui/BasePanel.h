#pragma once
// The base of every panel: a copy of a template opened by name through the registry, destroyed on close.
#include <functional>
#include <string>

#include "engine/core/component.h"

class BasePanel : public engine::Component {
public:
    std::string UIname;  // the name the panel was opened under; a panel placed in a scene keeps its own
    // Set by the registry that opened the panel by name, so that the name can be opened again once it closes.
    std::function<void(const BasePanel&)> onClosed;

    virtual void OpenPanel(const std::string& name);
    virtual void ClosePanel();
};

#pragma once
// The base of every panel: a copy of a template opened by name through the registry, destroyed on close.
#include <string>

#include "engine/core/component.h"

class BasePanel : public engine::Component {
public:
    std::string UIname;  // the name the panel was opened under; a panel placed in a scene keeps its own

    virtual void OpenPanel(const std::string& name);
    virtual void ClosePanel();
};

#pragma once
// The stage's item registry: everything the stage saves is addressed by an item's position in these lists.
#include <vector>

#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "engine/core/object.h"

class BaseSceneData : public engine::Component {
public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;
    int index = 0;  // the stage number 0..12, not the scene's build number
    ObjectList onlyPartItem;
    ObjectList havePartItem;
    ObjectList targetItem;
    ObjectList actionItem;
    ObjectList actionObject;
};

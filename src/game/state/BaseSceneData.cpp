#include "game/state/BaseSceneData.h"

#include "engine/core/registry.h"

ENGINE_REGISTER(BaseSceneData) {
    type.field("index", &BaseSceneData::index)
        .field("onlyPartItem", &BaseSceneData::onlyPartItem)
        .field("havePartItem", &BaseSceneData::havePartItem)
        .field("targetItem", &BaseSceneData::targetItem)
        .field("actionItem", &BaseSceneData::actionItem)
        .field("actionObject", &BaseSceneData::actionObject);
}

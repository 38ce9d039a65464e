#include "game/state/BaseSceneData.h"

#include "engine/core/codecs.h"
#include "game/play/Stages.h"

ENGINE_REGISTER(BaseSceneData) {
    type.field("index", &BaseSceneData::index, engine::FieldLimits<int>{0, stages::kCount - 1, "a stage number from 0 to 12"})
        .field("onlyPartItem", &BaseSceneData::onlyPartItem)
        .field("havePartItem", &BaseSceneData::havePartItem)
        .field("targetItem", &BaseSceneData::targetItem)
        .field("actionItem", &BaseSceneData::actionItem)
        .field("actionObject", &BaseSceneData::actionObject);
}

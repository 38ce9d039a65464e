#include "game/state/BaseSceneData.h"

#include "engine/core/codecs.h"
#include "engine/core/content_limits.h"
#include "game/play/Stages.h"

ENGINE_REGISTER(BaseSceneData) {
    engine::limitField("BaseSceneData", "index", {0, stages::kCount - 1, "a stage number from 0 to 12"});
    type.field("index", &BaseSceneData::index)
        .field("onlyPartItem", &BaseSceneData::onlyPartItem)
        .field("havePartItem", &BaseSceneData::havePartItem)
        .field("targetItem", &BaseSceneData::targetItem)
        .field("actionItem", &BaseSceneData::actionItem)
        .field("actionObject", &BaseSceneData::actionObject);
}

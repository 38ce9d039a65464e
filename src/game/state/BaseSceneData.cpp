/*
 * Registers the item lists and the stage number under the names that content uses, with a range
 * for the number.
 */
#include "game/state/BaseSceneData.h"

#include "engine/core/registry.h"
#include "engine/core/content_limits.h"
#include "game/state/Stages.h"

ENGINE_REGISTER(BaseSceneData) {
    // The bound follows kCount but the message spells out 12, so change them together.
    engine::limitField("BaseSceneData", "index", {0, stages::kCount - 1, "a stage number from 0 to 12"});
    type.field("index", &BaseSceneData::index)
        .field("onlyPartItem", &BaseSceneData::onlyPartItem)
        .field("havePartItem", &BaseSceneData::havePartItem)
        .field("targetItem", &BaseSceneData::targetItem)
        .field("actionItem", &BaseSceneData::actionItem)
        .field("actionObject", &BaseSceneData::actionObject);
}

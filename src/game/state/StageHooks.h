#pragma once
// What the stage state asks of the parts of a stage that sit in the folders above it. Those parts implement
// these; the state reaches them through its registry's objects, its scene references and the `current`
// references below, never through their own types.
#include "engine/base/asset_ref.h"
#include "engine/base/handle.h"
#include "engine/core/component.h"

namespace engine {
class Template;
}

// An interface that one component of a scene implements; `current` is the last one to wake or start.
template <class Self>
class OnePerScene : public engine::Component {
public:
    static inline engine::Ref<Self> current;
};

// Every tappable item a registry list holds: it learns its slot in that list.
class RegistryItem {
public:
    virtual ~RegistryItem() = default;
    virtual void takeRegistrySlot(int slot) = 0;
};

// An action object, whose done state is saved: a restore tells it that it is done.
class SavedDoneItem {
public:
    virtual ~SavedDoneItem() = default;
    virtual void restoreDone() = 0;
};

// A tool that goes into the bag: the icon that its bag slot shows.
class BagTool {
public:
    virtual ~BagTool() = default;
    virtual const engine::AssetRef<engine::Template>& bagIcon() const = 0;
};

// The target strip: one icon per registry target, built from the live flags, ticked when one is found.
class TargetStrip {
public:
    virtual ~TargetStrip() = default;
    virtual void InitTargetInfo() = 0;
    virtual void CheckIcon(int i) = 0;
};

// The stage controller: a stage restored from its record is judged once more, since a record with everything
// collected is a clear whose save was lost.
class StageJudge : public OnePerScene<StageJudge> {
public:
    virtual void CheckRestoredFinish() = 0;
};

// The garden, which shows how far the stage has grown.
class GrowingGarden : public OnePerScene<GrowingGarden> {
public:
    // Sets the plants up for `percent` (0..100) of the stage collected.
    virtual void showGrowth(float percent) = 0;
};

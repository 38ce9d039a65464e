#pragma once
// What the stage controller and the play items ask of the parts of a stage that sit in the folders above
// play. Those parts implement these; play reaches them through the `current` references below and through
// scene references, never through their own types.
#include <cstddef>
#include <string>

#include "engine/base/handle.h"
#include "engine/core/component.h"
#include "game/play/BaseClickItem.h"
#include "game/state/StageHooks.h"

// The scene's panels: a stage's end opens its clear or result panel by name.
class PanelOpener : public OnePerScene<PanelOpener> {
public:
    virtual void openPanelNamed(const std::string& name) = 0;
};

// The one boss that every hit on an "enemy" goes to.
class EnemyItem : public BaseClickItem {
public:
    static inline engine::Ref<EnemyItem> boss;
    virtual void HitEnemy() = 0;
};

// A picture that moves on with the part count as the stage is repaired.
class RepairPicture : public OnePerScene<RepairPicture> {
public:
    virtual void ChangeImgForRepair(int currentPart) = 0;
};

// A collect-all puzzle, whose progress a character's counter shows.
class CollectAllPuzzle {
public:
    virtual ~CollectAllPuzzle() = default;
    virtual bool collected() const = 0;
    virtual std::size_t piecesGone() const = 0;
    virtual std::size_t pieceCount() const = 0;
};

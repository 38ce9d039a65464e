#pragma once
// The confirm dialog: runs the pending action of its shared asset on yes, drops it on no. Whenever the dialog
// hides, the chain is emptied, so an action runs at most once and a refused question leaves nothing behind.
#include "engine/base/asset_ref.h"
#include "game/ui/BasePanel.h"
#include "game/ui/CallbackAO.h"

class DoubleCheck : public BasePanel {
public:
    engine::AssetRef<CallbackAO> doubleCheck;

    void YesChoose();
    void LetMeThink();

protected:
    void onHide() override;
};

#pragma once
// The base of every tappable item: its flag slot in the registry list that holds it, and its click sound.
#include "engine/audio/audio_clip.h"
#include "engine/base/asset_ref.h"
#include "engine/core/component.h"
#include "game/state/StageHooks.h"

class BaseClickItem : public engine::Component, public RegistryItem {
public:
    // -1: gives no part; -2: a part counted without a flag.
    int index = 0;
    engine::AssetRef<engine::AudioClip> FXClip;

    void takeRegistrySlot(int slot) override { index = slot; }
};

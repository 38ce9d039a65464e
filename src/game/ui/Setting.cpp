/*
 * Ties the panel's controls to the settings held by DataSaveManager. onStart copies the saved
 * values into the controls; afterwards each settings handler plays the click, fetches the
 * settings, stores the new value, applies it and saves. Without a save-file manager a handler
 * stops after the click, so the volume or scale does not change either. Without an AudioManager a
 * slider's value is still stored and saved.
 */
#include "game/ui/Setting.h"

#include <array>

#include "engine/core/registry.h"
#include "engine/base/log.h"
#include "engine/render/render_settings.h"
#include "game/play/AudioManager.h"
#include "game/play/UIFXManager.h"
#include "game/state/DataSaveManager.h"
#include "game/state/SaveFields.h"
#include "game/ui/UIManager.h"

namespace {


void click() {
    if (UIFXManager::instance) UIFXManager::instance->Play_FX_Click00();
}

// Points into the manager's own stageData, not at a copy, so a write through it changes the live
// settings. Null when there is no manager.
DataList* settings() {
    if (!DataSaveManager::instance) engine::warnOnce("Setting: no save-file manager; the change is not kept");
    return DataSaveManager::instance ? &DataSaveManager::instance->stageData : nullptr;
}

void save() {
    if (DataSaveManager::instance) DataSaveManager::instance->SaveData();
}

// An unset source is passed over, so FXSet still reaches its second source when the first is
// missing.
void setVolume(const engine::Ref<engine::AudioSource>& source, float volume) {
    if (engine::AudioSource* s = source.get()) s->setVolume(volume);
}

// Plays the click, stores the slider's value in the setting, hands it to `apply` and writes the save file.
template <class Apply>
void change(const engine::Ref<engine::Slider>& slider, float DataList::*setting, Apply apply) {
    // Started before the new volume is applied, and even when there are no settings to change.
    click();
    DataList* d = settings();
    if (!d) return;
    // `setting` is a pointer to a member: with &DataList::BGM this writes d->BGM. Without a slider
    // the stored value stays and is applied again.
    if (slider) d->*setting = slider->value();
    if (AudioManager* audio = AudioManager::instance.get()) apply(*audio, d->*setting);
    save();
}

}  // namespace

// The saved values are shown without running the handlers: opening the panel plays no clicks and writes nothing.
void Setting::onStart() {
    const DataList* d = settings();
    if (!d) return;
    if (BGMSlider) BGMSlider->setValueWithoutNotify(d->BGM);
    if (FXSlider) FXSlider->setValueWithoutNotify(d->FX);
    if (EAXSlider) EAXSlider->setValueWithoutNotify(d->EAX);
    if (scrollSlider) scrollSlider->setValueWithoutNotify(d->scrollSpeed);
    // A negative saved index turns into a huge number here, but the sign test in the next
    // condition rejects it before the converted value is used.
    const auto index = static_cast<size_t>(d->renderScaleIndex);
    if (d->renderScaleIndex >= 0 && index < isOnForRender.size() && isOnForRender[index])
        isOnForRender[index]->setIsOnWithoutNotify(true);
    else
        engine::log().warn("Setting: no render-scale toggle for the saved index {}", d->renderScaleIndex);
}

void Setting::BGMSet() {
    change(BGMSlider, &DataList::BGM, [](AudioManager& a, float v) { setVolume(a.BGMSource, v); });
}

void Setting::FXSet() {
    // One slider drives both effect sources, so their volumes stay equal.
    change(FXSlider, &DataList::FX, [](AudioManager& a, float v) {
        setVolume(a.FXSource, v);
        setVolume(a.FXOpenUISource, v);
    });
}

void Setting::EAXSet() {
    change(EAXSlider, &DataList::EAX, [](AudioManager& a, float v) { setVolume(a.EAXSource, v); });
}

// The camera reads the speed on every drag.
void Setting::ScrollSet() {
    // The callback is empty because no audio source uses this value; change still stores and saves
    // it.
    change(scrollSlider, &DataList::scrollSpeed, [](AudioManager&, float) {});
}

void Setting::SetRenderScale(int index) {
    click();
    DataList* d = settings();
    if (!d) return;
    // An index outside kRenderScales changes nothing, though the save below still runs. Scale and
    // index are stored together because StartMenu applies renderScale at start, while this panel
    // finds its toggle by renderScaleIndex.
    if (index >= 0 && static_cast<size_t>(index) < kRenderScales.size()) {
        const float scale = kRenderScales[static_cast<size_t>(index)];
        engine::RenderSettings::setRenderScale(scale);
        d->renderScale = scale;
        d->renderScaleIndex = index;
    }
    save();
}

void Setting::Resume() {
    if (UIManager::Instance) UIManager::Instance->ClosePanel(UIManager::UISetting);
}

ENGINE_REGISTER(Setting) {
    type.base<BasePanel>()
        .field("BGMSlider", &Setting::BGMSlider)
        .field("FXSlider", &Setting::FXSlider)
        .field("EAXSlider", &Setting::EAXSlider)
        .field("scrollSlider", &Setting::scrollSlider)
        .field("isOnForRender", &Setting::isOnForRender)
        .method("BGMSet", &Setting::BGMSet)
        .method("FXSet", &Setting::FXSet)
        .method("EAXSet", &Setting::EAXSet)
        .method("ScrollSet", &Setting::ScrollSet)
        .method("SetRenderScale", &Setting::SetRenderScale)
        .method("Resume", &Setting::Resume);
}

/*
 * Swaps the background music when the panel starts and puts it back in Resume, so leaving through
 * Resume is what restores the usual track. Between the two, taps step through the face pictures,
 * with checkClickNum holding the place in the list.
 */
#include "game/ui/About.h"

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "game/play/AudioManager.h"
#include "game/play/UIFXManager.h"
#include "game/ui/UIManager.h"

void About::onStart() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlayBGM(aboutBGM);
}

void About::ChangeFaceImg() {
    if (UIFXManager::instance) UIFXManager::instance->Play_FX_ShowUI02();
    // From its start, so every tap shows the face's little jump.
    if (engine::Animator* animator = taAnimator.get()) animator->playFromStart("about_taface");
    // With an empty list the line below would yield entry 0, which does not exist, so the tap ends
    // here with its sound and jump already played.
    if (taFace.empty()) {
        engine::warnOnce("About: no face pictures set");
        return;
    }
    // Steps first, then shows: with three pictures and a start at 0, taps show entries 1, 2, 0, 1.
    // A number past the end also goes back to 0.
    checkClickNum = checkClickNum >= static_cast<int>(taFace.size()) - 1 ? 0 : checkClickNum + 1;
    if (engine::Image* face = showFace.get()) face->sprite = taFace[static_cast<size_t>(checkClickNum)];
}

void About::CopyText() {
    if (UIFXManager::instance) UIFXManager::instance->Play_FX_ShowUI00();
    engine().service<engine::Application>().setClipboard(textMail);
}

void About::Resume() {
    if (UIFXManager::instance) UIFXManager::instance->Play_FX_Click00();
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlayBGM(audio->BGMClip);
    if (UIManager::Instance) UIManager::Instance->ClosePanel(UIManager::UIAbout);
}

ENGINE_REGISTER(About) {
    type.base<BasePanel>()
        .field("textMail", &About::textMail)
        .field("aboutBGM", &About::aboutBGM)
        .field("showFace", &About::showFace)
        .field("taFace", &About::taFace)
        .field("taAnimator", &About::taAnimator)
        .field("checkClickNum", &About::checkClickNum)
        .method("ChangeFaceImg", &About::ChangeFaceImg)
        .method("CopyText", &About::CopyText)
        .method("Resume", &About::Resume);
}

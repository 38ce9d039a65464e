/*
 * Decides at wake whether this object stays for the whole run, and at start sets the frame rate
 * and the language.
 */
#include "game/play/GlobalOnLoad.h"

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "engine/core/object.h"
#include "engine/platform/application.h"
#include "engine/text/localization.h"
#include "game/state/DataSaveManager.h"

void GlobalOnLoad::onWake() {
    engine::Engine& e = engine();
    e.service<engine::Application>().neverSleep = true;
    // The count includes this object, so 2 means that another one is already there and this copy
    // has to go.
    if (e.findAllWithTag("Global").size() >= 2) {
        e.destroy(gameObject());
        return;
    }
    engine::GameObject& self = gameObject();
    if (self.parent()) {
        engine::log().warn("GlobalOnLoad on '{}': only a root object can outlive its scene", self.path());
        return;
    }
    e.markPersistent(self);
}

// The captions follow the saved language from the first scene on, also when a run starts in a stage.
void GlobalOnLoad::onStart() {
    engine().service<engine::Application>().targetFrameRate = 60;
    // Without a DataSaveManager the locale stays as it is.
    if (DataSaveManager::instance)
        engine().service<engine::Localization>().selectLocale(DataSaveManager::instance->stageData.languageID);
}

ENGINE_REGISTER(GlobalOnLoad) {}

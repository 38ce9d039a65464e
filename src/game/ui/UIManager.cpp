/*
 * Turns a panel name into an open panel in steps: dictPathUI gives the template path, dictPrefabs
 * keeps the loaded template, and dictIsOpenPanel records the copy. Closing runs the other way
 * round: ClosePanel asks the panel to close, and the panel's onClosed callback reaches
 * forgetPanel, which drops the records. A name therefore stays taken until its panel reports the
 * close. onWake has to run first, because it fills the path table.
 */
#include "game/ui/UIManager.h"

#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "engine/core/registry.h"
#include "game/play/UIFXManager.h"
#include "game/ui/BasePanel.h"

void UIManager::onWake() {
    // The manager that woke last takes over both static access points, and it starts with no
    // panels recorded.
    Instance = engine::Ref<UIManager>(this);
    current = this;
    dictPrefabs.clear();
    dictIsOpenPanel.clear();
    dictPathUI = {{UIbag, PathUIbag},
                  {UITarget, PathUITarget},
                  {UIPauseMenu, PathUIPauseMenu},
                  {UISetting, PathUISetting},
                  {UIChooseStageMenu, PathUIChooseStageMenu},
                  {UIPassStage, PathUIPassStage},
                  {UIPassDoubleCheck, PathUIDoubleCheck},
                  {UISpeicalTarget, PathUISpeicalTarget},
                  {UIAbout, PathUIAbout},
                  {UIPauseStage10, PathUIPauseStage10},
                  {UIDogStagePass, PathUIDogStagePass}};
}

// Returns a pointer into dictPathUI, valid only until the table is changed, or nullptr for an
// unknown name.
const std::string* UIManager::pathOf(const std::string& name) const {
    for (const auto& [n, path] : dictPathUI)
        if (n == name) return &path;
    return nullptr;
}

BasePanel* UIManager::OpenPanel(const std::string& UIname) {
    // Played before any check, so a request that is refused sounds as well.
    if (UIFXManager::instance) UIFXManager::instance->Play_FX_ShowUI02();
    // Tests the key, not the handle: a panel destroyed without reporting its close still blocks
    // its name until ClosePanel clears it.
    if (dictIsOpenPanel.contains(UIname)) return nullptr;

    auto loaded = dictPrefabs.find(UIname);
    if (loaded == dictPrefabs.end()) {
        const std::string* path = pathOf(UIname);
        if (!path) {
            engine::log().error("UIManager: no panel named '{}'", UIname);
            return nullptr;
        }
        std::shared_ptr<engine::Template> tpl;
        // A failed load is not cached, so the next request for the name tries again.
        try {
            tpl = engine::Assets::loadTemplate(*path);
        } catch (const std::exception& e) {
            engine::log().error("UIManager: panel '{}' cannot be loaded: {}", UIname, e.what());
            return nullptr;
        }
        // Checked before caching, which is why the copy's BasePanel is used below without a null
        // test.
        if (!tpl->root().getComponent<BasePanel>()) {
            engine::log().error("UIManager: template '{}' has no BasePanel on its root", *path);
            return nullptr;
        }
        loaded = dictPrefabs.emplace(UIname, std::move(tpl)).first;
    }

    engine::GameObject& copy = engine().instantiate(*loaded->second, UIRoot.get(), false);
    auto* panel = copy.getComponent<BasePanel>();
    dictIsOpenPanel[UIname] = engine::Ref<BasePanel>(panel);
    // Set before the panel is opened, so the record and callback are in place if opening leads to
    // a close. The lambda holds a handle instead of a bare `this`, so a close after the manager is
    // gone does nothing.
    panel->onClosed = [self = engine::Ref<UIManager>(this)](const BasePanel& closed) {
        if (self) self->forgetPanel(closed);
    };
    panel->OpenPanel(UIname);
    return panel;
}

bool UIManager::ClosePanel(const std::string& UIname) {
    auto it = dictIsOpenPanel.find(UIname);
    if (it == dictIsOpenPanel.end()) return false;
    if (BasePanel* panel = it->second.get()) {
        // The callback may erase the entry during this call, so `it` must not be used afterwards.
        panel->ClosePanel();
    } else {
        // Its object was destroyed some other way; forget it so the name can be opened again.
        engine::log().warn("UIManager: panel '{}' was already destroyed", UIname);
        dictIsOpenPanel.erase(it);
        dictPrefabs.erase(UIname);
    }
    return true;
}

void UIManager::forgetPanel(const BasePanel& panel) {
    auto it = dictIsOpenPanel.find(panel.UIname);
    // Comparing the object as well as the name keeps a late close of an old copy from dropping the
    // record of a newer panel with the same name.
    if (it == dictIsOpenPanel.end() || it->second.get() != &panel) return;
    dictIsOpenPanel.erase(it);
    dictPrefabs.erase(panel.UIname);
}

ENGINE_REGISTER(UIManager) { type.field("UIRoot", &UIManager::UIRoot); }

#pragma once
// The scene's panel registry: opens the eleven panels by name as copies of their templates under one
// interface root and remembers which names are open. It keeps no stack: panels open and close independently.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "engine/core/object.h"
#include "game/play/PlayHooks.h"

class BasePanel;

class UIManager : public PanelOpener {
public:
    static inline engine::Ref<UIManager> Instance;

    static inline const std::string UIbag = "bag";
    static inline const std::string PathUIbag = "Prefabs/UI/bag";
    static inline const std::string UITarget = "Target";
    static inline const std::string PathUITarget = "Prefabs/UI/Target";
    static inline const std::string UIPauseMenu = "PauseMenu";
    static inline const std::string PathUIPauseMenu = "Prefabs/UI/PauseMenu";
    static inline const std::string UISetting = "Setting";
    static inline const std::string PathUISetting = "Prefabs/UI/Setting";
    static inline const std::string UIChooseStageMenu = "ChooseStageMenu";
    static inline const std::string PathUIChooseStageMenu = "Prefabs/UI/ChooseStageMenu";
    static inline const std::string UIPassStage = "PassStage";
    static inline const std::string PathUIPassStage = "Prefabs/UI/PassStage";
    static inline const std::string UIPassDoubleCheck = "DoubleCheck";
    static inline const std::string PathUIDoubleCheck = "Prefabs/UI/DoubleCheck";
    static inline const std::string UISpeicalTarget = "SpeicalTarget";
    static inline const std::string PathUISpeicalTarget = "Prefabs/UI/SpeicalTarget";
    static inline const std::string UIAbout = "About";
    static inline const std::string PathUIAbout = "Prefabs/UI/About";
    static inline const std::string UIPauseStage10 = "PauseStage10";
    static inline const std::string PathUIPauseStage10 = "Prefabs/UI/PauseStage10";
    static inline const std::string UIDogStagePass = "DogStagePass";
    static inline const std::string PathUIDogStagePass = "Prefabs/UI/DogStagePass";

    engine::Ref<engine::GameObject> UIRoot;
    std::vector<std::pair<std::string, std::string>> dictPathUI;  // name to template path, in table order
    std::map<std::string, std::shared_ptr<engine::Template>> dictPrefabs;
    std::map<std::string, engine::Ref<BasePanel>> dictIsOpenPanel;

    // The new panel, or nullptr when the name is already open, unknown, or its template cannot be used.
    BasePanel* OpenPanel(const std::string& UIname);
    void openPanelNamed(const std::string& name) override { OpenPanel(name); }
    // Whether the name was open.
    bool ClosePanel(const std::string& UIname);

    // A panel's own close: drops its entries when it is the panel recorded under its name.
    void forgetPanel(const BasePanel& panel);

protected:
    void onWake() override;

private:
    const std::string* pathOf(const std::string& name) const;
};

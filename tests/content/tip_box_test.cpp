// The shipped stages' tip box: its text has one owner, the code that writes it. A caption of its own would
// write the stage's name over an icon's tip whenever the box is shown after the tip was set, and would show
// the name at the start beside the banner that already does.
#include "content/content_flow_support.h"
#include "engine/core/loader.h"
#include "engine/base/json_text.h"
#include "game/state/Stages.h"
#include "game/ui/Target_ItemInfo.h"

namespace {

using engine::GameObject;

Target_ItemInfo* firstIcon(GameObject& o) {
    if (auto* icon = o.getComponent<Target_ItemInfo>()) return icon;
    for (const auto& child : o.children())
        if (Target_ItemInfo* icon = firstIcon(*child)) return icon;
    return nullptr;
}

class TipBoxTest : public ContentFlowTest {};

TEST_F(TipBoxTest, AnIconTappedWhileTheBoxIsHiddenShowsItsTipInEveryStage) {
    for (int stage = 0; stage < stages::kCount; ++stage) {
        if (stages::rulesOf(stage).timedRun) continue;  // no strip and no tip box
        const std::string where = "stage " + std::to_string(stage);
        SCOPED_TRACE(where);
        eng.loadSceneNow(stage + 1);
        play("frames 2\n");
        GameObject* box = eng.find("Canvas/HUD/TipInfo");
        ASSERT_NE(box, nullptr);
        auto* label = box->getComponentInChildren<engine::Text>(true);
        ASSERT_NE(label, nullptr);
        char table[40];
        std::snprintf(table, sizeof table, "Texts/stage%02d.json", stage);
        const engine::Json title = engine::readJsonFile(engine::Assets::fullPath(table))["title"];
        for (const auto& [code, name] : title.items())
            EXPECT_FALSE(box->activeInHierarchy() && label->text() == name.get<std::string>())
                << "the tip box shows the stage's name at the start, beside the banner";

        box->setActive(false);
        Target_ItemInfo* icon = firstIcon(obj("Canvas/HUD"));
        ASSERT_NE(icon, nullptr) << "no icon in the strip";
        ASSERT_FALSE(icon->shownTipInfo().empty());
        icon->onClick();
        play("frames 2\n");
        EXPECT_TRUE(box->activeInHierarchy());
        EXPECT_EQ(label->text(), icon->shownTipInfo()) << "the box shows something other than the icon's tip";
    }
}

}  // namespace

// On every screen shape a player may hold (4:3 tablets to 21:9 phones, a portrait window), the title, every
// stage and every panel must show each control whole on the screen, and no two controls may cover each
// other: a button cut by the screen's edge or hidden under another cannot be pressed.
#include <fmt/format.h>

#include <functional>

#include "content/content_flow_support.h"
#include "engine/camera/camera.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/toggle.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIManager.h"

namespace {

using engine::GameObject;
using engine::UiRect;

struct Shape {
    int width, height;
};

void PrintTo(const Shape& s, std::ostream* os) { *os << s.width << "x" << s.height; }

std::string nameOf(const ::testing::TestParamInfo<Shape>& info) {
    return fmt::format("{}x{}", info.param.width, info.param.height);
}

// Popups of a stage's interface that come and go with play; each is shown in turn on its own.
const char* const kStagePopups[] = {"Canvas/HUD/Found", "Canvas/HUD/TipInfo", "Canvas/HUD/StageTitle",
                                    "Canvas/HUD/Hint/Prompt", "ChatCanvas/Chat/Box"};
const char* const kTitlePopups[] = {"Canvas/DevPanel", "Canvas/Loading"};

void eachObject(GameObject& o, const std::function<void(GameObject&)>& visit) {
    visit(o);
    for (const auto& child : o.children()) eachObject(*child, visit);
}

bool isUnder(const GameObject* o, const GameObject& root) {
    for (; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

bool isControl(const GameObject& o) {
    const auto* button = o.getComponent<engine::Button>();
    const auto* toggle = o.getComponent<engine::Toggle>();
    return (button && button->enabled()) || (toggle && toggle->enabled());
}

// The control an element belongs to (itself, or the control its label or frame is part of), or nullptr.
const GameObject* controlOf(const GameObject* o) {
    for (; o; o = o->parent())
        if (isControl(*o)) return o;
    return nullptr;
}

class ScreenShapeTest : public ContentFlowTest, public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        eng.service<engine::Input>().setScreen({GetParam().width, GetParam().height, 0});
    }

    struct Control {
        std::string path;
        UiRect rect;
    };
    // The controls a player can reach: shown, and not under a panel or a picture that covers them. A control
    // under another control is kept, so that the overlap is found.
    std::vector<Control> reachableControls() {
        std::vector<Control> out;
        const engine::Vec2 size = screenSize();
        auto& events = eng.service<engine::EventSystem>();
        std::vector<GameObject*> hits;
        for (engine::Scene* scene : {&eng.activeScene(), &eng.persistentScene()})
            for (const auto& root : scene->roots())
                eachObject(*root, [&](GameObject& o) {
                    if (!o.activeInHierarchy() || !isControl(o)) return;
                    const auto* rt = o.getComponent<engine::RectTransform>();
                    const std::optional<UiRect> rect = rt ? rt->screenRect(size) : std::nullopt;
                    if (!rect) return;
                    // Front-most first: a picture in front that belongs to no control (a panel, its backdrop)
                    // hides the control from the player.
                    events.raycast(rect->center(), hits);
                    bool covered = false;
                    for (GameObject* hit : hits) {
                        if (isUnder(hit, o)) break;
                        if (!controlOf(hit)) covered = true;
                    }
                    if (!covered) out.push_back({o.path(), *rect});
                });
        return out;
    }

    void expectControlsFit(const std::string& where) {
        const engine::Vec2 size = screenSize();
        const std::vector<Control> controls = reachableControls();
        constexpr float kSlack = 0.5f;
        for (size_t i = 0; i < controls.size(); ++i) {
            const UiRect& r = controls[i].rect;
            EXPECT_TRUE(r.min.x >= -kSlack && r.min.y >= -kSlack && r.max.x <= size.x + kSlack && r.max.y <= size.y + kSlack)
                << where << ": '" << controls[i].path << "' is not whole on the " << size.x << " x " << size.y
                << " screen: " << r.min.x << " " << r.min.y << " to " << r.max.x << " " << r.max.y;
            EXPECT_GT(r.size().x, 0) << where << ": '" << controls[i].path << "' has no width";
            for (size_t j = i + 1; j < controls.size(); ++j) {
                const UiRect& q = controls[j].rect;
                const float w = std::min(r.max.x, q.max.x) - std::max(r.min.x, q.min.x);
                const float h = std::min(r.max.y, q.max.y) - std::max(r.min.y, q.min.y);
                EXPECT_FALSE(w > kSlack && h > kSlack)
                    << where << ": '" << controls[i].path << "' and '" << controls[j].path << "' overlap by " << w
                    << " x " << h;
            }
        }
    }

    // The world view keeps the picture's height rule and shows no band beside the picture on any shape.
    void expectViewInsidePicture(const std::string& where) {
        const engine::Camera* camera = engine::Camera::main(eng);
        const engine::GameObject* bg = eng.findWithTag("BG");
        ASSERT_TRUE(camera && bg) << where;
        std::vector<engine::Vec2> points;
        bg->getComponent<engine::PolygonCollider2D>()->worldPoints(points);
        ASSERT_FALSE(points.empty()) << where;
        engine::Vec2 low = points.front(), high = points.front();
        for (engine::Vec2 p : points) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
        const engine::Vec2 at = camera->transform().position().xy(), half = camera->viewHalfExtents();
        constexpr float kSlack = 1e-3f;
        EXPECT_TRUE(at.x - half.x >= low.x - kSlack && at.x + half.x <= high.x + kSlack && at.y - half.y >= low.y - kSlack &&
                    at.y + half.y <= high.y + kSlack)
            << where << ": the view " << at.x - half.x << " " << at.y - half.y << " to " << at.x + half.x << " "
            << at.y + half.y << " leaves the picture " << low.x << " " << low.y << " to " << high.x << " " << high.y;
    }

    // Each popup shown alone over the scene, then hidden again.
    template <size_t N>
    void expectPopupsFit(const char* const (&paths)[N], const std::string& where) {
        for (const char* path : paths) {
            GameObject* popup = eng.find(path);
            if (!popup) continue;
            const bool was = popup->activeSelf();
            popup->setActive(true);
            expectControlsFit(where + " with " + path);
            popup->setActive(was);
        }
    }

    // Every panel of the registry, each opened alone over the scene and closed again.
    void expectPanelsFit(const std::string& where) {
        ASSERT_TRUE(UIManager::Instance) << where;
        UIManager& ui = *UIManager::Instance;
        const auto names = ui.dictPathUI;
        int opened = 0;
        for (const auto& [name, templatePath] : names) {
            if (ui.dictIsOpenPanel.contains(name)) continue;
            BasePanel* panel = ui.OpenPanel(name);
            if (!panel) continue;
            ++opened;
            play("frames 2\n");
            expectControlsFit(where + " with the panel " + name);
            ui.ClosePanel(name);
            play("frames 1\n");
        }
        EXPECT_GT(opened, 5) << where;
    }

};

TEST_P(ScreenShapeTest, TheTitleAndItsPanelsShowEveryControlWholeAndApart) {
    eng.loadSceneNow(0);
    play("frames 5\n");
    expectControlsFit("the title");
    expectPopupsFit(kTitlePopups, "the title");
    expectPanelsFit("the title");
}

TEST_P(ScreenShapeTest, EveryStageAndItsPanelsShowEveryControlWholeAndApart) {
    int stages = 0;
    for (int build = 1; build <= 13; ++build) {
        if (!engine::Assets::hasScene(build)) continue;
        ++stages;
        const std::string where = "stage " + std::to_string(build - 1);
        eng.loadSceneNow(build);
        play("frames 5\n");
        expectControlsFit(where);
        expectViewInsidePicture(where);
        expectPopupsFit(kStagePopups, where);
        expectPanelsFit(where);
    }
    EXPECT_EQ(stages, 13);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapeTest,
                         ::testing::Values(Shape{800, 600}, Shape{1024, 768}, Shape{1280, 800}, Shape{1280, 720},
                                           Shape{2560, 1080}, Shape{720, 1280}),
                         nameOf);

}  // namespace

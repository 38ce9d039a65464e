// Every label of every scene and panel, laid out by the renderer with each text it can show in each of the
// four languages, must fit its rectangle: a caption that spills over its button or icon is a fault a player
// sees at once, and the longest language finds it.
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "app/object_dump.h"
#include "content/content_flow_support.h"
#include "engine/base/json_text.h"
#include "engine/core/loader.h"
#include "engine/backends/sdl/frame_renderer.h"
#include "engine/backends/sdl/sdl_window.h"
#include "engine/frame/frame_builder.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/ui/UIManager.h"

namespace {

using engine::GameObject;
using engine::Json;

constexpr const char* kBubble = "Prefabs/UI/WorldUI/TipsScene00";

// Which label shows the texts a component holds in its four language fields ("tipsInfo_CN", ...).
struct TextSource {
    const char* component;
    const char* fieldPrefix;
    const char* label;  // a path in the stage scene, or the bubble template's label
};
const TextSource kSources[] = {
    {"Click_TargetItem", "tipsInfo", "Canvas/HUD/Found/Text"},
    {"Click_ActionItem", "tipsInfo", "Canvas/HUD/Found/Text"},
    {"Click_HaveTips", "tipsInfo", kBubble},
    {"Click_ActionObject", "notDoneTips", kBubble},
    {"Click_ActionObject", "doneTips", kBubble},
    {"Target_ItemInfo", "tipInfo", "Canvas/HUD/TipInfo/Text"},
};

void eachObject(const GameObject& o, const std::function<void(const GameObject&)>& visit) {
    visit(o);
    for (const auto& child : o.children()) eachObject(*child, visit);
}

class TextFitTest : public ContentFlowTest {
protected:
    TextFitTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::WindowSettings settings;
        settings.width = 1280;
        settings.height = 720;
        settings.offscreen = true;
        window = engine::SdlWindow::open(settings);
        if (window) renderer = std::make_unique<engine::FrameRenderer>(window->renderer());
    }

    // The language texts the scene's components hold, by the label that shows them.
    std::map<std::string, std::set<std::string>> sourcedTexts() {
        std::map<std::string, std::set<std::string>> out;
        const std::regex language("(.*)_(CN|EN|JP|TC)");
        for (const auto& root : eng.activeScene().roots())
            eachObject(*root, [&](const GameObject& o) {
                const Json dump = app::dumpObject(o);
                for (const Json& c : dump["components"])
                    for (const auto& [field, value] : c["fields"].items()) {
                        std::smatch m;
                        if (!value.is_string() || value.get<std::string>().empty() || !std::regex_match(field, m, language))
                            continue;
                        for (const TextSource& s : kSources)
                            if (c["type"] == s.component && m[1] == s.fieldPrefix) out[s.label].insert(value.get<std::string>());
                    }
            });
        return out;
    }
    // Every line and speaker's name of the scene's dialogue, in every language.
    void addDialogue(std::map<std::string, std::set<std::string>>& texts) {
        const GameObject* chat = eng.find("ChatCanvas/Chat");
        if (!chat) return;
        const Json dialogue = app::dumpObject(*chat);
        for (const Json& c : dialogue["components"]) {
            if (c["type"] != "DialogueBox") continue;
            const Json chart = engine::readJsonFile(engine::Assets::fullPath(c["fields"]["flowchart"].get<std::string>()));
            for (const Json& block : chart["blocks"])
                for (const Json& line : block["lines"])
                    for (const auto& [code, text] : line["text"].items()) texts["ChatCanvas/Chat/Box/Line"].insert(text);
            const Json speakers = chart.value("speakers", Json::object());
            for (const auto& [speaker, names] : speakers.items())
                for (const auto& [code, name] : names.items()) texts["ChatCanvas/Chat/Box/Name"].insert(name);
        }
    }

    // Lays the label out with each text; a failure names the label, the text and both sizes.
    void expectFits(engine::Text& label, const std::set<std::string>& extra, const std::string& where) {
        std::set<std::string> candidates = extra;
        if (!label.text().empty()) candidates.insert(label.text());
        const std::string kept = label.text();
        for (const std::string& text : candidates) {
            label.setText(text);
            const std::optional<engine::LabelLayout> laid = frames.layoutLabel(eng, label, renderer->text());
            ++checked;
            if (!laid) {
                ADD_FAILURE() << where << " '" << label.gameObject().path() << "' is under no canvas";
                continue;
            }
            const float slack = 1;
            EXPECT_TRUE(laid->text.size.x <= laid->box.w + slack && laid->text.size.y <= laid->box.h + slack)
                << where << " '" << label.gameObject().path() << "' overflows with \"" << text << "\": the text takes "
                << laid->text.size.x << " x " << laid->text.size.y << " at " << laid->text.pixelSize
                << " px in a box of " << laid->box.w << " x " << laid->box.h;
        }
        label.setText(kept);
    }
    void expectTreeFits(GameObject& root, const std::map<std::string, std::set<std::string>>& texts,
                        const std::string& where) {
        std::vector<engine::Text*> labels;
        eachObject(root, [&](const GameObject& o) {
            if (auto* t = o.getComponent<engine::Text>()) labels.push_back(t);
        });
        static const std::set<std::string> none;
        for (engine::Text* label : labels) {
            const auto it = texts.find(label->gameObject().path());
            expectFits(*label, it == texts.end() ? none : it->second, where);
        }
    }

    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::FrameRenderer> renderer;
    engine::FrameBuilder frames;
    int checked = 0;
};

TEST_F(TextFitTest, EveryLabelOfEverySceneAndPanelFitsWithEveryTextItCanShow) {
    ASSERT_TRUE(renderer && renderer->text().hasFont());
    eng.loadSceneNow(0);
    play("frames 2\n");
    for (const auto& root : eng.activeScene().roots()) expectTreeFits(*root, {}, "title");

    for (int build = 1; build <= 13; ++build) {
        if (!engine::Assets::hasScene(build)) continue;
        const std::string where = "stage " + std::to_string(build - 1);
        eng.loadSceneNow(build);
        play("frames 2\n");
        auto texts = sourcedTexts();
        addDialogue(texts);
        for (const auto& root : eng.activeScene().roots()) expectTreeFits(*root, texts, where);

        ASSERT_TRUE(UIManager::Instance);
        for (const auto& [name, path] : std::vector(UIManager::Instance->dictPathUI)) {
            BasePanel* panel = UIManager::Instance->OpenPanel(name);
            if (!panel) continue;  // a panel for a mechanic this stage has not
            expectTreeFits(panel->gameObject(), {}, where + ", panel " + name);
            UIManager::Instance->ClosePanel(name);
        }

        // The bubble, where it shows: on the scene's world canvas at the view's centre.
        GameObject* canvas = eng.find("CanvasScene");
        ASSERT_NE(canvas, nullptr);
        const engine::Vec3 centre = engine::Camera::main(eng)->transform().position();
        GameObject& bubble = eng.instantiate(*engine::Assets::loadTemplate(kBubble), canvas, false);
        bubble.transform().setPosition({centre.x, centre.y, 0});
        const auto bubbleTexts = texts[kBubble];
        // The dog stage is a timed run: nothing in it speaks.
        if (build != 11) {
            EXPECT_FALSE(bubbleTexts.empty()) << where << ": no character or action object speaks";
        }
        auto* label = bubble.getComponentInChildren<engine::Text>(true);
        ASSERT_NE(label, nullptr);
        expectFits(*label, bubbleTexts, where + ", tip bubble");
        eng.destroy(bubble);
    }
    EXPECT_GT(checked, 100) << "too few labels laid out: is the data there?";
}

// The bubble's text sits inside the bubble's body at a size read on a phone, dark on its white.
TEST_F(TextFitTest, TheTipBubblesTextIsInsideTheBubbleReadableAndDark) {
    ASSERT_TRUE(renderer && renderer->text().hasFont());
    eng.loadSceneNow(1);
    play("frames 2\n");
    GameObject& bubble = eng.instantiate(*engine::Assets::loadTemplate(kBubble), eng.find("CanvasScene"), false);
    bubble.transform().setPosition({0, 0, 0});
    auto* label = bubble.getComponentInChildren<engine::Text>(true);
    ASSERT_NE(label, nullptr);
    label->setText("A small brass key. What does it open?");
    const std::optional<engine::LabelLayout> laid = frames.layoutLabel(eng, *label, renderer->text());
    ASSERT_TRUE(laid);
    // The picture's world rectangle on screen: 100 pixels a world unit at the start view.
    const auto* picture = bubble.getComponent<engine::SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    const engine::Vec2 half = picture->sprite.get()->worldSize() * 0.5f;
    const engine::Vec3 at = engine::Camera::main(eng)->worldToScreenPoint({-half.x, half.y, 0});
    const engine::Vec3 far = engine::Camera::main(eng)->worldToScreenPoint({half.x, -half.y, 0});
    const float left = at.x, right = far.x, top = 720 - at.y, bottom = 720 - far.y;
    EXPECT_GE(laid->box.x, left);
    EXPECT_LE(laid->box.x + laid->box.w, right);
    EXPECT_GE(laid->box.y, top);
    EXPECT_LE(laid->box.y + laid->box.h, bottom);
    EXPECT_GE(laid->text.pixelSize, 20) << "too small to read on a phone";
    EXPECT_LE(laid->text.pixelSize, 40) << "too large for the bubble";
    const engine::Color ink = label->color;
    EXPECT_LT(ink.r + ink.g + ink.b, 1.0f) << "light text on the white bubble";
    EXPECT_GT(laid->text.lines->size(), 1u) << "a long tip should wrap";
}

}  // namespace

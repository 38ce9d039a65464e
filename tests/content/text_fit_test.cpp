// Every label of every scene and panel, laid out by the renderer with each text it can show in each of the
// four languages, must fit its rectangle and the screen, and run into no other shown text: a caption that
// spills over its button or icon is a fault a player sees at once, and the longest language finds it. The
// dialogue names every speaker in the player's language, in its name tab.
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "app/object_dump.h"
#include "content/content_flow_support.h"
#include "content/offscreen_canvas.h"
#include "engine/base/json_text.h"
#include "engine/core/loader.h"
#include "engine/backends/sdl/frame_renderer.h"
#include "engine/backends/sdl/screen_capture.h"
#include "engine/backends/sdl/sdl_window.h"
#include "engine/dialogue/dialogue_box.h"
#include "engine/frame/frame_builder.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text.h"
#include "game/minigame/MiniGame_findDog.h"
#include "game/ui/BasePanel.h"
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

constexpr float kScreenW = 1280, kScreenH = 720;
// The rim and shadow of a button's picture, in pixels: a caption stays inside them. A line's box is taller
// than its glyphs, so less is kept above and below.
constexpr float kRimAcross = 8, kRimDown = 5;
// A mark under a text: pixels this much darker than the picture's ground there, more of them than a glyph's
// anti-aliasing or a rim's corner leaves.
constexpr float kMarkContrast = 60;
constexpr long kMarkPixels = 12;
constexpr int kMarkGap = 10;
constexpr float kRimInside = 8;  // a picture's rim and its round corners
constexpr float kReadableBubblePixels = 20;  // a tip bubble's text on a phone

// Where the glyphs of a laid-out label land: the block placed in its box by the label's alignment (a block
// larger than the box spills on both sides when centred).
engine::DrawRect inkOf(const engine::LabelLayout& laid, const engine::Text& label) {
    const int a = int(label.alignment);
    const float across = float(a % 3) * 0.5f, down = float(a / 3) * 0.5f;
    return {laid.box.x + (laid.box.w - laid.text.size.x) * across, laid.box.y + (laid.box.h - laid.text.size.y) * down,
            laid.text.size.x, laid.text.size.y};
}

bool overlaps(const engine::DrawRect& a, const engine::DrawRect& b) {
    const float slack = 1;
    return a.x + slack < b.x + b.w && b.x + slack < a.x + a.w && a.y + slack < b.y + b.h && b.y + slack < a.y + a.h;
}

// The texts of the label's caption in every language: a caption is laid out in all four, not only in the
// language the scene started in.
void addCaptions(const engine::Text& label, std::set<std::string>& out) {
    const auto* caption = label.gameObject().getComponent<engine::LocalizedText>();
    const engine::StringTable* table = caption ? caption->table.get() : nullptr;
    if (!table) return;
    const auto entry = table->entries().find(caption->key);
    if (entry == table->entries().end()) return;
    for (const auto& [column, text] : entry->second) out.insert(text);
}

// The canvas a label is drawn on: the last Canvas among its ancestors.
const GameObject* rootCanvasOf(const GameObject& o) {
    const GameObject* root = nullptr;
    for (const engine::Transform* t = &o.transform(); t; t = t->parent())
        if (t->gameObject().getComponent<engine::Canvas>()) root = &t->gameObject();
    return root;
}

class TextFitTest : public ContentFlowTest {
protected:
    TextFitTest() {
        window = openOffscreenCanvas();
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
    // Every line of the scene's dialogue and every speaker's name, in every language; each speaker must have
    // a name of the cast in each, a CJK player's name not the English one, and a line holds the words alone.
    void addDialogue(std::map<std::string, std::set<std::string>>& texts, const std::string& where) {
        GameObject* chat = eng.find("ChatCanvas/Chat");
        auto* box = chat ? chat->getComponent<engine::DialogueBox>() : nullptr;
        if (!box) return;
        EXPECT_TRUE(box->nameLabel) << where << ": the dialogue box has no name tab for the speaker";
        const Json chart = engine::readJsonFile(engine::Assets::fullPath(box->flowchart));
        const Json cast = engine::readJsonFile(engine::Assets::fullPath(engine::Cast::kFile));
        // "Grandpa Tom: ", "Ada the Clockmaker: ": a name of capitalised words before a colon.
        static const std::regex latinName("^[A-Z][a-z]+( (the|[A-Z][a-z]+)){0,3}: ");
        for (const Json& block : chart["blocks"])
            for (const Json& line : block["lines"]) {
                for (const auto& [code, text] : line["text"].items()) {
                    texts["ChatCanvas/Chat/Box/Line"].insert(text);
                    EXPECT_FALSE(std::regex_search(text.get<std::string>(), latinName))
                        << where << ": a line names its speaker in its words: \"" << text.get<std::string>() << "\"";
                }
                const std::string speaker = line["speaker"];
                const Json names = cast.value(speaker, Json::object());
                for (std::string_view code : engine::languageCodes()) {
                    const std::string name = names.value(std::string(code), std::string());
                    EXPECT_FALSE(name.empty()) << where << ": the cast has no name for " << speaker << " in \"" << code << "\"";
                    if (code != "EN" && !name.empty()) {
                        EXPECT_NE(name, names.value("EN", "")) << where << ": " << speaker << " in \"" << code << "\"";
                    }
                    texts["ChatCanvas/Chat/Box/Name"].insert(name);
                }
            }
        // As the box shows them: the name in the tab, the words alone in the line. Each block is read up to its
        // last line, which stays up (its end would run the stage's own follow-up).
        for (std::string_view code : engine::languageCodes()) {
            box->setLanguageCode(code);
            for (const Json& block : chart["blocks"]) {
                box->runBlock(block["name"].get<std::string>());
                for (size_t i = 0; i < block["lines"].size(); ++i) {
                    const Json& line = block["lines"][i];
                    const std::string name = cast.value(line["speaker"].get<std::string>(), Json::object())
                                                 .value(std::string(code), line["speaker"].get<std::string>());
                    if (box->nameLabel) {
                        EXPECT_EQ(box->nameLabel->text(), name) << where << " in \"" << code << "\"";
                    }
                    if (box->label) {
                        EXPECT_FALSE(std::regex_search(box->label->text(), latinName))
                            << where << ": the line shows its speaker in its words: \"" << box->label->text() << "\"";
                    }
                    if (i + 1 < block["lines"].size()) box->advance();
                }
            }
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
            // A button's caption keeps off the rim and shadow of the button's picture.
            const GameObject* button = label.gameObject().parent();
            const auto* buttonRect = button && button->getComponent<engine::Button>() && button->getComponent<engine::Image>()
                                         ? button->getComponent<engine::RectTransform>()
                                         : nullptr;
            if (const auto r = buttonRect ? buttonRect->screenRect({kScreenW, kScreenH}) : std::nullopt) {
                const engine::DrawRect ink = inkOf(*laid, label);
                const float top = kScreenH - r->max.y, bottom = kScreenH - r->min.y;  // ink is y-down
                EXPECT_TRUE(ink.x >= r->min.x + kRimAcross && ink.x + ink.w <= r->max.x - kRimAcross &&
                            ink.y >= top + kRimDown && ink.y + ink.h <= bottom - kRimDown)
                    << where << " '" << label.gameObject().path() << "' runs onto its button's rim with \"" << text
                    << "\": " << ink.x << ", " << ink.y << " to " << ink.x + ink.w << ", " << ink.y + ink.h
                    << " on a button of " << r->min.x << ", " << top << " to " << r->max.x << ", " << bottom;
            }
            // Blanks that space one label out into columns leave each part away from what it names.
            EXPECT_EQ(text.find("  "), std::string::npos)
                << where << " '" << label.gameObject().path() << "' lays two captions out in one text with blanks: \"" << text << "\"";
            // A world canvas spans the whole picture, most of it off the view at any time.
            const GameObject* canvas = rootCanvasOf(label.gameObject());
            const auto* space = canvas ? canvas->getComponent<engine::Canvas>() : nullptr;
            if (space && space->renderMode == engine::CanvasRenderMode::WorldSpace) continue;
            const engine::DrawRect ink = inkOf(*laid, label);
            EXPECT_TRUE(ink.x >= -slack && ink.y >= -slack && ink.x + ink.w <= kScreenW + slack &&
                        ink.y + ink.h <= kScreenH + slack)
                << where << " '" << label.gameObject().path() << "' runs off the screen with \"" << text << "\": "
                << ink.x << ", " << ink.y << " to " << ink.x + ink.w << ", " << ink.y + ink.h;
        }
        label.setText(kept);
    }

    // No two shown texts of one canvas under `roots` run into each other, as they stand now. Two labels of
    // the same rectangle are alternatives the code picks between (a win and a lose caption).
    void expectNoTextsOverlap(const std::vector<GameObject*>& roots, const std::string& where) {
        struct Shown {
            const engine::Text* label;
            const GameObject* canvas;
            engine::DrawRect ink, box;
        };
        std::vector<Shown> shown;
        for (GameObject* root : roots)
            eachObject(*root, [&](const GameObject& o) {
                const auto* label = o.getComponent<engine::Text>();
                if (!label || !label->isActiveAndEnabled() || label->text().empty()) return;
                const std::optional<engine::LabelLayout> laid = frames.layoutLabel(eng, *label, renderer->text());
                if (laid && laid->text.size.x > 0) shown.push_back({label, rootCanvasOf(o), inkOf(*laid, *label), laid->box});
            });
        auto sameBox = [](const engine::DrawRect& a, const engine::DrawRect& b) {
            return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
        };
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t k = i + 1; k < shown.size(); ++k)
                EXPECT_FALSE(shown[i].canvas == shown[k].canvas && !sameBox(shown[i].box, shown[k].box) &&
                             overlaps(shown[i].ink, shown[k].ink))
                    << where << ": \"" << shown[i].label->text() << "\" ('" << shown[i].label->gameObject().path()
                    << "') runs into \"" << shown[k].label->text() << "\" ('" << shown[k].label->gameObject().path() << "')";
    }
    // The inside of the nearest picture behind the label, its rim left out, in drawing pixels (y down); the
    // whole frame when the label sits on no picture of its own.
    engine::UiRect insideOfPictureUnder(const engine::Text& label, int width, int height) {
        for (const GameObject* o = label.gameObject().parent(); o; o = o->parent()) {
            const auto* rect = o->getComponent<engine::RectTransform>();
            if (!rect || !o->getComponent<engine::Image>()) continue;
            const auto r = rect->screenRect({float(width), float(height)});
            if (!r) break;
            return {{r->min.x + kRimInside, float(height) - r->max.y + kRimInside},
                    {r->max.x - kRimInside, float(height) - r->min.y - kRimInside}};
        }
        return {{0, 0}, {float(width), float(height)}};
    }

    // Under a shown label's glyphs, and just beside them, the picture behind it is plain: no mark darker than
    // its ground, such as a selection dot or a stroke, that the dark text runs into. Drawn with the labels
    // hidden.
    void expectPlainGroundUnderTexts(GameObject& root, const std::string& where) {
        std::vector<engine::Text*> labels;
        eachObject(root, [&](const GameObject& o) {
            auto* label = const_cast<engine::Text*>(o.getComponent<engine::Text>());
            if (label && label->isActiveAndEnabled() && !label->text().empty()) labels.push_back(label);
        });
        // Where each label's glyphs land with each text it can show, its caption in every language.
        std::vector<std::vector<std::pair<std::string, engine::DrawRect>>> inks;
        for (engine::Text* label : labels) {
            const GameObject* canvas = rootCanvasOf(label->gameObject());
            const auto* space = canvas ? canvas->getComponent<engine::Canvas>() : nullptr;
            auto& mine = inks.emplace_back();
            if (space && space->renderMode != engine::CanvasRenderMode::WorldSpace) {
                std::set<std::string> texts{label->text()};
                addCaptions(*label, texts);
                const std::string kept = label->text();
                for (const std::string& text : texts) {
                    label->setText(text);
                    if (const auto laid = frames.layoutLabel(eng, *label, renderer->text())) mine.push_back({text, inkOf(*laid, *label)});
                }
                label->setText(kept);
            }
            label->setEnabled(false);
        }
        renderer->draw(frames.build(eng, false));
        const engine::SurfacePtr frame = engine::readPixels(window->renderer());
        for (engine::Text* label : labels) label->setEnabled(true);
        ASSERT_TRUE(frame);
        auto luminance = [&](int x, int y) {
            const auto* row = static_cast<const uint8_t*>(frame->pixels) + y * frame->pitch;
            const uint32_t argb = reinterpret_cast<const uint32_t*>(row)[x];
            return 0.299f * float((argb >> 16) & 255) + 0.587f * float((argb >> 8) & 255) + 0.114f * float(argb & 255);
        };
        for (size_t i = 0; i < labels.size(); ++i)
            for (const auto& [text, ink] : inks[i]) {
                // A mark just beside the first or last glyph reads as touching it, in the middle of the line's
                // height where it meets a glyph (a round corner above or below does not); under the glyphs, a
                // mark anywhere does. The rim of the picture the label sits on is no mark: only its inside counts.
                const engine::UiRect inside = insideOfPictureUnder(*labels[i], frame->w, frame->h);
                const int x0 = std::max(int(inside.min.x), int(ink.x) - kMarkGap);
                const int x1 = std::min(int(inside.max.x), int(ink.x + ink.w) + kMarkGap);
                const int y0 = std::max(int(inside.min.y), int(ink.y));
                const int y1 = std::min(int(inside.max.y), int(ink.y + ink.h));
                auto counts = [&](int x, int y) {
                    const bool besideMiddle = y >= int(ink.y + ink.h / 4) && y < int(ink.y + ink.h * 3 / 4);
                    return besideMiddle || (x >= int(ink.x) && x < int(ink.x + ink.w));
                };
                std::vector<float> ground;
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x)
                        if (counts(x, y)) ground.push_back(luminance(x, y));
                if (ground.empty()) continue;
                std::vector<float> sorted = ground;
                std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
                const float median = sorted[sorted.size() / 2];
                const auto marks =
                    std::count_if(ground.begin(), ground.end(), [&](float l) { return l < median - kMarkContrast; });
                EXPECT_LE(marks, kMarkPixels) << where << ": \"" << text << "\" ('" << labels[i]->gameObject().path()
                                              << "') runs into a mark of its picture (" << marks << " dark pixels)";
            }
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
            std::set<std::string> candidates = it == texts.end() ? none : it->second;
            addCaptions(*label, candidates);
            expectFits(*label, candidates, where);
        }
    }

    std::vector<GameObject*> sceneRoots() {
        std::vector<GameObject*> out;
        for (const auto& root : eng.activeScene().roots()) out.push_back(root.get());
        return out;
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
    expectNoTextsOverlap(sceneRoots(), "title");
    for (GameObject* root : sceneRoots()) expectPlainGroundUnderTexts(*root, "title");
    ASSERT_TRUE(UIManager::Instance);
    for (const auto& [name, path] : std::vector(UIManager::Instance->dictPathUI)) {
        BasePanel* panel = UIManager::Instance->OpenPanel(name);
        if (!panel) continue;
        play("frames 2\n");  // what the panel shows is settled when it starts
        expectTreeFits(panel->gameObject(), {}, "title, panel " + name);
        expectNoTextsOverlap({&panel->gameObject()}, "title, panel " + name);
        expectPlainGroundUnderTexts(panel->gameObject(), "title, panel " + name);
        UIManager::Instance->ClosePanel(name);
    }

    for (int build = 1; build <= 13; ++build) {
        if (!engine::Assets::hasScene(build)) continue;
        const std::string where = "stage " + std::to_string(build - 1);
        eng.loadSceneNow(build);
        play("frames 2\n");
        auto texts = sourcedTexts();
        addDialogue(texts, where);
        for (const auto& root : eng.activeScene().roots()) expectTreeFits(*root, texts, where);
        expectNoTextsOverlap(sceneRoots(), where);
        // The dialogue box as it shows a line: its prompt to go on stays clear of the box's own arrow.
        if (GameObject* box = eng.find("ChatCanvas/Chat/Box")) {
            const bool was = box->activeSelf();
            box->setActive(true);
            expectPlainGroundUnderTexts(*box, where + ", dialogue box");
            box->setActive(was);
        }

        ASSERT_TRUE(UIManager::Instance);
        for (const auto& [name, path] : std::vector(UIManager::Instance->dictPathUI)) {
            BasePanel* panel = UIManager::Instance->OpenPanel(name);
            if (!panel) continue;  // a panel for a mechanic this stage has not
            play("frames 2\n");
            expectTreeFits(panel->gameObject(), {}, where + ", panel " + name);
            expectNoTextsOverlap({&panel->gameObject()}, where + ", panel " + name);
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
        // A long tip shrinks to fit the bubble, not below what reads on a phone.
        for (const std::string& text : bubbleTexts) {
            label->setText(text);
            const auto laid = frames.layoutLabel(eng, *label, renderer->text());
            ASSERT_TRUE(laid);
            EXPECT_GE(laid->text.pixelSize, kReadableBubblePixels) << where << ": \"" << text << "\" is too small to read";
        }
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
    // The bubble's body, its tail below left out, and a margin inside its rim (tip_bubble.svg: 380 x 190,
    // the body's outline from 8 to 144 down and 8 to 372 across, its stroke 6 wide).
    const float perPixel = (far.x - at.x) / 380, margin = (3 + 9) * perPixel;
    const float left = at.x + 8 * perPixel + margin, right = at.x + 372 * perPixel - margin;
    const float top = 720 - at.y + 8 * perPixel + margin, bottom = 720 - at.y + 144 * perPixel - margin;
    EXPECT_GE(laid->box.x, left);
    EXPECT_LE(laid->box.x + laid->box.w, right);
    EXPECT_GE(laid->box.y, top);
    EXPECT_LE(laid->box.y + laid->box.h, bottom) << "the text's box runs onto the bubble's rim or its tail";
    EXPECT_GE(laid->text.pixelSize, kReadableBubblePixels) << "too small to read on a phone";
    EXPECT_LE(laid->text.pixelSize, 40) << "too large for the bubble";
    const engine::Color ink = label->color;
    EXPECT_LT(ink.r + ink.g + ink.b, 1.0f) << "light text on the white bubble";
    EXPECT_GT(laid->text.lines->size(), 1u) << "a long tip should wrap";
}

// A dog's score pop-up rises on the world's canvas: where it reaches the HUD, the HUD stays drawn over it.
TEST_F(TextFitTest, TheDogStagesScorePopUpsRiseUnderTheHud) {
    ASSERT_TRUE(renderer);
    eng.loadSceneNow(11);
    play("frames 2\n");
    ASSERT_TRUE(MiniGame_findDog::instance);
    GameObject* canvas = eng.find("CanvasScene");
    const auto* plate = eng.find("Canvas/HUD/ScorePlate")->getComponent<engine::RectTransform>();
    ASSERT_TRUE(canvas && plate);
    const auto r = plate->screenRect({kScreenW, kScreenH});
    ASSERT_TRUE(r);
    const engine::Camera* camera = engine::Camera::main(eng);
    const engine::Vec3 underPlate = camera->screenToWorldPoint({(r->min.x + r->max.x) / 2, (r->min.y + r->max.y) / 2, 0});
    // A dog just below the plate: its pop-up rises 2.05 units, into the plate.
    GameObject& dog = eng.createObject("Dog");
    dog.transform().setPosition({underPlate.x, underPlate.y - 2.05f, 0});
    MiniGame_findDog::instance->SpawScore(dog);
    play("frames 20\n");  // risen, and not yet gone
    GameObject* popUp = nullptr;
    for (const auto& child : canvas->children())
        if (child->name.starts_with("hitObjForStage10") && child->activeSelf()) popUp = child.get();
    ASSERT_NE(popUp, nullptr) << "no score pop-up on the world's canvas";

    auto drawn = [&] {
        renderer->draw(frames.build(eng, false));
        return engine::readPixels(window->renderer());
    };
    // The plate's inside, clear of its round ends and rim, in pixels (y down).
    const int left = int(r->min.x) + 42, right = int(r->max.x) - 42;
    const int top = int(kScreenH - r->max.y) + 8, bottom = int(kScreenH - r->min.y) - 8;
    auto differing = [&](const engine::SurfacePtr& a, const engine::SurfacePtr& b, int x0, int y0, int x1, int y1) {
        long count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                auto at = [&](const engine::SurfacePtr& s) {
                    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
                };
                count += at(a) != at(b);
            }
        return count;
    };
    const engine::SurfacePtr withPopUp = drawn();
    popUp->setActive(false);
    const engine::SurfacePtr without = drawn();
    ASSERT_TRUE(withPopUp && without);
    EXPECT_EQ(differing(withPopUp, without, left, top, right, bottom), 0) << "the score pop-up draws over the HUD's plate";
    // The pop-up is drawn at all: in the open world, left of the stage's banner and above the dialogue, it shows.
    popUp->setActive(true);
    const engine::Vec3 open = camera->screenToWorldPoint({160, kScreenH - 360, 0});
    popUp->transform().setPosition({open.x, open.y, 0});
    EXPECT_GT(differing(drawn(), without, 0, 0, int(kScreenW), int(kScreenH)), 50) << "the score pop-up shows nowhere";
}

}  // namespace

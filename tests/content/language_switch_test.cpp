// The language picked on the title at run time reaches every text a player sees from then on: the title,
// the stage choice and each panel (also one already opened in the language before), and a stage's dialogue,
// tip bubbles and pop-ups. A label showing a text that belongs to other languages only is left behind.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "app/object_dump.h"
#include "content/content_flow_support.h"
#include "engine/base/json_text.h"
#include "engine/core/loader.h"
#include "engine/dialogue/flowchart.h"
#include "engine/text/localization.h"
#include "engine/text/string_table.h"
#include "engine/ui/text.h"
#include "game/ui/UIManager.h"

namespace {

using engine::GameObject;
using engine::Json;

constexpr std::array<const char*, 4> kColumns = {"CN", "EN", "JP", "TC"};

class LanguageSwitchTest : public ContentFlowTest {
protected:
    LanguageSwitchTest() {
        namespace fs = std::filesystem;
        const fs::path root(LOOKOUT_ASSET_DIR);
        for (const auto& file : fs::directory_iterator(root / "Texts")) {
            const auto table = engine::StringTable::loadFile("Texts/" + file.path().filename().string());
            for (const auto& [key, texts] : table->entries())
                for (const auto& [column, text] : texts) know(text, column);
        }
        for (const auto& file : fs::directory_iterator(root / "Dialogue")) {
            const Json chart = engine::readJsonFile(file.path().string());
            auto knowCodes = [&](const Json& byCode) {
                const auto& codes = engine::languageCodes();
                for (size_t i = 0; i < kColumns.size(); ++i)
                    if (byCode.contains(codes.at(i))) know(byCode[codes.at(i)].get<std::string>(), kColumns[i]);
            };
            if (chart.contains("blocks")) {
                for (const Json& block : chart["blocks"])
                    for (const Json& line : block["lines"]) knowCodes(line["text"]);
            } else {
                for (const auto& [speaker, names] : chart.items()) knowCodes(names);
            }
        }
    }
    void know(const std::string& text, const std::string& column) {
        if (!text.empty()) columnsOf[text].insert(column);
    }
    // The four variants a component of the scene holds in its fields ("tipsInfo_CN", "cleanDataInfoEN").
    void knowSceneFields() {
        static const std::regex variant(".*?_?(CN|EN|JP|TC)");
        std::function<void(const GameObject&)> visit = [&](const GameObject& o) {
            const Json dump = app::dumpObject(o);
            for (const Json& c : dump["components"])
                for (const auto& [field, value] : c["fields"].items()) {
                    std::smatch m;
                    if (value.is_string() && std::regex_match(field, m, variant)) know(value.get<std::string>(), m[1]);
                }
            for (const auto& child : o.children()) visit(*child);
        };
        for (const auto& root : eng.activeScene().roots()) visit(*root);
    }

    void pick(const char* column) {
        click(std::string("Canvas/Languages/") + column);
        play("frames 2\n");
        ASSERT_EQ(eng.service<engine::Localization>().locales().selectedColumn(), column);
    }

    // Every shown label whose text is one of the game's texts shows it in the language of the moment.
    void expectShownIn(const std::string& where) {
        knowSceneFields();
        const std::string column = eng.service<engine::Localization>().locales().selectedColumn();
        std::function<void(const GameObject&)> visit = [&](const GameObject& o) {
            const auto* label = o.getComponent<engine::Text>();
            if (label && label->isActiveAndEnabled() && !label->text().empty()) {
                const auto it = columnsOf.find(label->text());
                if (it != columnsOf.end()) {
                    ++checked;
                    EXPECT_TRUE(it->second.contains(column))
                        << where << ", in " << column << ": '" << o.path() << "' shows \"" << label->text()
                        << "\", a text of " << fmt::format("{}", fmt::join(it->second, ", "));
                }
            }
            for (const auto& child : o.children()) visit(*child);
        };
        for (const auto& root : eng.activeScene().roots()) visit(*root);
    }

    // Opens the panel from its button, checks it, and closes it again through the panel manager.
    void checkPanel(const std::string& button, const std::string& panel, const std::string& where) {
        click(button);
        play("frames 2\n");
        ASSERT_TRUE(shown("Canvas/Panels/" + panel)) << where << ": " << button << " opened no " << panel;
        expectShownIn(where + ", " + panel);
        ASSERT_TRUE(UIManager::Instance);
        UIManager::Instance->ClosePanel(panel);
        play("frames 2\n");
    }

    std::map<std::string, std::set<std::string>> columnsOf;  // each text of the game, by the languages it is in
    int checked = 0;                                          // shown labels that held one
};

TEST_F(LanguageSwitchTest, TheTitleAndItsPanelsFollowASwitchEvenWhenOpenedBefore) {
    eng.loadSceneNow(0);
    play("frames 10\n");
    for (const char* column : {"CN", "EN", "JP", "TC", "CN"}) {
        pick(column);
        ASSERT_FALSE(HasFatalFailure());
        expectShownIn("title");
        checkPanel("Canvas/Settings", "Setting", "title");
        checkPanel("Canvas/About", "About", "title");
        checkPanel("Canvas/Clean", "DoubleCheck", "title, clean");
        checkPanel("Canvas/Quit", "DoubleCheck", "title, quit");
        checkPanel("Canvas/StartButton", "ChooseStageMenu", "title");
        click("Canvas/Login/Button");
        play("wait 1\n");
        expectShownIn("title, after the login");
    }
    EXPECT_GT(checked, 100) << "too few labels held a text of the game: is the data there?";
}

// A stage entered after a switch speaks the new language everywhere, and again after the next switch.
TEST_F(LanguageSwitchTest, AStageEnteredAfterASwitchSpeaksTheNewLanguage) {
    struct Visit {
        int stage;
        std::vector<const char*> taps;  // characters and objects with a tip, a target, a tool
    };
    const Visit visits[] = {{0, {"Items/fisherman", "Items/chest", "Items/anchor", "Items/key"}},
                            {12, {"Items/gardener", "Items/sunflower", "Items/wateringCan"}}};
    eng.loadSceneNow(0);
    play("frames 10\n");
    for (const char* column : {"EN", "JP"})
        for (const Visit& v : visits) {
            pick(column);
            ASSERT_FALSE(HasFatalFailure());
            const std::string where = fmt::format("stage {}", v.stage);
            if (v.stage == 0) {
                click("Canvas/StartButton");
                play("wait 0.5\n");
                enterStage(0);

            } else {
                play(fmt::format("load {}\n", v.stage + 1));  // a stage not yet open on a fresh save
            }
            ASSERT_FALSE(HasFatalFailure());
            play("frames 10\n");
            ASSERT_NE(eng.find("Items"), nullptr) << where << " was not entered";
            if (shown("ChatCanvas/Chat/Box")) {
                expectShownIn(where + ", the dialogue");
                readDialogue();
            }
            expectShownIn(where);
            for (const char* item : v.taps) {
                play("wait 3.5\n");  // the last tip has gone
                tapItem(item);
                play("frames 2\n");
                expectShownIn(where + ", after a tap on " + item);
            }
            // A strip icon's tip in the tip box.
            const GameObject& slots = obj("Canvas/HUD/Strip/Frame/Row/Slots");
            ASSERT_FALSE(slots.children().empty());
            click(slots.children().front()->path());
            play("frames 2\n");
            expectShownIn(where + ", an icon's tip");
            ASSERT_TRUE(UIManager::Instance);
            for (const auto& [name, path] : std::vector(UIManager::Instance->dictPathUI)) {
                if (!UIManager::Instance->OpenPanel(name)) continue;  // a panel for a mechanic this stage has not
                play("frames 2\n");
                expectShownIn(where + ", panel " + name);
                UIManager::Instance->ClosePanel(name);
                play("frames 2\n");
            }
            eng.setTimeScale(1);  // the pause panel stops the clock; its own buttons, not closed here, restart it
            play("load 0\nframes 10\n");
        }
    EXPECT_GT(checked, 30) << "too few labels held a text of the game: is the data there?";
}

}  // namespace

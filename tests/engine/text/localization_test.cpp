/*
 * Checks how texts are looked up by key and language column, and how labels follow the chosen
 * locale. The first test reads a StringTable straight from a file; the others work on scenes,
 * switching the locale through the Localization service and reading the Text beside a
 * LocalizedText. A shown label is rewritten during the switch, a hidden one when it is activated.
 * A key that the table lacks is an error while the scene file loads, whereas a missing language is
 * merely logged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/loader.h"
#include "engine/core/object.h"
#include "engine/dialogue/log_capture.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

TEST(StringTableTest, KeysAreDottedPathsToLeavesAndOtherMembersAreSkipped) {
    // The asset root is shared state, so it is put back right after loading, before a failed
    // assertion could leave the test early.
    Assets::setRoot(std::string(LOOKOUT_TEST_FIXTURES) + "/locale");
    auto table = StringTable::loadFile("Texts/menu.json");
    Assets::setRoot(LOOKOUT_ASSET_DIR);
    EXPECT_EQ(table->size(), 3u);
    const struct {
        const char *key, *column, *text;
    } cases[] = {
        {"menu.start", "JP", "スタート"}, {"menu.deep.more", "TC", "更多"}, {"menu.quit", "TC", nullptr},
        {"menu", "CN", nullptr},         {"version", "CN", nullptr},     {"menu.start", "FR", nullptr},
    };
    // A null text stands for a lookup that must fail: menu.quit has no TC column, menu is a group,
    // version is no text entry, and there is no FR column.
    for (const auto& c : cases) {
        const std::string* found = table->find(c.key, c.column);
        if (!c.text) {
            EXPECT_EQ(found, nullptr) << c.key << " " << c.column;
        } else {
            ASSERT_NE(found, nullptr) << c.key;
            EXPECT_EQ(*found, c.text);
        }
    }
}

class LocalizedTextTest : public testing_support::EngineTest {
protected:
    LocalizedTextTest() : EngineTest("locale") {
        // Loading the scene and running one frame here means the tests start with the labels
        // already filled in the first locale.
        eng.loadSceneNow(0);
        frames(1);
    }
    std::string label(const char* path) { return eng.find(path)->getComponent<Text>()->text(); }
    Localization& locale() { return eng.service<Localization>(); }
};

TEST_F(LocalizedTextTest, ShownLabelsFollowEveryChangeAtOnceAndHiddenOnesWhenShown) {
    EXPECT_EQ(label("Canvas/Start"), "开始");
    EXPECT_EQ(label("Canvas/Quit"), "退出");  // the label sits after it on the object
    locale().selectLocale(2);
    EXPECT_EQ(label("Canvas/Start"), "スタート");  // no frame needed
    EXPECT_EQ(label("Canvas/Quit"), "やめる");
    EXPECT_EQ(label("Canvas/More"), "");  // hidden: not rewritten
    eng.find("Canvas/More")->setActive(true);
    EXPECT_EQ(label("Canvas/More"), "もっと");
    // Hiding the label and switching again shows that it catches up at a later activation too, not
    // just its first: it goes from もっと to More.
    eng.find("Canvas/More")->setActive(false);
    locale().selectLocale(1);
    eng.find("Canvas/More")->setActive(true);
    EXPECT_EQ(label("Canvas/More"), "More");
}

TEST_F(LocalizedTextTest, MissingTextsKeepTheSceneTextAndSayWhich) {
    testing::LogCapture log;
    locale().selectLocale(3);  // Quit has no Traditional Chinese text
    EXPECT_EQ(label("Canvas/Quit"), "退出");
    EXPECT_EQ(label("Canvas/Start"), "開始");
    EXPECT_TRUE(log.contains("no TC text for 'menu.quit'"));
    locale().selectLocale(7);  // out of the list: nothing changes
    EXPECT_EQ(locale().selectedIndex(), 3);
    EXPECT_EQ(label("Canvas/Start"), "開始");
}

// A misspelt key would show the scene's placeholder text, and only once the label is shown.
TEST_F(LocalizedTextTest, AKeyTheTextsFileLacksRefusesTheFileNamingTheObjectAndTheKey) {
    // The key is tried before and after the table, as the check must not depend on the order of
    // the fields. An omitted key is reported as the empty key ''.
    const struct {
        const char* what;
        const char* fields;
        const char* missing;  // nullptr: the file loads
    } cases[] = {
        {"a misspelt key", R"("table": "Texts/menu.json", "key": "menu.strat")", "menu.strat"},
        {"the key written before the table", R"("key": "menu.strat", "table": "Texts/menu.json")", "menu.strat"},
        {"a group's key, which holds no text", R"("table": "Texts/menu.json", "key": "menu")", "menu"},
        {"no key", R"("table": "Texts/menu.json")", ""},
        {"a key the file has", R"("key": "menu.start", "table": "Texts/menu.json")", nullptr},
    };
    const auto dir = testing_support::makeTempDir("lookout-captions");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = (dir / "typo.json").string();
        std::ofstream(file) << R"({"objects": [{"name": "Canvas", "children": [{"name": "Typo", "components": [)"
                            << R"({"type": "Text", "text": "as set"}, {"type": "LocalizedText", )" << c.fields
                            << "}]}]}]}";
        Scene scene(eng, 9, "typo");
        try {
            loadSceneFile(file, scene);
            EXPECT_EQ(c.missing, nullptr) << "loaded";
        } catch (const LoadError& e) {
            ASSERT_NE(c.missing, nullptr) << e.what();
            const std::string msg = e.what();
            // The message must lead from the file to the object, the field, the table and the key,
            // so that the typo can be found from it alone.
            for (const std::string& part : {file, std::string("object 'Canvas/Typo'"),
                                            std::string("field 'LocalizedText.key'"), std::string("'Texts/menu.json'"),
                                            "has no key '" + std::string(c.missing) + "'"})
                EXPECT_NE(msg.find(part), std::string::npos) << part << " in " << msg;
        }
    }
    std::filesystem::remove_all(dir);
}

TEST_F(LocalizedTextTest, DestroyedLabelsAreForgotten) {
    // The locale switch below would reach the destroyed label if it were still registered. The
    // other label's change shows that the remaining ones are still served.
    eng.destroy(*eng.find("Canvas/Start"));
    frames(1);
    locale().selectLocale(1);
    EXPECT_EQ(label("Canvas/Quit"), "Quit");
}

}  // namespace
}  // namespace engine

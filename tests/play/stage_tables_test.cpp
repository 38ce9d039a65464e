// The stage and tap tables against the shipped content: the numbers and tags they hold are the ones the
// scene and template files use.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/base/json_text.h"
#include "engine/core/loader.h"
#include "engine/core/registry.h"
#include "game/play/GameManager.h"
#include "game/state/Stages.h"

namespace {

namespace fs = std::filesystem;

const std::string kAssets = LOOKOUT_ASSET_DIR;

// Goes depth first, a parent before its children, and ends a branch where there is no "children"
// key.
void forEachObject(const engine::Json& object, const std::function<void(const engine::Json&)>& visit) {
    visit(object);
    if (object.contains("children"))
        for (const engine::Json& child : object["children"]) forEachObject(child, visit);
}

// Every object of every scene of the build list and of every template.
void forEachContentObject(const std::function<void(const std::string& file, const engine::Json&)>& visit) {
    for (const engine::Json& scene : engine::readJsonFile(kAssets + "/Scenes/build.json")) {
        // The build list may hold entries that are not scene names; only strings are paths,
        // relative to the asset folder and without the ".json".
        if (!scene.is_string()) continue;
        const std::string file = scene.get<std::string>();
        const engine::Json doc = engine::readJsonFile(kAssets + "/" + file + ".json");
        for (const engine::Json& root : doc["objects"])
            forEachObject(root, [&](const engine::Json& o) { visit(file, o); });
    }
    for (const auto& e : fs::recursive_directory_iterator(fs::path(kAssets) / "Prefabs")) {
        if (e.path().extension() != ".json") continue;
        // Relative and with forward slashes, so a failure message names the file in the same way
        // on each platform.
        const std::string file = fs::relative(e.path(), kAssets).generic_string();
        forEachObject(engine::readJsonFile(e.path().string()), [&](const engine::Json& o) { visit(file, o); });
    }
}

// Asks the registry rather than comparing names, so a component derived from the base counts too.
// A type the registry does not know is passed over, and an object without components gives false.
bool hasComponentThatIsA(const engine::Json& object, std::string_view base) {
    if (!object.contains("components")) return false;
    for (const engine::Json& c : object["components"]) {
        const engine::TypeInfo* type = engine::Registry::find(c.value("type", std::string()));
        if (type && type->isA(base)) return true;
    }
    return false;
}

// The scene file of each stage, read once.
const std::map<int, engine::Json>& stageScenes() {
    // Built on the first call and kept until the program ends, so callers may hold the reference
    // and the large scene files are not parsed again for each test.
    static const std::map<int, engine::Json> scenes = [] {
        std::map<int, engine::Json> found;
        for (const engine::Json& scene : engine::readJsonFile(kAssets + "/Scenes/build.json")) {
            int stage = -1;
            // sscanf gives 1 only when the prefix matches and a number follows: "Scenes/Stage07"
            // yields 7, while a title scene yields 0 and is skipped. Two scenes with one number
            // would share a map entry, and the size check against kCount would then fail.
            if (scene.is_string() && std::sscanf(scene.get<std::string>().c_str(), "Scenes/Stage%d", &stage) == 1)
                found[stage] = engine::readJsonFile(kAssets + "/" + scene.get<std::string>() + ".json");
        }
        return found;
    }();
    return scenes;
}

bool sceneHolds(const engine::Json& scene, std::string_view type) {
    // Once found is true the type test is skipped, though the walk itself still runs to the end.
    bool found = false;
    for (const engine::Json& root : scene["objects"])
        forEachObject(root, [&](const engine::Json& o) { found = found || hasComponentThatIsA(o, type); });
    return found;
}

TEST(TapTable, EveryTappableObjectOfTheContentHasAHandlerAndEveryHandlerIsUsed) {
    std::set<std::string_view> used;
    int tappable = 0;
    forEachContentObject([&](const std::string& file, const engine::Json& o) {
        if (!hasComponentThatIsA(o, "BaseClickItem")) return;
        ++tappable;
        const std::string tag = o.value("tag", std::string());
        const GameManager::TapHandler* handler = GameManager::handlerOf(tag);
        EXPECT_NE(handler, nullptr) << file << ": '" << o.value("name", std::string()) << "' has tag '" << tag << "'";
        // Stores the table's own tag, not the local string: the set holds views, and the local one
        // is gone when this visit ends.
        if (handler) used.insert(handler->tag);
    });
    // Without this, a walk that met no tappable object would pass the checks inside it without
    // testing anything.
    EXPECT_GT(tappable, 0);
    for (const GameManager::TapHandler& h : GameManager::kTapHandlers)
        EXPECT_TRUE(used.count(h.tag)) << "no content object has the tag '" << h.tag << "'";
}

TEST(TapTable, EachTagIsListedOnceWithAHandler) {
    std::set<std::string_view> tags;
    for (const GameManager::TapHandler& h : GameManager::kTapHandlers) {
        // insert() reports false in second when the tag is already in the set, which is how a
        // repeated row shows.
        EXPECT_TRUE(tags.insert(h.tag).second) << h.tag;
        EXPECT_NE(h.handle, nullptr) << h.tag;
        // Compares addresses, so the lookup must return this very row and not merely one with an
        // equal tag.
        EXPECT_EQ(GameManager::handlerOf(h.tag), &h);
    }
    EXPECT_EQ(GameManager::handlerOf("Untagged"), nullptr);
}

TEST(StageTable, TheBuildListHasOneSceneForEveryStageNumberedAsItsRecord) {
    const std::map<int, engine::Json>& scenes = stageScenes();
    // Map keys are distinct, so kCount entries that all lie below kCount leave no gap in the
    // numbering from 0.
    ASSERT_EQ(scenes.size(), static_cast<size_t>(stages::kCount));
    for (const auto& [stage, scene] : scenes) {
        SCOPED_TRACE(fmt::format("Stage{:02}", stage));
        EXPECT_LT(stage, stages::kCount);
        // Stays -1 when the scene has no SceneData or that has no index, and so matches no stage
        // number.
        int index = -1;
        for (const engine::Json& root : scene["objects"])
            forEachObject(root, [&](const engine::Json& o) {
                if (o.contains("components"))
                    for (const engine::Json& c : o["components"])
                        if (c.value("type", std::string()) == "SceneData") index = c.value("index", -1);
            });
        EXPECT_EQ(index, stage);
    }
}

TEST(StageTable, EveryStageIsOpenedByOneClearAtMostAndCanBeReachedFromTheFirstRun) {
    std::map<int, int> clearsOpening;
    for (const stages::Unlock& u : stages::kUnlockGraph) {
        SCOPED_TRACE(fmt::format("{} opens {}", u.cleared, u.opens));
        EXPECT_GE(u.cleared, 0);
        EXPECT_LT(u.cleared, stages::kCount);
        EXPECT_GE(u.opens, 0);
        EXPECT_LT(u.opens, stages::kCount);
        // A new map entry starts at 0, so the first row that opens a stage makes 1 and a second
        // row for the same stage makes 2 and fails.
        EXPECT_EQ(++clearsOpening[u.opens], 1);
    }
    std::set<int> reached(stages::kOpenFromStart.begin(), stages::kOpenFromStart.end());
    // Repeats until a pass adds nothing, so the order of the graph's rows does not matter: a row
    // whose cleared stage is reached late takes effect in the next pass. The set only grows and
    // the rows are finite, so the loop ends.
    for (size_t grown = 0; grown != reached.size();) {
        grown = reached.size();
        for (const stages::Unlock& u : stages::kUnlockGraph)
            if (reached.count(u.cleared)) reached.insert(u.opens);
    }
    for (int s = 0; s < stages::kCount; ++s) EXPECT_TRUE(reached.count(s)) << "stage " << s;
}

// Every stage's part pop-up is a shipped template.
TEST(StageTable, EachStagesPartPopUpIsAShippedTemplate) {
    // Made without a scene: the choice of pop-up has to work from the manager's own defaults and
    // the stage number.
    const GameManager manager;
    for (int stage = 0; stage < stages::kCount; ++stage) {
        SCOPED_TRACE(fmt::format("Stage{:02}", stage));
        const std::string& popUp = manager.partShowFor(stage).path();
        EXPECT_TRUE(fs::exists(kAssets + "/" + popUp + ".json")) << popUp;
    }
}

TEST(StageTable, EveryPartPopUpTemplateIsShownBySomeStage) {
    const GameManager manager;
    std::set<std::string> shown;
    for (int stage = 0; stage < stages::kCount; ++stage) shown.insert(manager.partShowFor(stage).path());
    // The reverse of the test above: a template in the table that no stage shows is a failure too.
    for (std::string_view popUp : stages::kPartPopUpTemplates) EXPECT_TRUE(shown.count(std::string(popUp))) << popUp;
}

// The objects a rule works on: a stage holds them exactly when its row has the rule.
TEST(StageTable, EachStageHoldsWhatItsRulesAreAboutAndNoOtherStageDoes) {
    const struct {
        const char* rule;
        // A pointer to member, so one loop can read a different flag of the rules for each row.
        bool stages::Rules::*has;
        const char* component;
    } cases[] = {
        {"repairPicture", &stages::Rules::repairPicture, "ChangeStateImg"},
        {"fixedCamera", &stages::Rules::fixedCamera, "Click_Enemy"},
        {"timedRun", &stages::Rules::timedRun, "MiniGame_findDog"},
        {"garden", &stages::Rules::garden, "ActionObj_SunFlower"},
    };
    const std::map<int, engine::Json>& scenes = stageScenes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        int withRule = 0;
        for (const auto& [stage, scene] : scenes) {
            const bool has = stages::rulesOf(stage).*c.has;
            withRule += has ? 1 : 0;
            // Fails in both directions: for a stage with the rule but no such object, and for one
            // with the object but no rule.
            EXPECT_EQ(sceneHolds(scene, c.component), has) << "stage " << stage << ", " << c.component;
        }
        // If no stage had the rule and no scene the component, each comparison above would agree
        // on false; this catches that.
        EXPECT_GT(withRule, 0) << "no stage has the rule";
    }
}

// The stage whose end chat is the game's last is the one whose launcher has the ending picture to show.
TEST(StageTable, OnlyTheStageThatEndsTheGameHasAnEndingPicture) {
    int endings = 0;
    for (const auto& [stage, scene] : stageScenes()) {
        bool endingPicture = false;
        for (const engine::Json& root : scene["objects"])
            forEachObject(root, [&](const engine::Json& o) {
                if (o.contains("components"))
                    for (const engine::Json& c : o["components"])
                        if (c.value("type", std::string()) == "OpenChat" && c.contains("endImg") &&
                            c["endImg"].is_string())
                            endingPicture = true;
            });
        const bool ends = stages::rulesOf(stage).endsTheGame;
        endings += ends ? 1 : 0;
        EXPECT_EQ(endingPicture, ends) << "stage " << stage;
    }
    // The comparison in the loop would also hold if no stage ended the game, hence the count.
    EXPECT_EQ(endings, 1);
}

// The save file keeps one best run and one garden's growth, and an old save lacks only the garden's record:
// the rows that those belong to are single, and the garden is the last stage.
TEST(StageTable, TheStagesTheSaveFileKeepsMoreOfAreSingleAndTheGardenIsTheLastRecord) {
    int timedRuns = 0, gardens = 0;
    for (int stage = 0; stage < stages::kCount; ++stage) {
        const stages::Rules& rules = stages::rulesOf(stage);
        timedRuns += rules.timedRun ? 1 : 0;
        gardens += rules.garden ? 1 : 0;
        // Only the garden has parts without a flag: its suns, which its growth state counts.
        EXPECT_EQ(rules.extraParts, rules.garden ? stages::kGardenSuns : 0) << "stage " << stage;
    }
    EXPECT_EQ(timedRuns, 1);
    EXPECT_EQ(gardens, 1);
    EXPECT_EQ(stages::kGarden, stages::kCount - 1);
    // The line above compares only numbers; this ties the constant to the row that carries the
    // garden flag.
    EXPECT_TRUE(stages::rulesOf(stages::kGarden).garden);
}

// No stage in play (a title or demo scene, a bad registry number) plays by the plain rules, and its parts
// show the first pop-up.
TEST(StageTable, ANumberOutsideTheTableHasThePlainRules) {
    const GameManager manager;
    // One below the table, the first number past its end, and one far beyond it.
    for (int outside : {-1, stages::kCount, 1000}) {
        SCOPED_TRACE(outside);
        // Compares addresses: the lookup must hand back the shared plain rules themselves, not a
        // row that happens to equal them.
        EXPECT_EQ(&stages::rulesOf(outside), &stages::kPlainRules);
        EXPECT_EQ(manager.partShowFor(outside).path(), stages::kPartPopUpTemplates[0]);
    }
}

}  // namespace

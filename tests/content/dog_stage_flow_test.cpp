// Stage 10 played through the script driver from a fresh save: the banner starts the run, the script taps
// the dogs it finds through its own object dump, the clock ends the run, the result panel shows the score and
// the save file keeps the best run.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>

#include <fmt/format.h>

#include "content/content_flow_support.h"
#include "engine/base/json_text.h"
#include "engine/core/loader.h"
#include "engine/ui/text.h"
#include "game/minigame/MiniGame_findDog.h"
#include "game/state/DataManager.h"
#include "support/play_script.h"

namespace {

class DogStageFlowTest : public ContentFlowTest {
protected:
    MiniGame_findDog& game() const { return *MiniGame_findDog::instance; }

    void enterAndStart() {
        play("load 11\nframes 10\n");
        readDialogue();
        ASSERT_TRUE(game().isPause);
        play("wait 3\n");
        ASSERT_EQ(game().currentTime, 0) << "the run waits for the banner";
        click("Canvas/HUD/Banner");
        wait(1.0);
        ASSERT_FALSE(shown("Canvas/HUD/Banner"));
        ASSERT_FALSE(game().isPause);
    }

    // Taps at most `most` times, each time the first dog the script sees, until the result panel opens.
    // Returns how many different dogs were tapped.
    size_t tapDogsUntilTheEnd(int most) {
        int tapped = 0;
        std::set<std::pair<uint32_t, uint32_t>> dogs;
        for (int frame = 0; !shown("Canvas/Panels/DogStagePass"); frame += 3) {
            if (frame > 75 * 60) {
                ADD_FAILURE() << "the run did not end";
                break;
            }
            for (engine::GameObject* dog : eng.findAllWithTag("dog")) {
                if (tapped >= most) break;
                const std::string path = dog->path();
                if (eng.find(path) != dog) continue;  // another copy of the same template answers to the path
                play("dump object " + path + "\n");
                if (lastOut.find("\"activeInHierarchy\":true") == std::string::npos) continue;
                play("tap-object " + path + "\n");
                ++tapped;
                dogs.insert({dog->handle().index, dog->handle().generation});
                break;
            }
            play("frames 3\n");
        }
        return dogs.size();
    }

    // The dogs and the score, each under its own caption.
    std::pair<std::string, std::string> result() const {
        auto text = [&](const char* path) { return obj(path).getComponent<engine::Text>()->text(); };
        return {text("Canvas/Panels/DogStagePass/DogNum"), text("Canvas/Panels/DogStagePass/Score")};
    }
    engine::Json save() const { return engine::readJsonFile((dir_ / "ThereIsNoSaveFileHere.json").string()); }
};

TEST_F(DogStageFlowTest, ARunIsScoredKeptAsTheBestAndAWorseRunKeepsIt) {
    enterAndStart();
    const size_t tapped = tapDogsUntilTheEnd(1000);
    ASSERT_GT(tapped, 20u);
    const int best = game().score, dogs = game().getDogNum;
    EXPECT_EQ(static_cast<size_t>(dogs), tapped) << "every dog tapped is found once, a gold dog too";
    EXPECT_GT(best, dogs * 10);
    EXPECT_EQ(result(), std::pair(std::to_string(dogs), fmt::format("<color=#13DEFF>{}</color>", best)));
    EXPECT_EQ(save()["dogStageScore"], best);
    EXPECT_EQ(save()["getDogNum"], dogs);
    EXPECT_EQ(save()["dataList"][10]["isFinish"], true);

    click("Canvas/Panels/DogStagePass/Next");
    EXPECT_FALSE(shown("Canvas/Panels/DogStagePass"));
    EXPECT_TRUE(shown("Canvas/Panels/ChooseStageMenu"));
    auto label = [&](const char* path) { return obj(path).getComponent<engine::Text>()->text(); };
    EXPECT_EQ(label("Canvas/Panels/ChooseStageMenu/DogScore"), std::to_string(best)) << "the stage choice shows the best run";
    EXPECT_EQ(label("Canvas/Panels/ChooseStageMenu/DogNum"), std::to_string(dogs));
    readDialogue();

    enterAndStart();
    EXPECT_EQ(tapDogsUntilTheEnd(2), 2u);
    ASSERT_LT(game().score, best);
    EXPECT_EQ(result(), std::pair(std::to_string(game().getDogNum), fmt::format("<color=#13DEFF>{}</color>", game().score)));
    EXPECT_EQ(save()["dogStageScore"], best) << "a worse run keeps the best one";
    EXPECT_EQ(save()["getDogNum"], dogs);
}

// Left during a run for the title, the stage comes back as a new run waiting for its banner, every time.
TEST_F(DogStageFlowTest, ARunLeftEarlyIsNotScoredAndTheNextVisitPlaysANewRun) {
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        enterAndStart();
        wait(3);
        ASSERT_GT(game().currentTime, 0);
        play("load 0\nframes 10\nload 11\nframes 10\n");
        EXPECT_FALSE(shown("Canvas/Panels/DogStagePass")) << "the unplayed run was scored";
        EXPECT_FALSE(DataManager::instance->isFinish);
        EXPECT_EQ(save()["dataList"][10]["isFinish"], false);
        EXPECT_EQ(save()["dogStageScore"], 0);
        EXPECT_TRUE(game().isPause);
        EXPECT_EQ(game().currentTime, 0);
        readDialogue();
        play("load 0\nframes 10\n");
    }
}

// The replay script taps every show point in turn: with one seed the run comes out the same every time.
TEST(DogStageReplay, TheSameSeedGivesTheSameScore) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("lookout-dogs-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const std::string script = testing_support::playScriptPath(10).string();
    auto run = [&](int seed, const std::string& name) {
        const std::filesystem::path out = dir / (name + ".txt");
        std::filesystem::create_directories(dir / name);
        const std::string cmd = fmt::format("'{}' --headless --data-dir '{}' --seed {} --scene 11 --script '{}' >'{}' 2>/dev/null </dev/null",
                                            LOOKOUT_BINARY, (dir / name).string(), seed, script, out.string());
        const int status = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
        std::ifstream in(out);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::smatch m;
        const std::regex best("\"dogStageScore\":([0-9]+),\"getDogNum\":([0-9]+)");
        if (!std::regex_search(text, m, best)) {
            ADD_FAILURE() << "no save dumped by " << name;
            return std::string();
        }
        return m.str(0);
    };
    const std::string first = run(3, "first"), second = run(3, "second"), other = run(4, "other");
    EXPECT_EQ(first, second);
    EXPECT_NE(first, "\"dogStageScore\":0,\"getDogNum\":0");
    EXPECT_NE(first, other) << "another seed plays another run";
    std::filesystem::remove_all(dir);
}

}  // namespace

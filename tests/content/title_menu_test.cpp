// The title menu on the real title scene: languages, the confirm dialog, settings, About and the developer
// panel, each checked on the scene objects and in the save file right after the player's click.
#include <fmt/format.h>

#include "content/content_flow_support.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/application.h"
#include "engine/render/render_settings.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/storage/text_file.h"
#include "game/play/AudioManager.h"
#include "game/state/DataSaveManager.h"
#include "game/state/SaveFileJson.h"
#include "game/ui/CallbackAO.h"
#include "game/ui/OpenChat.h"
#include "game/ui/Setting.h"
#include "engine/core/registry.h"
#include "game/ui/StartMenu.h"

namespace {

// Fixture for the title scene. The tests act through clicks and scripts, then compare three views
// of the same state: the scene objects, the live singletons and the save file parsed afresh from
// disk.
class TitleMenuTest : public ContentFlowTest {
protected:
    void SetUp() override {
        ContentFlowTest::SetUp();
        // The render scale is static, so it outlives the scene and the test. Setting it to 1 both
        // before and after keeps a test that ends at 0.65 or 0.75 from changing the next one.
        engine::RenderSettings::setRenderScale(1.0f);
    }
    void TearDown() override { engine::RenderSettings::setRenderScale(1.0f); }

    // Can be called again within a test: the scene is loaded anew, so its start code runs against
    // whatever has been saved by then. The two frames let that code finish before anything is
    // read.
    void toTitle() {
        eng.loadSceneNow(0);
        play("frames 2\n");
    }
    // What the file on disk says now.
    DataList saved() const { return parseSaveFileText(engine::readTextFile(DataSaveManager::savePath())); }
    // The Text must sit on the named object itself, since its children are not searched; paths
    // therefore end at the label, not at the button around it.
    std::string textOf(const std::string& path) const { return obj(path).getComponent<engine::Text>()->text(); }
    // The entry of Texts/ui.json in a column.
    static std::string ui(const std::string& key, const char* column) {
        engine::AssetRef<engine::StringTable> table("Texts/ui.json");
        const std::string* text = table->find(key, column);
        // A missing key gives a text that names it, so the comparison fails with the key in its
        // message instead of dereferencing null.
        return text ? *text : "(missing " + key + ")";
    }
    StartMenu& menu() const { return *obj("TitleMenu").getComponent<StartMenu>(); }
    // The confirm dialog's callback holder. Its OnCallEvent list holds the actions that Yes will
    // run, so its size shows how many questions are waiting for an answer.
    CallbackAO& pending() const { return *menu().doubleCheck.get(); }
    engine::AudioSource& music() const { return *AudioManager::instance->BGMSource; }
};

// Indexed by language id, so the order matters: id 2 gives JP, which is both the column in the
// text tables and the name of the toggle under Canvas/Languages.
constexpr const char* kColumns[] = {"CN", "EN", "JP", "TC"};

TEST_F(TitleMenuTest, EachLanguageSetsLogoQuestionsCaptionsSaveAndDialogueCode) {
    const struct {
        int id;
        bool chineseLogo;
        // The simplified Chinese row expects an empty code, not "CN": the dialogue runner's codes
        // are not the same as the column names.
        const char* dialogueCode;
    } cases[] = {{1, false, "EN"}, {2, false, "JP"}, {3, true, "TC"}, {0, true, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const char* column = kColumns[c.id];
        // The previous pass ended inside stage 0, so each language starts by going back to the
        // title. With id 0 last, the CN click has to undo a saved TC instead of confirming a
        // language already in use.
        toTitle();
        click(fmt::format("Canvas/Languages/{}", c.id == 0 ? "CN" : column));
        EXPECT_EQ(eng.service<engine::Localization>().selectedIndex(), c.id);
        EXPECT_EQ(saved().languageID, c.id) << "the file is rewritten at once";
        EXPECT_EQ(shown("Canvas/LogoCn"), c.chineseLogo);
        EXPECT_EQ(shown("Canvas/LogoEn"), !c.chineseLogo);
        EXPECT_EQ(menu().quitGameInfo, ui("title.quitQuestion", column));
        EXPECT_EQ(menu().cleanDataInfo, ui("title.cleanQuestion", column));
        EXPECT_EQ(textOf("Canvas/StartButton/Label"), ui("title.start", column)) << "captions follow at once";
        EXPECT_EQ(textOf("Canvas/Quit/Label"), ui("title.quit", column));

        click("Canvas/Settings");  // opened afterwards: in the new language
        EXPECT_EQ(textOf("Canvas/Panels/Setting/Ribbon/Caption"), ui("settings.caption", column));
        click("Canvas/Panels/Setting/Close");

        click("Canvas/StartButton");
        EXPECT_EQ(textOf("Canvas/Panels/ChooseStageMenu/Ribbon/Caption"), ui("chooseStage.caption", column));
        enterStage(0);
        EXPECT_EQ(eng.findObjectOfType<OpenChat>()->localization->runner().languageCode(), c.dialogueCode);
        // The banner names the stage; the tip box waits for a text of the play's own.
        const std::string title = [&] {
            engine::AssetRef<engine::StringTable> stage("Texts/stage00.json");
            return *stage->find("title", column);
        }();
        EXPECT_EQ(textOf("Canvas/HUD/StageTitle/Title"), title);
        EXPECT_FALSE(eng.find("Canvas/HUD/TipInfo")->activeInHierarchy() && textOf("Canvas/HUD/TipInfo/Text") == title);
    }
}

TEST_F(TitleMenuTest, TheSavedLanguageAndRenderScaleApplyWhenTheTitleStarts) {
    toTitle();
    DataSaveManager::instance->stageData.languageID = 2;
    DataSaveManager::instance->stageData.renderScale = 0.65f;
    DataSaveManager::instance->SaveData();
    // Moves the running service away from the saved language. Without this, index 2 after the
    // reload could not be told apart from a service that had simply kept it.
    eng.service<engine::Localization>().selectLocale(0);
    toTitle();
    EXPECT_EQ(eng.service<engine::Localization>().selectedIndex(), 2);
    EXPECT_FLOAT_EQ(engine::RenderSettings::renderScale(), 0.65f);
    EXPECT_TRUE(obj("Canvas/Languages/JP").getComponent<engine::Toggle>()->isOn());
    EXPECT_FALSE(obj("Canvas/Languages/CN").getComponent<engine::Toggle>()->isOn());
    EXPECT_EQ(textOf("Canvas/About/Label"), ui("title.about", "JP"));
    EXPECT_EQ(menu().quitGameInfo, ui("title.quitQuestion", "JP"));
}

TEST_F(TitleMenuTest, RefusingTheQuestionDoesNothingAndTheNextQuitHoldsOnlyItsOwnAction) {
    toTitle();
    click("Canvas/Quit");
    ASSERT_TRUE(shown("Canvas/Panels/DoubleCheck"));
    EXPECT_EQ(textOf("Canvas/Panels/DoubleCheck/Question"), ui("title.quitQuestion", "CN"));
    // One click on Quit queues one action, and the No below must empty the list as well as hide
    // the panel, or the action would still be there when the next question opens.
    EXPECT_EQ(pending().OnCallEvent.size(), 1u);
    click("Canvas/Panels/DoubleCheck/No");
    EXPECT_FALSE(shown("Canvas/Panels/DoubleCheck"));
    EXPECT_TRUE(pending().OnCallEvent.empty());
    EXPECT_FALSE(runner.quitRequested());

    click("Canvas/Clean");
    click("Canvas/Panels/DoubleCheck/No");
    EXPECT_TRUE(pending().OnCallEvent.empty()) << "the refused clean is not kept for later";
    click("Canvas/Quit");
    // Had the refused clean stayed in the list, the count would be 2 here and the Yes below would
    // also wipe the progress.
    EXPECT_EQ(pending().OnCallEvent.size(), 1u);
    click("Canvas/Panels/DoubleCheck/Yes");
    EXPECT_TRUE(runner.quitRequested());
    EXPECT_TRUE(pending().OnCallEvent.empty());
}

TEST_F(TitleMenuTest, APressWhileTheDialogIsOpenAddsNothingToItsQuestion) {
    toTitle();
    click("Canvas/Clean");
    menu().Quit();  // the dim covers the buttons; a binding could still call it
    // Both the list and the question must still be those of the clean. A second action here would
    // make Yes do something the player was not asked about.
    EXPECT_EQ(pending().OnCallEvent.size(), 1u);
    EXPECT_EQ(textOf("Canvas/Panels/DoubleCheck/Question"), ui("title.cleanQuestion", "CN"));
    click("Canvas/Panels/DoubleCheck/Yes");
    EXPECT_FALSE(runner.quitRequested()) << "yes to the clean question does not quit";
}

TEST_F(TitleMenuTest, ConfirmingTheCleanRestartsTheStagesAndKeepsTheSettings) {
    toTitle();
    // A reference to the manager's live data, so the edits below are what SaveData writes. The
    // stage fields must be reset by the clean, while BGM and languageID must survive it.
    DataList& d = DataSaveManager::instance->stageData;
    d.BGM = 0.3f;
    d.languageID = 1;
    d.dataList[0].isFinish = true;
    d.dataList[0].isPlay = true;
    d.dataList[0].currentPart = 4;
    DataSaveManager::instance->SaveData();
    click("Canvas/Clean");
    EXPECT_EQ(saved().dataList[0].currentPart, 4) << "nothing happens before the answer";
    click("Canvas/Panels/DoubleCheck/Yes");
    const DataList after = saved();
    EXPECT_FALSE(after.dataList[0].isFinish);
    EXPECT_FALSE(after.dataList[0].isPlay);
    EXPECT_EQ(after.dataList[0].currentPart, 0);
    // The reset does not lock everything: the first stage stays open, so there is still one to
    // play.
    EXPECT_TRUE(after.dataList[0].isUnlock);
    EXPECT_FLOAT_EQ(after.BGM, 0.3f);
    EXPECT_EQ(after.languageID, 1);
    EXPECT_FALSE(shown("Canvas/Panels/DoubleCheck"));
    EXPECT_FALSE(runner.quitRequested());
}

TEST_F(TitleMenuTest, EverySettingAppliesAtOnceAndIsInTheFileRightAfter) {
    toTitle();
    click("Canvas/Settings");
    const std::string panel = "Canvas/Panels/Setting/";
    AudioManager& audio = *AudioManager::instance;
    const struct {
        const char* slider;
        float value;
        // A pointer to member lets one loop check a different field per row: for Music,
        // saved().*c.setting reads saved().BGM.
        float DataList::*setting;
        // The audio sources that must take the slider's value. Effects drives two of them; Scroll
        // has none, as it is no volume.
        std::vector<engine::AudioSource*> sources;
    } cases[] = {
        {"Music", 0.25f, &DataList::BGM, {audio.BGMSource.get()}},
        {"Effects", 0.4f, &DataList::FX, {audio.FXSource.get(), audio.FXOpenUISource.get()}},
        {"Ambience", 0.9f, &DataList::EAX, {audio.EAXSource.get()}},
        {"Scroll", 1.5f, &DataList::scrollSpeed, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slider);
        // Read anew in each pass, because an earlier row may have changed it: at Ambience the
        // effects volume is already 0.4 and has to stay there.
        const float untouchedEffects = audio.FXSource->volume;
        obj(panel + c.slider).getComponent<engine::Slider>()->setValue(c.value);
        EXPECT_FLOAT_EQ(saved().*c.setting, c.value);
        for (engine::AudioSource* s : c.sources) EXPECT_FLOAT_EQ(s->volume, c.value);
        // Skips the Effects row, which is meant to change this volume. The empty check comes first
        // because Scroll has no element 0 to compare.
        if (c.sources.empty() || c.sources[0] != audio.FXSource.get()) {
            EXPECT_FLOAT_EQ(audio.FXSource->volume, untouchedEffects) << "only its own channels change";
        }
    }
    const struct {
        const char* toggle;
        int index;
        float scale;
    } scales[] = {{"High", 2, 1.0f}, {"Low", 0, 0.65f}, {"Medium", 1, 0.75f}};
    for (const auto& c : scales) {
        SCOPED_TRACE(c.toggle);
        click(panel + "Render/" + c.toggle);
        EXPECT_FLOAT_EQ(engine::RenderSettings::renderScale(), c.scale);
        EXPECT_EQ(saved().renderScaleIndex, c.index);
        EXPECT_FLOAT_EQ(saved().renderScale, c.scale);
        EXPECT_TRUE(obj(panel + "Render/" + c.toggle).getComponent<engine::Toggle>()->isOn());
    }
    // Takes away the file that the Medium click wrote, so an old copy cannot satisfy the check
    // below.
    std::filesystem::remove(DataSaveManager::savePath());
    // The rows above use indexes 0 to 2, so 7 matches no choice. It is called directly because no
    // toggle would send it.
    callMethod(*obj("Canvas/Panels/Setting").getComponent<Setting>(), "SetRenderScale", 7);
    EXPECT_EQ(saved().renderScaleIndex, 1) << "an unknown index changes nothing but still writes the file";

    click(panel + "Close");
    click("Canvas/Settings");  // the next open shows what was saved, without writing or clicking
    EXPECT_FLOAT_EQ(obj(panel + "Music").getComponent<engine::Slider>()->value(), 0.25f);
    EXPECT_FLOAT_EQ(obj(panel + "Scroll").getComponent<engine::Slider>()->value(), 1.5f);
    EXPECT_TRUE(obj(panel + "Render/Medium").getComponent<engine::Toggle>()->isOn());
    EXPECT_FALSE(obj(panel + "Render/High").getComponent<engine::Toggle>()->isOn());
}

TEST_F(TitleMenuTest, AboutPlaysItsMusicCyclesTheFacesAndCopiesTheContact) {
    toTitle();
    // Kept for comparison after Back, which has to restore this clip and leave it playing.
    const std::string titleMusic = music().clip.path();
    click("Canvas/About");
    EXPECT_EQ(music().clip.path(), "Sounds/music_about.wav");
    const std::string face = "Canvas/Panels/About/Face";
    auto& animator = *obj(face).getComponent<engine::Animator>();
    EXPECT_EQ(animator.currentState(), "idle");
    // The first click already moves on to face_1, and the third wraps round to face_0. The fourth
    // shows that the cycle carries on after the wrap.
    for (const char* expected : {"face_1", "face_2", "face_0", "face_1"}) {
        click(face);
        EXPECT_EQ(obj(face).getComponent<engine::Image>()->sprite.path(), fmt::format("Sprites/UI/{}.svg", expected));
        EXPECT_EQ(animator.currentState(), "about_taface");
    }
    click("Canvas/Panels/About/Copy");
    EXPECT_EQ(eng.service<engine::Application>().clipboard(), textOf("Canvas/Panels/About/Mail"));
    click("Canvas/Panels/About/Back");
    EXPECT_FALSE(shown("Canvas/Panels/About"));
    EXPECT_EQ(music().clip.path(), titleMusic);
    EXPECT_TRUE(music().isPlaying());
}

TEST_F(TitleMenuTest, QuittingThroughTheDialogEndsTheScript) {
    toTitle();
    // All commands go into one script, so the runner itself must stop after the Yes click instead
    // of working through the long wait and the load.
    play("click Canvas/Quit\nclick Canvas/Panels/DoubleCheck/Yes\nframes 100000\nload 99\n");  // never reached
    EXPECT_TRUE(runner.quitRequested());
}

TEST_F(TitleMenuTest, TheDeveloperPanelSitsBehindTheHiddenCorner) {
    toTitle();
    EXPECT_FALSE(shown("Canvas/DevPanel"));
    click("Canvas/DevCorner");
    ASSERT_TRUE(shown("Canvas/DevPanel"));
    auto& app = eng.service<engine::Application>();
    // The expected rate depends on the vertical sync count as well as on the button: Fps30 gives
    // -1 with a count of 0 and 60 with a count of 1. The count is therefore set before each click.
    const struct {
        const char* button;
        int vSync;
        int rate;
    } rates[] = {{"Fps50", 0, 50}, {"Fps30", 0, -1}, {"Fps120", 0, 120}, {"Fps30", 1, 60},
                 {"Fps45", 1, -1}, {"Fps60", 0, 60}};
    for (const auto& c : rates) {
        app.vSyncCount = c.vSync;
        click(std::string("Canvas/DevPanel/") + c.button);
        EXPECT_EQ(app.targetFrameRate, c.rate) << c.button << " with vertical sync " << c.vSync;
    }
    click("Canvas/DevPanel/UnlockAll");
    for (const StageData& s : saved().dataList) {
        EXPECT_TRUE(s.isUnlock);
        // The two unlock buttons differ only in this flag as far as is checked here: UnlockAll
        // leaves it false, UnlockNoAds sets it. UnlockAll has to be clicked first, while the flags
        // are still unset.
        EXPECT_FALSE(s.isPlayedAds);
    }
    click("Canvas/DevPanel/UnlockNoAds");
    for (const StageData& s : saved().dataList) EXPECT_TRUE(s.isUnlock && s.isPlayedAds);

    // The first click hides, so all three objects start out visible; the next two passes show them
    // and hide them again. The one Fog button must flip both fog objects together.
    for (bool shownAfter : {false, true, false}) {
        click("Canvas/DevPanel/Water");
        click("Canvas/DevPanel/Fog");
        EXPECT_EQ(shown("Canvas/Water"), shownAfter);
        EXPECT_EQ(shown("Canvas/Fog1"), shownAfter);
        EXPECT_EQ(shown("Canvas/Fog2"), shownAfter);
    }
    click("Canvas/DevPanel/Close");
    EXPECT_FALSE(shown("Canvas/DevPanel"));
}

TEST_F(TitleMenuTest, TheHKeyWritesTheScreenToTheDataFolder) {
    toTitle();
    const auto file = engine::dataFolder() / "sc.png";
    // The file must be absent beforehand, or finding it after the key press would prove nothing.
    EXPECT_FALSE(std::filesystem::exists(file));
    play("key H\nframes 1\n");
    EXPECT_TRUE(std::filesystem::exists(file));
    // More than 1000 bytes rules out an empty file or one cut off after its header.
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

}  // namespace

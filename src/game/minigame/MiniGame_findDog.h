#pragma once
// Stage 10's timed game. It waits paused until the stage-title banner closes, then runs its clock: dogs pop
// up at the show points, taps on them score with combos, enough scored taps start party time (other look,
// music, scores and speed), and when the clock runs out the result goes to the stage-clear test. Every clock
// here counts scaled game time, so the stage-10 pause panel freezes the whole run by the time scale.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/base/asset_ref.h"
#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "engine/core/object.h"
#include "engine/render/color_grade.h"
#include "engine/render/post_process_volume.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/play/DogStage.h"

class MiniGame_findDog : public DogRun {
public:
    static constexpr int kGoldDogIndex = 22;
    static constexpr int kMetalDogIndex = 23;
    static constexpr int kPityThreshold = 20;
    static constexpr int kReplacementRange = 21;  // templates 0 to 20 stand in for a capped special dog

    static inline engine::Ref<MiniGame_findDog> instance;

    bool isPause = false;
    float stageTime = 0;
    float currentTime = 0;
    std::vector<engine::AssetRef<engine::Template>> naughtyDog;
    std::vector<engine::Ref<engine::GameObject>> showpoint;
    float defaultInterval = 0;
    float specialInterval = 0;
    float specialTimeDuration = 0;
    int inSpecialTimeNum = 0;
    float currentSpecialTime = 0;
    int defaultDogScore = 0;
    int specialDogScore = 0;
    int currentDogScore = 0;
    bool goldDog = false;
    bool metalDog = false;
    int goldBoneAdd = 0;
    int currentGoldDog = 0;
    int metalDogAdd = 0;
    int currentMetalDog = 0;
    int maxGoldDog = 0;
    int maxMetalDog = 0;
    float defaultShowTime = 0;
    float specialShowTime = 0;
    int defaultShowNum = 0;
    int specialShowNum = 0;
    int maxDogNum = 0;
    int currentDogNum = 0;
    engine::Ref<engine::Image> inSpecialLine;
    engine::Ref<engine::GameObject> inSpecialLineObj;
    engine::Ref<engine::Animator> inSpecialAnimator;
    engine::Ref<engine::GameObject> thisPartyTimeLineObj;
    engine::Ref<engine::Image> thisPartyTimeLine;
    bool isSpecialTime = false;
    engine::Ref<engine::Text> hitHub;
    engine::Ref<engine::Text> comboStyle;
    engine::Ref<engine::Text> timeHub;
    engine::Ref<engine::Text> scoreHub;
    engine::Ref<engine::Text> dogNumHub;
    int getDogNum = 0;
    int targetDogNum = 0;
    bool targetIsDone = false;
    engine::Ref<engine::GameObject> CanvasScene;
    float checkComboTime = 2.0f;
    int combo = 1;
    int score = 0;
    int tempInSpecialCombo = 0;
    engine::Ref<engine::PostProcessVolume> globalVolume;
    engine::AssetRef<engine::ColorGrade> defaultProfile;
    engine::AssetRef<engine::ColorGrade> specialProfile;
    engine::Ref<engine::GameObject> defaultObject;
    engine::Ref<engine::GameObject> specialObject;
    engine::Ref<engine::GameObject> partyTimeIcon;

    // The party-meter test: a full meter starts party time.
    void CheckComboSpecialTime();
    // The difficulty band: spawn wait and dogs on screen by the found count and party time.
    void GetNumChangeDogSet();
    // Scores one tap on a dog whose kind the dog has just set.
    void FindTheDog();
    // The rising pop-up with the points of the last tap.
    void SpawScore(engine::GameObject& dogPosit);

    int runScore() const override { return score; }
    int runDogsFound() const override { return getDogNum; }

protected:
    void onWake() override;
    void onStart() override { isPause = true; }
    void onStep() override;

private:
    engine::Routine SpawnDog();
    int CheckUniqueRandomIndex(int length, const std::vector<int>& checkList);
    // The template after the first pick, by the caps and pity counters of the gold and metal dogs.
    int pickDogTemplate(int firstPick);
    void endRun();
    void endPartyTime();
    void showScoreLabels(const char* colour);
    void setLabel(const engine::Ref<engine::Text>& label, const char* format, int value);
    void showDogCount();
    void setLook(bool party);

    float currentInterval = 0;
    std::vector<int> tempRandomForDog;
    std::vector<int> tempRandomForPoint;
    bool coroutineIsOn = false;
    float comboLastTime = -1;
    bool openOnce = false;
    engine::RoutineHandle spawnRoutine;
    std::string labelBuffer;  // reused, so a scored tap builds no new string
    engine::AssetRef<engine::Template> scorePopUp{"Prefabs/Item_stage_10_2s/hitObjForStage10"};
};

#pragma once
// The identifiers of the ten story achievements. No achievement service is wired up yet, so unlocking one
// does nothing.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/base/handle.h"

class AchievementManager : public engine::Component {
public:
    static inline engine::Ref<AchievementManager> instance;

    std::vector<std::string> stageAcheveID{
        "achieve_story_00", "achieve_story_01", "achieve_story_02", "achieve_story_03", "achieve_story_04",
        "achieve_story_05", "achieve_story_06", "achieve_story_07", "achieve_story_08", "achieve_story_09",
    };

    void UnlockAchievement(const std::string& achieveID);
    void UnlockStageAchievement(int stageNum);
    void testCleanAchievement();

protected:
    void onWake() override { instance = engine::Ref<AchievementManager>(this); }
};

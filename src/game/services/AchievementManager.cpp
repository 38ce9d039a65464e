/*
 * Registers the ID list and the three achievement calls by name; the calls have empty bodies, so
 * they ignore their arguments and leave the list as it is.
 */
#include "game/services/AchievementManager.h"

#include "engine/core/registry.h"

void AchievementManager::UnlockAchievement(const std::string&) {}
void AchievementManager::UnlockStageAchievement(int) {}
void AchievementManager::testCleanAchievement() {}

ENGINE_REGISTER(AchievementManager) {
    type.field("stageAcheveID", &AchievementManager::stageAcheveID)
        .method("UnlockAchievement", &AchievementManager::UnlockAchievement)
        .method("UnlockStageAchievement", &AchievementManager::UnlockStageAchievement)
        .method("testCleanAchievement", &AchievementManager::testCleanAchievement);
}

/*
 * Picks the done hint for the saved language at the start, then polls the target each frame until
 * it can hand the hint over and switch its own object off.
 */
#include "game/puzzles/NpcTalkCheckIsdone.h"

#include "engine/core/registry.h"
#include "engine/base/log.h"
#include "game/state/TextVariant.h"

void NpcTalkCheckIsdone::onStart() {
    // Comes before the first check, which may already hand doneTips over when the target was done
    // on entry.
    if (HaveTips) copyTextVariant(savedLanguageID(), doneTips, doneTips_CN, doneTips_EN, doneTips_JP, doneTips_TC);
    checkDone();
}

void NpcTalkCheckIsdone::checkDone() {
    if (!checkTarget) {
        engine::warnOnce("NpcTalkCheckIsdone on '" + gameObject().path() + "': no checkTarget; it watches nothing");
        return;
    }
    if (!checkTarget->isDone) return;
    if (HaveTips) HaveTips->tipsInfo = doneTips;
    gameObject().setActive(false);
}

ENGINE_REGISTER(NpcTalkCheckIsdone) {
    type.field("checkTarget", &NpcTalkCheckIsdone::checkTarget)
        .field("HaveTips", &NpcTalkCheckIsdone::HaveTips)
        .field("doneTips_CN", &NpcTalkCheckIsdone::doneTips_CN)
        .field("doneTips_EN", &NpcTalkCheckIsdone::doneTips_EN)
        .field("doneTips_JP", &NpcTalkCheckIsdone::doneTips_JP)
        .field("doneTips_TC", &NpcTalkCheckIsdone::doneTips_TC);
}

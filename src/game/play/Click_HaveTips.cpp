/*
 * Chooses a character's hint text at start and runs the counter that shows how far its collect-all
 * puzzle has come. ShowNeedNum places the counter and leaves the text to GetCrrentNum, which can
 * also refresh it alone.
 */
#include "game/play/Click_HaveTips.h"

#include <string>

#include "engine/core/registry.h"
#include "engine/base/log.h"
#include "engine/ui/text.h"
#include "game/state/TextVariant.h"

void Click_HaveTips::onStart() {
    copyTextVariant(savedLanguageID(), tipsInfo, tipsInfo_CN, tipsInfo_EN, tipsInfo_JP, tipsInfo_TC);
}

// A missing or finished puzzle returns quietly and leaves a counter that is already up as it is. A
// missing needNum is logged.
void Click_HaveTips::ShowNeedNum(const engine::Transform& at) {
    if (!targetObj || targetObj->collected()) return;
    if (!needNum) return engine::log().error("Click_HaveTips '{}': haveNeedNum without needNum", gameObject().path());
    const engine::Vec3 p = at.position();
    needNum->setActive(true);
    needNum->transform().setPosition({p.x, p.y - 1.0f, p.z});
    GetCrrentNum(targetObj.get());
}

// With 3 of 8 pieces gone the label reads "3/8".
void Click_HaveTips::GetCrrentNum(const CollectAllPuzzle* puzzle) {
    if (!puzzle || !needNum) return;
    // A refresh does not show the counter, so its label has to be found while inactive too.
    auto* label = needNum->getComponentInChildren<engine::Text>(true);  // hidden or not
    if (!label) return engine::log().error("Click_HaveTips '{}': needNum has no text label", gameObject().path());
    label->setText(std::to_string(puzzle->piecesGone()) + "/" + std::to_string(puzzle->pieceCount()));
}

ENGINE_REGISTER(Click_HaveTips) {
    type.base<BaseClickItem>()
        .field("tipsInfo", &Click_HaveTips::tipsInfo)
        .field("tipsInfo_CN", &Click_HaveTips::tipsInfo_CN)
        .field("tipsInfo_EN", &Click_HaveTips::tipsInfo_EN)
        .field("tipsInfo_JP", &Click_HaveTips::tipsInfo_JP)
        .field("tipsInfo_TC", &Click_HaveTips::tipsInfo_TC)
        .field("needNum", &Click_HaveTips::needNum)
        .field("haveNeedNum", &Click_HaveTips::haveNeedNum)
        .field("targetObj", &Click_HaveTips::targetObj);
}

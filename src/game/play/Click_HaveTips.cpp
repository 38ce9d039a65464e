#include "game/play/Click_HaveTips.h"

#include "engine/core/codecs.h"
#include "game/state/TextVariant.h"

void Click_HaveTips::onStart() {
    copyTextVariant(savedLanguageID(), tipsInfo, tipsInfo_CN, tipsInfo_EN, tipsInfo_JP, tipsInfo_TC);
}

ENGINE_REGISTER(Click_HaveTips) {
    type.base<BaseClickItem>()
        .field("tipsInfo", &Click_HaveTips::tipsInfo)
        .field("tipsInfo_CN", &Click_HaveTips::tipsInfo_CN)
        .field("tipsInfo_EN", &Click_HaveTips::tipsInfo_EN)
        .field("tipsInfo_JP", &Click_HaveTips::tipsInfo_JP)
        .field("tipsInfo_TC", &Click_HaveTips::tipsInfo_TC)
        .field("needNum", &Click_HaveTips::needNum)
        .field("haveNeedNum", &Click_HaveTips::haveNeedNum);
}

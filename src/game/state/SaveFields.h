#pragma once
// The one field list of each save record. Reading and writing both walk it, through an archive with
//     template <class T> void sync(const char* key, T& field);
// (const fields when writing), so a key is named once and the order of the calls is the key order of the file.
#include <array>
#include <concepts>
#include <cstddef>
#include <type_traits>

#include "game/state/DataList.h"
#include "game/state/StageData.h"

// An array that the reader fits to this length, with a log line, whatever length the file gives.
struct FittedLength {
    std::size_t length;
};

// A setting the reader brings into its range, with a log line; the ranges are those of the settings panel.
template <class T>
struct Clamped {
    T lowest;
    T highest;
};

// The settings panel's render scales, smallest first; renderScaleIndex picks one.
inline constexpr std::array<float, 3> kRenderScales{0.65f, 0.75f, 1.0f};

inline constexpr Clamped<float> kVolumeRange{0.0f, 1.0f};
inline constexpr Clamped<float> kScrollSpeedRange{0.2f, 2.0f};

template <class Archive, class Record>
    requires std::same_as<std::remove_const_t<Record>, StageData>
void syncFields(Archive& archive, Record& r) {
    archive.sync("isFinish", r.isFinish);
    archive.sync("isUnlock", r.isUnlock);
    archive.sync("isPlayedAds", r.isPlayedAds);
    archive.sync("isPlay", r.isPlay);
    archive.sync("bagSlotFull", r.bagSlotFull);
    archive.sync("bagSlotItem", r.bagSlotItem);  // by resource path, null for an empty slot
    archive.sync("isUsingItem", r.isUsingItem);
    archive.sync("actionItemName", r.actionItemName);
    archive.sync("onlyHavePart", r.onlyHavePart);
    archive.sync("havePart", r.havePart);
    archive.sync("haveTarget", r.haveTarget);
    archive.sync("haveAction", r.haveAction);
    archive.sync("haveUsingObject", r.haveUsingObject);
    archive.sync("currentPart", r.currentPart);
}

template <class Archive, class Record>
    requires std::same_as<std::remove_const_t<Record>, DataList>
void syncFields(Archive& archive, Record& root) {
    archive.sync("BGM", root.BGM, kVolumeRange);
    archive.sync("FX", root.FX, kVolumeRange);
    archive.sync("EAX", root.EAX, kVolumeRange);
    archive.sync("scrollSpeed", root.scrollSpeed, kScrollSpeedRange);
    archive.sync("fullScreen", root.fullScreen);
    archive.sync("languageID", root.languageID);
    archive.sync("renderScale", root.renderScale, Clamped<float>{kRenderScales.front(), kRenderScales.back()});
    archive.sync("renderScaleIndex", root.renderScaleIndex, Clamped<int>{0, int(kRenderScales.size()) - 1});
    archive.sync("dogStageScore", root.dogStageScore);
    archive.sync("getDogNum", root.getDogNum);
    // The garden indexes this by plant number, so it keeps its initial length.
    static const std::size_t plants = DataList{}.plantGrowState.size();
    archive.sync("plantGrowState", root.plantGrowState, FittedLength{plants});
    archive.sync("dataList", root.dataList);
}

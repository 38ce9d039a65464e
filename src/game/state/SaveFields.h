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

// A stage record's fields, each as its key and its member, in the key order of the file. The members of
// StageState are also the live stage state's, registered under the same names; isPlayedAds is the record's.
template <class F>
constexpr void forEachStageField(F&& f) {
    f("isFinish", &StageState::isFinish);
    f("isUnlock", &StageState::isUnlock);
    f("isPlayedAds", &StageData::isPlayedAds);
    f("isPlay", &StageState::isPlay);
    f("bagSlotFull", &StageState::bagSlotFull);
    f("bagSlotItem", &StageState::bagSlotItem);  // by resource path, null for an empty slot
    f("isUsingItem", &StageState::isUsingItem);
    f("actionItemName", &StageState::actionItemName);
    f("onlyHavePart", &StageState::onlyHavePart);
    f("havePart", &StageState::havePart);
    f("haveTarget", &StageState::haveTarget);
    f("haveAction", &StageState::haveAction);
    f("haveUsingObject", &StageState::haveUsingObject);
    f("currentPart", &StageState::currentPart);
}

template <class Archive, class Record>
    requires std::same_as<std::remove_const_t<Record>, StageData>
void syncFields(Archive& archive, Record& r) {
    forEachStageField([&](const char* key, auto member) { archive.sync(key, r.*member); });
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

#include "game/state/SaveFileJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "engine/base/json_text.h"
#include "engine/base/log.h"

using Json = nlohmann::ordered_json;
using TemplateRef = engine::AssetRef<engine::Template>;

namespace {

// A float widened to double prints as 0.800000011920929; go through its shortest decimal instead.
Json floatJson(float value) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double widened = 0;
    std::from_chars(text, end, widened);
    return widened;
}

template <class T>
Json arrayJson(const SharedArray<T>& values) {
    Json array = Json::array();
    for (const T& v : values) array.push_back(v);
    return array;
}

Json arrayJson(const SharedArray<TemplateRef>& refs) {
    Json array = Json::array();
    for (const TemplateRef& ref : refs) array.push_back(ref ? Json(ref.path()) : Json(nullptr));
    return array;
}

// Each returns false, leaving `out` alone, when the value has the wrong type or does not fit.
bool readValue(const Json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}

bool readValue(const Json& j, int& out) {
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(v);
        return true;
    }
    if (!j.is_number_integer()) return false;
    auto v = j.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

bool readValue(const Json& j, float& out) {
    if (!j.is_number()) return false;
    double v = j.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(v);
    return true;
}

// null is how an empty slot may be written.
bool readValue(const Json& j, std::string& out) {
    if (j.is_null()) out.clear();
    else if (j.is_string()) out = j.get<std::string>();
    else return false;
    return true;
}

bool readValue(const Json& j, TemplateRef& out) {
    if (j.is_null()) out = TemplateRef();
    else if (j.is_string()) out = TemplateRef(j.get<std::string>());
    else return false;
    return true;
}

template <class T>
const char* expected() {
    if constexpr (std::is_same_v<T, bool>) return "a boolean";
    else if constexpr (std::is_same_v<T, int>) return "an int";
    else if constexpr (std::is_same_v<T, float>) return "a float";
    else if constexpr (std::is_same_v<T, std::string>) return "a string or null";
    else return "a resource path or null";
}

void logWrongType(const std::string& where, const char* wanted, const Json& found) {
    engine::log().warn("save file: {} should be {} but is {}; using its initial value", where, wanted,
                       found.type_name());
}

template <class T>
void readField(const Json& object, const char* key, T& out, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (!readValue(*it, out)) logWrongType(where + "." + key, expected<T>(), *it);
}

template <class T>
void readField(const Json& object, const char* key, SharedArray<T>& out, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (!it->is_array()) return logWrongType(where + "." + key, "an array", *it);
    SharedArray<T> values;
    for (std::size_t i = 0; i < it->size(); ++i) {
        T value{};
        const Json& item = (*it)[i];
        if (!readValue(item, value))
            logWrongType(where + "." + key + "[" + std::to_string(i) + "]", expected<T>(), item);
        values.push_back(value);
    }
    out = values;
}

}  // namespace

Json toJson(const StageData& r) {
    Json j;
    j["isFinish"] = r.isFinish;
    j["isUnlock"] = r.isUnlock;
    j["isPlayedAds"] = r.isPlayedAds;
    j["isPlay"] = r.isPlay;
    j["bagSlotFull"] = arrayJson(r.bagSlotFull);
    j["bagSlotItem"] = arrayJson(r.bagSlotItem);
    j["isUsingItem"] = arrayJson(r.isUsingItem);
    j["actionItemName"] = arrayJson(r.actionItemName);
    j["onlyHavePart"] = arrayJson(r.onlyHavePart);
    j["havePart"] = arrayJson(r.havePart);
    j["haveTarget"] = arrayJson(r.haveTarget);
    j["haveAction"] = arrayJson(r.haveAction);
    j["haveUsingObject"] = arrayJson(r.haveUsingObject);
    j["currentPart"] = r.currentPart;
    return j;
}

Json toJson(const DataList& root) {
    Json j;
    j["BGM"] = floatJson(root.BGM);
    j["FX"] = floatJson(root.FX);
    j["EAX"] = floatJson(root.EAX);
    j["scrollSpeed"] = floatJson(root.scrollSpeed);
    j["fullScreen"] = root.fullScreen;
    j["languageID"] = root.languageID;
    j["renderScale"] = floatJson(root.renderScale);
    j["renderScaleIndex"] = root.renderScaleIndex;
    j["dogStageScore"] = root.dogStageScore;
    j["getDogNum"] = root.getDogNum;
    j["plantGrowState"] = arrayJson(root.plantGrowState);
    Json stages = Json::array();
    for (const StageData& record : root.dataList) stages.push_back(toJson(record));
    j["dataList"] = std::move(stages);
    return j;
}

std::string saveFileText(const DataList& root) {
    // A tool name taken from scene data may hold bad UTF-8; replace it rather than fail the save.
    return toJson(root).dump(4, ' ', false, Json::error_handler_t::replace);
}

StageData stageDataFromJson(const Json& j, const std::string& where) {
    StageData r;
    readField(j, "isFinish", r.isFinish, where);
    readField(j, "isUnlock", r.isUnlock, where);
    readField(j, "isPlayedAds", r.isPlayedAds, where);
    readField(j, "isPlay", r.isPlay, where);
    readField(j, "bagSlotFull", r.bagSlotFull, where);
    readField(j, "bagSlotItem", r.bagSlotItem, where);
    readField(j, "isUsingItem", r.isUsingItem, where);
    readField(j, "actionItemName", r.actionItemName, where);
    readField(j, "onlyHavePart", r.onlyHavePart, where);
    readField(j, "havePart", r.havePart, where);
    readField(j, "haveTarget", r.haveTarget, where);
    readField(j, "haveAction", r.haveAction, where);
    readField(j, "haveUsingObject", r.haveUsingObject, where);
    readField(j, "currentPart", r.currentPart, where);
    return r;
}

DataList dataListFromJson(const Json& j) {
    if (!j.is_object()) throw SaveFormatError(std::string("the file holds ") + j.type_name() + ", not an object");
    DataList root;
    const std::string where = "root";
    readField(j, "BGM", root.BGM, where);
    readField(j, "FX", root.FX, where);
    readField(j, "EAX", root.EAX, where);
    readField(j, "scrollSpeed", root.scrollSpeed, where);
    readField(j, "fullScreen", root.fullScreen, where);
    readField(j, "languageID", root.languageID, where);
    readField(j, "renderScale", root.renderScale, where);
    readField(j, "renderScaleIndex", root.renderScaleIndex, where);
    readField(j, "dogStageScore", root.dogStageScore, where);
    readField(j, "getDogNum", root.getDogNum, where);
    readField(j, "plantGrowState", root.plantGrowState, where);
    // The garden indexes this by plant number, so it keeps its initial length.
    const std::size_t plants = DataList{}.plantGrowState.size();
    if (root.plantGrowState.size() != plants) {
        engine::log().warn("save file: plantGrowState has {} entries, expected {}; fitted",
                           root.plantGrowState.size(), plants);
        root.plantGrowState.resize(plants);
    }
    auto stages = j.find("dataList");
    if (stages == j.end()) return root;
    if (!stages->is_array()) {
        logWrongType("root.dataList", "an array", *stages);
        return root;
    }
    for (std::size_t i = 0; i < stages->size(); ++i) {
        const Json& item = (*stages)[i];
        std::string name = "dataList[" + std::to_string(i) + "]";
        if (!item.is_object()) throw SaveFormatError(name + " is " + item.type_name() + ", not a stage record");
        root.dataList.push_back(stageDataFromJson(item, name));
    }
    return root;
}

DataList parseSaveFileText(std::string_view text) {
    Json j;
    try {
        j = engine::parseJsonText(text);
    } catch (const engine::JsonTextError& e) {
        throw SaveFormatError(e.what());
    }
    return dataListFromJson(j);
}

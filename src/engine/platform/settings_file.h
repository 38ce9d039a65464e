#pragma once
// The desktop stand-ins read their behaviour from small JSON files. A missing or bad file logs why and gives
// the defaults, so a broken settings file never stops the game.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/base/log.h"

namespace engine {

// `apply(json, settings)` fills the settings from the file's object and throws on a bad value.
template <class Settings, class Apply>
Settings readSettingsFile(const std::filesystem::path& file, std::string_view what, Apply apply) {
    Settings s;
    try {
        std::ifstream in(file);
        if (!in) throw std::runtime_error("cannot open the file");
        apply(nlohmann::json::parse(in), s);
    } catch (const std::exception& e) {
        log().warn("{} {}: {}; using the defaults", what, file.string(), e.what());
        return Settings{};
    }
    return s;
}

// The "answer" key by name, through `fromName`; absent keeps `current`.
template <class Answer, class FromName>
Answer answerSetting(const nlohmann::json& j, Answer current, FromName fromName) {
    if (!j.contains("answer")) return current;
    const std::optional<Answer> answer = fromName(j.at("answer").get<std::string>());
    if (!answer) throw std::runtime_error("unknown answer " + j.at("answer").dump());
    return *answer;
}

}  // namespace engine

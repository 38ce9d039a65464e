#include "game/services/ServiceIdentifiers.h"

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/base/log.h"
#include "engine/storage/text_file.h"

ServiceIdentifiers ServiceIdentifiers::load(bool report, const std::string& resourcePath) {
    ServiceIdentifiers ids;
    try {
        const nlohmann::json j = nlohmann::json::parse(engine::readTextFile(engine::Assets::fullPath(resourcePath)));
        ids.clientId = j.at("clientId").get<std::string>();
        ids.clientToken = j.at("clientToken").get<std::string>();
        ids.adMediaId = j.at("adMediaId").get<std::string>();
        ids.adDefaultRewardPosId = j.at("adDefaultRewardPosId").get<std::string>();
    } catch (const std::exception&) {
        // The parser's message may quote the file's text, so it is not logged.
        if (report)
            engine::log().error("service identifiers {}: missing or not readable; ads and login will not work",
                                resourcePath);
        return {};
    }
    return ids;
}

/*
 * Fills the identifiers from a settings file under the assets folder, one required key at a time.
 */
#include "game/services/ServiceIdentifiers.h"

#include "engine/core/assets.h"
#include "engine/platform/settings_file.h"

ServiceIdentifiers ServiceIdentifiers::load(const std::string& resourcePath) {
    return engine::readSettingsFile<ServiceIdentifiers>(
        engine::Assets::fullPath(resourcePath), "service identifiers",
        [](const engine::SettingsReader& r, ServiceIdentifiers& ids) {
            // The quoted keys must match the file's own; the second argument is the member that
            // receives the value.
            r.readRequired("clientId", ids.clientId);
            r.readRequired("clientToken", ids.clientToken);
            r.readRequired("adMediaId", ids.adMediaId);
            r.readRequired("adDefaultRewardPosId", ids.adDefaultRewardPosId);
        });
}

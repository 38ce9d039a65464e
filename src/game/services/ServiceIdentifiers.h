#pragma once
// The build's identifiers with the outside services, read from "config/services.json" under the assets.
// The client token is a secret: it goes to the login service only, never to the log or the save file.
#include <string>

struct ServiceIdentifiers {
    std::string clientId;              // 18 lower-case letters and digits
    std::string clientToken;           // 40 letters and digits
    std::string adMediaId;             // 10 digits
    std::string adDefaultRewardPosId;  // 16 digits

    // Key by key: a missing or bad identifier is empty and logged by name, never with a value.
    static ServiceIdentifiers load(const std::string& resourcePath = "config/services.json");
};

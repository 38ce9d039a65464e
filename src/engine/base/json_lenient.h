#pragma once
// Reading a file whose values matter one by one (the save file, settings): a value the parser cannot hold
// (a number beyond a double, a string that is not valid UTF-8 text) would make the whole text unreadable,
// so it is read as null instead and reported with its place, and a repeated key is reported (the last one
// stands). Anything else malformed still fails as parseJsonText does.
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json_text.h"

namespace engine {

struct JsonTextNote {
    std::string path;  // "BGM", "dataList[3].actionItemName[0]"; empty for the root value
    std::string what;  // "is a number too large to read"
};

Json parseJsonTextKeepingValues(std::string_view text, std::vector<JsonTextNote>& notes);

}  // namespace engine

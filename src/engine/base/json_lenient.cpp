#include "engine/base/json_lenient.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <utility>

namespace engine {

namespace {

// Where the scan is: one frame per open object or array.
struct Frame {
    bool object = false;
    // Set by '{' and by each comma in an object, cleared by the next string, which is therefore
    // the key and not a value.
    bool expectKey = false;
    std::size_t index = 0;
    std::string key;
    std::set<std::string, std::less<>> keys;
};

// Each frame adds one step, outermost first: in {"a":[0,1e999]} the bad number is at a[1].
std::string pathOf(const std::vector<Frame>& frames) {
    std::string path;
    for (const Frame& f : frames) {
        if (f.object) path += (path.empty() ? "" : ".") + f.key;
        else path += "[" + std::to_string(f.index) + "]";
    }
    return path;
}

// Past the closing quote, or npos when the string never ends (left to the parser to report).
std::size_t stringEnd(std::string_view text, std::size_t open) {
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        if (text[i] == '\\') ++i;
        else if (text[i] == '"') return i + 1;
    }
    return std::string_view::npos;
}

bool isNumberChar(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// False when the parser cannot hold the token's value; a malformed number is kept for the parser's own
// message.
bool readable(std::string_view token) {
    try {
        const Json value = Json::parse(token);
        return !value.is_discarded();
    } catch (const Json::out_of_range&) {
        return false;
    } catch (const Json::parse_error&) {
        // Only a string counts as unreadable here. The number 1.2.3 returns true and is copied, so
        // the final parse rejects it, while 1e999 is out of range and returned false above.
        return token.front() != '"';
    }
}

}  // namespace

Json parseJsonTextKeepingValues(std::string_view text, std::vector<JsonTextNote>& notes) {
    std::string kept;
    kept.reserve(text.size());
    std::vector<Frame> frames;
    // After each value put in place of an unreadable one: where it ends in `kept` and in `text`, so that a
    // parse error's place can be given in the text as written.
    std::vector<std::pair<std::size_t, std::size_t>> shifts;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            const std::size_t end = stringEnd(text, i);
            // The unclosed rest is appended after the loop, so the parser still meets it.
            if (end == std::string_view::npos) break;
            const std::string_view token = text.substr(i, end - i);
            i = end;
            const bool ok = readable(token);
            if (!frames.empty() && frames.back().expectKey) {
                Frame& f = frames.back();
                f.expectKey = false;
                if (!ok) {
                    f.key = "?";
                    notes.push_back({pathOf(frames), "is a key that is not valid UTF-8 text; ignored"});
                    // A key must stay a string for the object to parse, so null cannot stand here
                    // as it does for values.
                    kept += "\"\\ufffd\"";
                    shifts.emplace_back(kept.size(), i);
                    continue;
                }
                f.key = Json::parse(token).get<std::string>();
                if (!f.keys.insert(f.key).second) notes.push_back({pathOf(frames), "appears twice; the last one stands"});
                kept += token;
            } else if (ok) {
                kept += token;
            } else {
                notes.push_back({pathOf(frames), "is a string that is not valid UTF-8 text; read as null"});
                kept += "null";
                shifts.emplace_back(kept.size(), i);
            }
            continue;
        }
        if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
            std::size_t end = i;
            while (end < text.size() && isNumberChar(text[end])) ++end;
            const std::string_view token = text.substr(i, end - i);
            i = end;
            if (readable(token)) {
                kept += token;
            } else {
                notes.push_back({pathOf(frames), "is a number too large to read; read as null"});
                kept += "null";
                shifts.emplace_back(kept.size(), i);
            }
            continue;
        }
        if (c == '{' || c == '[') {
            frames.emplace_back();
            frames.back().object = frames.back().expectKey = c == '{';
        } else if ((c == '}' || c == ']') && !frames.empty()) {
            frames.pop_back();
        } else if (c == ',' && !frames.empty()) {
            Frame& f = frames.back();
            if (f.object) f.expectKey = true;
            else ++f.index;
        }
        kept += c;
        ++i;
    }
    kept += text.substr(i);
    try {
        return parseJsonText(kept);
    } catch (const JsonTextError& e) {
        // An error without a byte, such as too deep a nesting, has no place to translate.
        if (!e.byte()) throw;
        std::size_t byte = *e.byte();
        // The last replacement that ends before the fault gives the offset. For [1e999,x] the copy
        // is [null,x] and the shift is (5, 6), so byte 7 of the copy becomes 7 - 5 + 6 = 8.
        auto shift = std::find_if(shifts.rbegin(), shifts.rend(), [&](const auto& s) { return s.first < byte; });
        if (shift != shifts.rend()) byte = byte - shift->first + shift->second;
        throw JsonTextError(e.what(), byte);
    }
}

}  // namespace engine

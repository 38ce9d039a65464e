/*
 * Parses through a callback that can refuse a text while its document is still being built, for
 * its depth or for a repeated key. Parser exceptions leave as JsonTextError with the byte where
 * known, and withoutText turns that byte into a line and column.
 */
#include "engine/base/json_text.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string>
#include <vector>

namespace engine {

Json parseJsonText(std::string_view text, DuplicateKeys duplicates) {
    const bool refuseDuplicates = duplicates == DuplicateKeys::Refused;
    std::vector<std::set<std::string, std::less<>>> openObjects;  // keys seen so far, innermost last
    // The parser calls this before it builds each level, so a too-deep text is refused before it exists.
    auto check = [&](int depth, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
            case Json::parse_event_t::array_start:
                // The outermost container has depth 0, so 256 levels pass and the 257th throws.
                if (depth >= kMaxJsonDepth)
                    throw JsonTextError("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
                if (refuseDuplicates && event == Json::parse_event_t::object_start) openObjects.emplace_back();
                break;
            case Json::parse_event_t::object_end:
                if (refuseDuplicates) openObjects.pop_back();
                break;
            case Json::parse_event_t::key:
                // Each open object has its own set, so an inner object may repeat a key of an
                // outer one.
                if (refuseDuplicates && !openObjects.back().insert(parsed.get<std::string>()).second)
                    throw JsonTextError("the key \"" + parsed.get<std::string>() + "\" appears twice in one object");
                break;
            default: break;
        }
        return true;
    };
    // A JsonTextError thrown by the callback is not a Json exception, so it passes both handlers
    // unchanged.
    try {
        return Json::parse(text, check);
    } catch (const Json::parse_error& e) {
        throw JsonTextError(e.what(), e.byte);
    } catch (const Json::exception& e) {  // numbers too large for any type
        throw JsonTextError(e.what(), std::nullopt);
    }
}

std::string JsonTextError::withoutText(std::string_view text) const {
    if (!fromParser_) return what();
    // Byte 0 must stop here, because the unsigned subtraction below would wrap.
    if (!byte_ || *byte_ == 0) return "not valid JSON";
    const std::string_view before = text.substr(0, std::min(*byte_ - 1, text.size()));
    const std::size_t lineStart = before.rfind('\n') + 1;  // npos + 1 is 0
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    return "not valid JSON at line " + std::to_string(line) + ", column " +
           std::to_string(before.size() - lineStart + 1);
}

double shortestDouble(float value) {
    char text[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float. It
    // adds no terminating zero, so the end pointer is passed on.
    const char* end = std::to_chars(text, text + sizeof text, value).ptr;
    double widened = 0;
    std::from_chars(text, end, widened);
    return widened;
}

}  // namespace engine

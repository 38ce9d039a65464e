#pragma once
// Every JSON file the game reads (saves, scenes, templates, dialogue) is parsed here, so one nesting limit
// guards them all: a value nested thousands deep overflows the stack when the document is copied or walked.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

namespace engine {

using Json = nlohmann::ordered_json;

// Deeper than any file we write (a scene's object tree takes two levels per generation of children).
inline constexpr int kMaxJsonDepth = 256;

// Malformed text, too deep a nesting or a refused repeated key; the message says which and where.
class JsonTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class DuplicateKeys { LastWins, Refused };

Json parseJsonText(std::string_view text, DuplicateKeys duplicates = DuplicateKeys::LastWins);

// A float as the double of its shortest decimal, so that 0.8f is written 0.8 and not 0.800000011920929
// (JSON numbers are doubles). Finite values only.
double shortestDouble(float value);

}  // namespace engine

#pragma once
// Every JSON file the game reads (saves, scenes, templates, dialogue) is parsed here, so one nesting limit
// guards them all: a value nested thousands deep overflows the stack when the document is copied or walked.
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::ordered_json;

// Deeper than any file we write (a scene's object tree takes two levels per generation of children).
inline constexpr int kMaxJsonDepth = 256;

// Malformed text, too deep a nesting or a refused repeated key; the message says which and where.
class JsonTextError : public std::runtime_error {
public:
    explicit JsonTextError(const std::string& what) : std::runtime_error(what) {}
    // The parser's own message, which may quote the text around the fault; `byte` counts from 1 to where
    // it stopped, when it knows.
    JsonTextError(const std::string& what, std::optional<std::size_t> byte)
        : std::runtime_error(what), fromParser_(true), byte_(byte) {}

    std::optional<std::size_t> byte() const { return byte_; }
    // The message for a text that must not reach the log (it may hold a secret): the parser's message is
    // replaced by the line and column of the fault in `text`.
    std::string withoutText(std::string_view text) const;

private:
    bool fromParser_ = false;
    std::optional<std::size_t> byte_;
};

enum class DuplicateKeys { LastWins, Refused };

Json parseJsonText(std::string_view text, DuplicateKeys duplicates = DuplicateKeys::LastWins);

// A float as the double of its shortest decimal, so that 0.8f is written 0.8 and not 0.800000011920929
// (JSON numbers are doubles). Finite values only.
double shortestDouble(float value);

}  // namespace engine

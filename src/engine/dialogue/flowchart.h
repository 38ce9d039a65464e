#pragma once
// A dialogue flowchart: named blocks of say lines, read from a JSON file of this shape:
//   {"blocks": [
//     {"name": "Intro", "lines": [
//       {"speaker": "Guide", "text": {"": "...", "EN": "...", "JP": "...", "TC": "..."}}
//     ]}
//   ],
//    "speakers": {"Guide": {"": "...", "EN": "...", "JP": "...", "TC": "..."}}}
// Each text needs the default code ""; the others are optional and fall back to it. Block names are unique.
// "speakers" (optional) gives a line's speaker its shown name in each language; a speaker it does not list
// is shown as written.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr std::array<std::string_view, 4> kLanguageCodes = {"", "EN", "JP", "TC"};

bool isLanguageCode(std::string_view code);

// A text by language code; "" is always there.
struct TextByLanguage {
    std::map<std::string, std::string, std::less<>> texts;

    // The text in `code`, or in the default code when there is none for it.
    const std::string& text(std::string_view code) const;
};

struct SayLine : TextByLanguage {
    std::string speaker;
};

struct DialogueBlock {
    std::string name;
    std::vector<SayLine> lines;
};

class Flowchart {
public:
    // Either the whole file or nothing: on any fault `error` says file, block, line and what was expected.
    static std::optional<Flowchart> load(const std::string& path, std::string& error);
    // `source` names the text in error messages.
    static std::optional<Flowchart> parse(std::string_view json, const std::string& source, std::string& error);

    bool hasBlock(std::string_view name) const { return findBlock(name) != nullptr; }
    const DialogueBlock* findBlock(std::string_view name) const;
    // The speaker's name in `code`.
    std::string_view speakerName(const std::string& speaker, std::string_view code) const;

private:
    std::vector<DialogueBlock> blocks_;
    std::map<std::string, TextByLanguage, std::less<>> speakers_;
};

}  // namespace engine

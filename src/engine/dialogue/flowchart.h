#pragma once
// A dialogue flowchart: named blocks of say lines, read from a JSON file of this shape:
//   {"blocks": [
//     {"name": "Intro", "lines": [
//       {"speaker": "Guide", "text": {"": "...", "EN": "...", "JP": "...", "TC": "..."}}
//     ]}
//   ]}
// Each text needs the default code ""; the others are optional and fall back to it. Block names are unique.
// A line's speaker is a name of the cast (below), the same in every stage's file.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/locale_list.h"

namespace engine {

// A locale's language code in dialogue files: its texts column, except that the first locale's texts are
// the files' default, under "".
std::string_view languageCodeOf(const Locale& locale);
// The code of every locale, in the locale list's order: "", "EN", "JP", "TC".
const std::vector<std::string>& languageCodes();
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

private:
    std::vector<DialogueBlock> blocks_;
};

// The shown names of the speakers of every dialogue, one table for the whole game, read from a JSON file
// of this shape: {"Guide": {"": "...", "EN": "...", "JP": "...", "TC": "..."}}.
class Cast {
public:
    static constexpr const char* kFile = "Dialogue/cast.json";

    // Either the whole file or nothing: on any fault `error` says file, speaker and what was expected.
    static std::optional<Cast> load(const std::string& path, std::string& error);
    static std::optional<Cast> parse(std::string_view json, const std::string& source, std::string& error);

    bool has(std::string_view speaker) const { return names_.contains(speaker); }
    // The speaker's name in `code`; a speaker the cast lacks is shown as written.
    std::string_view name(std::string_view speaker, std::string_view code) const;

private:
    std::map<std::string, TextByLanguage, std::less<>> names_;
};

}  // namespace engine

/*
 * Reads flowchart and cast files and answers lookups in them by name and language code. Both load
 * functions go the same way: readFile fetches the text, parseWith turns it into JSON and hands the
 * root to a reader, and the readers below throw FormatError at the first fault. parseWith catches
 * that and turns it into the error string, so a half-read result never reaches the caller. The
 * lookups at the end lean on what the readers checked, above all that block names are unique and
 * that each text has a default.
 */
#include "engine/dialogue/flowchart.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/base/json_text.h"
#include "engine/storage/storage_error.h"
#include "engine/storage/text_file.h"

namespace engine {
namespace {

using json = engine::Json;

// Thrown by the readers and caught in parseWith, so it does not leave this file.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where in the file a fault is, for the message: "block \"Intro\" line 2".
struct Place {
    // For a flowchart, the block's number counted from 1 until its name is known, then the name in
    // quotes.
    std::string block;
    size_t line = 0;  // 1-based; 0 for the block itself

    std::string describe() const {
        std::string out = "block " + block;
        if (line > 0) out += " line " + std::to_string(line);
        return out;
    }
};

[[noreturn]] void fail(const Place& at, const std::string& expected) {
    throw FormatError(at.describe() + ": expected " + expected);
}

// The type must match exactly, and `what` only words the message: a missing speaker gives
// "expected "speaker" as a string". The result refers into `object` and is good only as long as
// that is.
const json& member(const json& object, const char* key, json::value_t type, const char* what, const Place& at) {
    const auto it = object.find(key);
    if (it == object.end() || it->type() != type) fail(at, std::string("\"") + key + "\" as " + what);
    return *it;
}

// "", "EN", ... as an error message lists them.
std::string quotedCodes() {
    std::string out;
    for (const std::string& code : languageCodes()) out += (out.empty() ? "\"" : ", \"") + code + "\"";
    return out;
}

// Both callers have checked that `texts` is an object. An unknown code is a fault rather than
// skipped, so a mistyped code does not quietly show the default text.
TextByLanguage readTexts(const json& texts, const Place& at) {
    TextByLanguage out;
    for (const auto& [code, text] : texts.items()) {
        if (!isLanguageCode(code)) fail(at, "a language code of " + quotedCodes() + ", not \"" + code + "\"");
        if (!text.is_string()) fail(at, "the \"" + code + "\" text as a string");
        out.texts.emplace(code, text.get<std::string>());
    }
    // TextByLanguage::text falls back to this entry, so one without it could show nothing.
    if (!out.texts.contains("")) fail(at, "a text for the default language code \"\"");
    return out;
}

SayLine readLine(const json& item, const Place& at) {
    if (!item.is_object()) fail(at, "a line object with \"speaker\" and \"text\"");
    SayLine line;
    line.speaker = member(item, "speaker", json::value_t::string, "a string", at).get<std::string>();
    // Assigns only the base part of the line, which leaves the speaker set above in place.
    static_cast<TextByLanguage&>(line) =
        readTexts(member(item, "text", json::value_t::object, "an object of texts by language code", at), at);
    return line;
}

// `earlier` holds the blocks read so far. A repeated name is refused because findBlock returns the
// first match and would never reach the second.
DialogueBlock readBlock(const json& item, size_t index, const std::vector<DialogueBlock>& earlier) {
    // Index 0 is reported as block 1 while the name is still unread.
    Place at{std::to_string(index + 1), 0};
    if (!item.is_object()) fail(at, "a block object with \"name\" and \"lines\"");
    DialogueBlock block;
    block.name = member(item, "name", json::value_t::string, "a string", at).get<std::string>();
    if (block.name.empty()) fail(at, "a non-empty \"name\"");
    at.block = "\"" + block.name + "\"";
    const bool taken = std::any_of(earlier.begin(), earlier.end(),
                                   [&](const DialogueBlock& b) { return b.name == block.name; });
    if (taken) fail(at, "a name not used by an earlier block");
    const json& lines = member(item, "lines", json::value_t::array, "an array of lines", at);
    for (const json& entry : lines) {
        at.line = block.lines.size() + 1;
        block.lines.push_back(readLine(entry, at));
    }
    return block;
}

std::optional<std::string> readFile(const std::string& path, std::string& error) {
    try {
        // Only a StorageError becomes a message; other exceptions pass through to the caller.
        return engine::readTextFile(path);
    } catch (const engine::StorageError& e) {
        error = e.what();
        return std::nullopt;
    }
}

// Parses `text` and reads its root with `read`, which throws FormatError on a fault.
template <class T, class Read>
std::optional<T> parseWith(std::string_view text, const std::string& source, std::string& error, Read read) {
    json root;
    try {
        root = engine::parseJsonText(text);
    } catch (const engine::JsonTextError& e) {
        error = source + ": not valid JSON: " + e.what();
        return std::nullopt;
    }
    try {
        return read(root);
    } catch (const FormatError& e) {
        error = source + ": " + e.what();
        return std::nullopt;
    }
}

}  // namespace

std::string_view languageCodeOf(const Locale& locale) {
    const Locale* first = localeAt(0);
    return first && locale.column == first->column ? std::string_view() : std::string_view(locale.column);
}

const std::vector<std::string>& languageCodes() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid,
    // but a later change to the locale list would not show here.
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> out;
        // The loop ends at the first index for which localeAt gives null.
        for (int i = 0; const Locale* locale = localeAt(i); ++i) out.emplace_back(languageCodeOf(*locale));
        return out;
    }();
    return codes;
}

// The empty string counts as a code too, since it stands for the first locale.
bool isLanguageCode(std::string_view code) {
    const std::vector<std::string>& codes = languageCodes();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

const std::string& TextByLanguage::text(std::string_view code) const {
    // With texts for "" and "EN", asking for "JP" gives the "" text.
    auto it = texts.find(code);
    if (it == texts.end()) it = texts.find("");
    static const std::string none;  // only for lines not built by the loader
    return it == texts.end() ? none : it->second;
}

std::optional<Flowchart> Flowchart::load(const std::string& path, std::string& error) {
    const std::optional<std::string> text = readFile(path, error);
    return text ? parse(*text, path, error) : std::nullopt;
}

std::optional<Flowchart> Flowchart::parse(std::string_view text, const std::string& source, std::string& error) {
    return parseWith<Flowchart>(text, source, error, [](const json& root) {
        if (!root.is_object()) throw FormatError("expected an object with \"blocks\"");
        // Refused rather than ignored: names are read from the cast alone, so a table here would
        // have no effect.
        if (root.contains("speakers"))
            throw FormatError("expected the speakers' names in the cast file " + std::string(Cast::kFile) + ", not here");
        const auto blocks = root.find("blocks");
        if (blocks == root.end() || !blocks->is_array()) throw FormatError("expected \"blocks\" as an array");
        Flowchart chart;
        // readBlock is done with blocks_ before push_back changes it, so passing the growing
        // vector as the earlier blocks works.
        for (size_t i = 0; i < blocks->size(); ++i) chart.blocks_.push_back(readBlock((*blocks)[i], i, chart.blocks_));
        return chart;
    });
}

std::optional<Cast> Cast::load(const std::string& path, std::string& error) {
    const std::optional<std::string> text = readFile(path, error);
    return text ? parse(*text, path, error) : std::nullopt;
}

std::optional<Cast> Cast::parse(std::string_view text, const std::string& source, std::string& error) {
    return parseWith<Cast>(text, source, error, [](const json& root) {
        if (!root.is_object()) throw FormatError("expected an object of names by speaker");
        Cast cast;
        for (const auto& [speaker, names] : root.items()) {
            const Place at{"of speaker \"" + speaker + "\"", 0};
            if (!names.is_object()) fail(at, "an object of names by language code");
            // The same rules hold as for a line's text, so each speaker listed needs a default
            // name.
            cast.names_.emplace(speaker, readTexts(names, at));
        }
        return cast;
    });
}

// The view points either into the cast or at the caller's own `speaker`, so it must not outlive
// either of them.
std::string_view Cast::name(std::string_view speaker, std::string_view code) const {
    const auto it = names_.find(speaker);
    return it == names_.end() ? speaker : std::string_view(it->second.text(code));
}

// The pointer leads into blocks_, so whoever keeps it must keep the flowchart as well, as
// DialogueRunner does with running_.
const DialogueBlock* Flowchart::findBlock(std::string_view name) const {
    for (const DialogueBlock& block : blocks_) {
        if (block.name == name) return &block;
    }
    return nullptr;
}

}  // namespace engine

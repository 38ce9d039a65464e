#include "engine/text/text_wrap.h"

#include <cstdint>
#include <string_view>

namespace engine {
namespace {

// The length of the UTF-8 sequence starting at `c` and its code point (the text is valid UTF-8).
size_t decode(std::string_view s, size_t at, uint32_t& cp) {
    const auto b = static_cast<unsigned char>(s[at]);
    size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    if (at + n > s.size()) n = s.size() - at;
    cp = n == 1 ? b : (b & (0xFF >> (n + 1)));
    for (size_t i = 1; i < n; ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[at + i]) & 0x3F);
    return n;
}

// Katakana writes loan words ("アンロック"): a run of it is read as one word, like a Latin one. The middle dot
// between two such words is a place to break.
bool isKatakana(uint32_t cp) {
    return (cp >= 0x30A1 && cp <= 0x30FF && cp != 0x30FB) || (cp >= 0x31F0 && cp <= 0x31FF) ||
           (cp >= 0xFF66 && cp <= 0xFF9F);
}

// Scripts written without spaces: a line may break before any of their characters.
bool breaksAnywhere(uint32_t cp) { return cp >= 0x2E80 && !(cp >= 0xAC00 && cp <= 0xD7AF) && !isKatakana(cp); }

bool oneOf(uint32_t cp, std::u32string_view set) { return set.find(cp) != std::u32string_view::npos; }

// Closing punctuation, small kana and marks that lean on what comes before: never first on a line.
bool neverStartsALine(uint32_t cp) {
    return oneOf(cp, U"、。，．：；？！）］｝」』】〕〉》〙〗〛’”｣・ー々〻ゝゞヽヾ…‥,.!?:;)]}%"
                     U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ");
}

// Opening punctuation: never last on a line.
bool neverEndsALine(uint32_t cp) { return oneOf(cp, U"（［｛「『【〔〈《〘〖〚‘“｢([{"); }

struct Piece {
    std::string_view text;  // a word with its trailing spaces, or one character of such a script
    std::optional<Color> color;
    bool glued = false;  // no break before it
};

uint32_t firstCodePoint(std::string_view s) {
    uint32_t cp = 0;
    if (!s.empty()) decode(s, 0, cp);
    return cp;
}

uint32_t lastCodePoint(std::string_view s) {
    size_t at = s.size();
    while (at > 0 && (static_cast<unsigned char>(s[at - 1]) & 0xC0) == 0x80) --at;
    uint32_t cp = 0;
    if (at > 0) decode(s, at - 1, cp);
    return cp;
}

void splitPieces(const TextLine& line, std::vector<Piece>& out) {
    const size_t first = out.size();
    for (const TextRun& run : line.runs) {
        std::string_view s = run.text;
        size_t start = 0, at = 0;
        bool katakanaWord = false;  // what the piece from `start` is made of
        while (at < s.size()) {
            uint32_t cp;
            const size_t n = decode(s, at, cp);
            // A word ends where katakana meets Latin letters or digits: a line may break there.
            const bool katakana = isKatakana(cp);
            if (at > start && katakana != katakanaWord && cp != ' ' && s[at - 1] != ' ') {
                out.push_back({s.substr(start, at - start), run.color});
                start = at;
            }
            if (at == start) katakanaWord = katakana;
            if (breaksAnywhere(cp)) {
                if (at > start) out.push_back({s.substr(start, at - start), run.color});
                out.push_back({s.substr(at, n), run.color});
                start = at + n;
            } else if (cp == ' ' && at + 1 < s.size() && s[at + 1] != ' ') {
                out.push_back({s.substr(start, at + 1 - start), run.color});
                start = at + 1;
            }
            at += n;
        }
        if (start < s.size()) out.push_back({s.substr(start), run.color});
    }
    for (size_t i = first + 1; i < out.size(); ++i) {
        const std::string_view before = out[i - 1].text;
        const bool spaceBefore = !before.empty() && before.back() == ' ';
        out[i].glued = !spaceBefore && (neverStartsALine(firstCodePoint(out[i].text)) ||
                                        neverEndsALine(lastCodePoint(before)));
    }
}

void append(TextLine& line, std::string_view text, const std::optional<Color>& color) {
    if (text.empty()) return;
    if (!line.runs.empty() && line.runs.back().color == color)
        line.runs.back().text += text;
    else
        line.runs.push_back({std::string(text), color});
}

std::string_view trimRight(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

std::vector<TextLine> wrapLines(const std::vector<TextLine>& lines, float maxWidth, const TextWidth& width) {
    std::vector<TextLine> out;
    std::vector<Piece> pieces;
    // A finished line drops the spaces it ends with.
    auto finish = [&out](TextLine& line) {
        if (!line.runs.empty()) line.runs.back().text = std::string(trimRight(line.runs.back().text));
        std::erase_if(line.runs, [](const TextRun& r) { return r.text.empty(); });
        out.push_back(std::move(line));
        line = {};
    };
    for (const TextLine& line : lines) {
        pieces.clear();
        splitPieces(line, pieces);
        TextLine current;
        float used = 0;
        // Glued pieces move to the next line together.
        for (size_t i = 0; i < pieces.size();) {
            size_t end = i + 1;
            while (end < pieces.size() && pieces[end].glued) ++end;
            float cluster = 0;
            for (size_t k = i; k < end; ++k) cluster += k + 1 < end ? width(pieces[k].text) : width(trimRight(pieces[k].text));
            if (!current.runs.empty() && used + cluster > maxWidth) {
                finish(current);
                used = 0;
            }
            for (; i < end; ++i) {
                append(current, pieces[i].text, pieces[i].color);
                used += width(pieces[i].text);
            }
        }
        finish(current);
    }
    return out;
}

}  // namespace engine

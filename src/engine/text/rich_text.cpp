/*
 * Turns label source into lines of coloured runs in one pass over sanitized text. The parser tries
 * breaks and tags at each position and otherwise hands a single byte to Builder, which keeps the
 * stack of open colours and decides where runs begin.
 */
#include "engine/text/rich_text.h"

#include "engine/text/utf8.h"

namespace engine {
namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads `digits` hex digits as channels of 0..1; empty when any is not a hex digit.
std::optional<Color> parseHexColor(std::string_view digits) {
    // Six digits leave the fourth channel, alpha, at 1. The caller lets through only 6 or 8
    // digits, so the pairs never overrun the array. "80" gives 8 * 16 + 0 = 128, then 128 / 255,
    // about 0.5.
    float channel[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < digits.size(); i += 2) {
        const int high = hexValue(digits[i]), low = hexValue(digits[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        channel[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channel[0], channel[1], channel[2], channel[3]};
}

// The colour of an opening tag at the start of `s` and the tag's length, if it is one.
std::optional<Color> openingColorTag(std::string_view s, size_t& length) {
    constexpr std::string_view prefix = "<color=#";
    if (!s.starts_with(prefix)) return std::nullopt;
    const size_t close = s.find('>', prefix.size());
    if (close == std::string_view::npos) return std::nullopt;
    const size_t digits = close - prefix.size();
    if (digits != 6 && digits != 8) return std::nullopt;
    auto color = parseHexColor(s.substr(prefix.size(), digits));
    // The length is written only on success; a refused tag is consumed as plain text instead.
    if (color) length = close + 1;
    return color;
}

class Builder {
public:
    // There is a line from the start, so back() in append is valid even before a break.
    Builder() { result_.lines.emplace_back(); }

    void append(char byte) {
        auto& runs = result_.lines.back().runs;
        const std::optional<Color> color = colors_.empty() ? std::nullopt : std::optional(colors_.back());
        // A run opens only when a byte arrives in a new colour, so "<color=#FF0000></color>"
        // leaves no empty run, and "a</color>b" inside two equal nested colours stays one run.
        if (runs.empty() || runs.back().color != color) runs.push_back({{}, color});
        runs.back().text += byte;
    }
    // The colour stack is untouched, so an open colour carries on into the next line.
    void breakLine() { result_.lines.emplace_back(); }
    void pushColor(Color c) { colors_.push_back(c); }
    bool popColor() {
        if (colors_.empty()) return false;
        colors_.pop_back();
        return true;
    }
    RichText take() { return std::move(result_); }

private:
    RichText result_;
    std::vector<Color> colors_;
};

}  // namespace

RichText parseRichText(std::string_view source) {
    // Tags and breaks are ASCII, so after this no cut can fall inside a multi-byte character.
    const std::string text = sanitizeUtf8(source);
    const std::string_view view = text;
    Builder out;
    size_t i = 0;
    while (i < view.size()) {
        const std::string_view rest = view.substr(i);
        // Tested before the lone newline so that the pair makes one break and its carriage return
        // stays out of the text.
        if (rest.starts_with("\r\n")) {
            out.breakLine();
            i += 2;
        } else if (rest[0] == '\n') {
            out.breakLine();
            i += 1;
        } else if (rest.starts_with("<br>")) {
            out.breakLine();
            // The pop runs only once the tag has matched. With no colour open it returns false,
            // and the tag falls through to be kept as typed.
            i += 4;
        } else if (rest.starts_with("</color>") && out.popColor()) {
            i += 8;
        } else if (size_t length = 0; auto color = openingColorTag(rest, length)) {
            out.pushColor(*color);
            i += length;
        } else {
            out.append(rest[0]);
            i += 1;
        }
    }
    return out.take();
}

}  // namespace engine

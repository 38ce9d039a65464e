#include "game/state/JsonTextWriter.h"

#include <charconv>
#include <cmath>

#include "engine/base/json_text.h"

namespace {

constexpr std::size_t kIndent = 4;
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The UTF-8 sequence that starts `s` (at a byte of 0x80 or more): its length when it is well formed,
// otherwise the length of its longest well-formed prefix, at least 1, which one replacement stands for.
struct Utf8Sequence {
    std::size_t bytes;
    bool wellFormed;
};

Utf8Sequence utf8Sequence(std::string_view s) {
    const auto lead = static_cast<unsigned char>(s[0]);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    }
    if (!length) return {1, false};
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= s.size()) return {i, false};
        const auto b = static_cast<unsigned char>(s[i]);
        if (i == 1 ? (b < low || b > high) : (b < 0x80 || b > 0xBF)) return {i, false};
    }
    return {length, true};
}

}  // namespace

void JsonTextWriter::open(char bracket) {
    beginValue();
    text_ += bracket;
    containerIsEmpty_.push_back(true);
}

void JsonTextWriter::close(char bracket) {
    const bool empty = containerIsEmpty_.back();
    containerIsEmpty_.pop_back();
    if (!empty) newLine(containerIsEmpty_.size());
    text_ += bracket;
}

void JsonTextWriter::key(std::string_view name) {
    nextEntry();
    writeEscaped(name);
    text_ += ": ";
    afterKey_ = true;
}

void JsonTextWriter::beginValue() {
    if (afterKey_ || containerIsEmpty_.empty()) {
        afterKey_ = false;
        return;
    }
    nextEntry();
}

void JsonTextWriter::nextEntry() {
    if (!containerIsEmpty_.back()) text_ += ',';
    containerIsEmpty_.back() = false;
    newLine(containerIsEmpty_.size());
}

void JsonTextWriter::newLine(std::size_t depth) {
    text_ += '\n';
    text_.append(depth * kIndent, ' ');
}

void JsonTextWriter::value(bool b) {
    beginValue();
    text_ += b ? "true" : "false";
}

void JsonTextWriter::value(int i) {
    beginValue();
    char digits[16];
    text_.append(digits, std::to_chars(digits, digits + sizeof digits, i).ptr);
}

void JsonTextWriter::null() {
    beginValue();
    text_ += "null";
}

// The double is printed by the library's own number printer, the one its dump uses: its layout ("1.0",
// "1e-07") and its rare longer-than-shortest digits stay byte for byte what older saves hold.
void JsonTextWriter::value(float f) {
    if (!std::isfinite(f)) return null();
    beginValue();
    char text[64];
    text_.append(text, nlohmann::detail::to_chars(text, text + sizeof text, engine::shortestDouble(f)));
}

void JsonTextWriter::value(std::string_view s) {
    beginValue();
    writeEscaped(s);
}

// The library copies well-formed UTF-8 as it is, escapes quote, backslash and control characters, and
// puts one U+FFFD in place of each longest ill-formed prefix, going on from the byte that broke it.
void JsonTextWriter::writeEscaped(std::string_view s) {
    text_ += '"';
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            const Utf8Sequence sequence = utf8Sequence(s.substr(i));
            if (sequence.wellFormed) text_.append(s.substr(i, sequence.bytes));
            else text_ += kReplacement;
            i += sequence.bytes;
            continue;
        }
        ++i;
        switch (c) {
            case '"': text_ += "\\\""; break;
            case '\\': text_ += "\\\\"; break;
            case '\b': text_ += "\\b"; break;
            case '\t': text_ += "\\t"; break;
            case '\n': text_ += "\\n"; break;
            case '\f': text_ += "\\f"; break;
            case '\r': text_ += "\\r"; break;
            default:
                if (c <= 0x1F) {
                    constexpr char hex[] = "0123456789abcdef";
                    text_ += "\\u00";
                    text_ += hex[c >> 4];
                    text_ += hex[c & 0xF];
                } else {
                    text_ += static_cast<char>(c);
                }
        }
    }
    text_ += '"';
}

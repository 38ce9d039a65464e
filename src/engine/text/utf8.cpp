/*
 * Copies text one sequence at a time, checking each against the UTF-8 rules and putting a
 * replacement mark where the check fails. A failure reports how many bytes the mark stands for,
 * and copying resumes right after them.
 */
#include "engine/text/utf8.h"

#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool isContinuation(uint8_t b) { return (b & 0xC0) == 0x80; }

// Length of the well-formed sequence at `pos`, or 0 with `bad` set to the bytes to replace.
size_t sequenceLength(std::string_view s, size_t pos, size_t& bad) {
    const auto lead = static_cast<uint8_t>(s[pos]);
    if (lead < 0x80) return 1;
    size_t length = 0;
    // Only the second byte has a narrowed range. ED A0, the start of a surrogate, fails there
    // because A0 is above 9F.
    uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;        // overlong
        if (lead == 0xED) high = 0x9F;       // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;        // overlong
        if (lead == 0xF4) high = 0x8F;       // above U+10FFFF
    } else {
        // A stray continuation byte or a lead that no valid sequence uses costs one byte.
        bad = 1;
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        if (pos + i >= s.size()) {
            bad = i;
            return 0;
        }
        const auto b = static_cast<uint8_t>(s[pos + i]);
        const bool ok = i == 1 ? (b >= low && b <= high) : isContinuation(b);
        if (!ok) {
            // The failing byte is not counted, so it is read again as a possible start: E3 81
            // followed by "<" gives one mark and keeps the "<". Being at least 1, the count always
            // moves the caller on.
            bad = i;
            return 0;
        }
    }
    return length;
}

}  // namespace

std::string sanitizeUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        size_t bad = 0;
        const size_t length = sequenceLength(text, pos, bad);
        if (length == 0) {
            out += kReplacement;
            pos += bad;
        } else {
            out.append(text, pos, length);
            pos += length;
        }
    }
    return out;
}

}  // namespace engine

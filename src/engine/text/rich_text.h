#pragma once
// Label text with colour tags, parsed once when the text changes, not when it is drawn.
// Tags: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color> (nested ones restore the outer colour) and <br>.
// Any other tag, or a tag that does not parse, stays in the text as typed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct TextRun {
    std::string text;             // valid UTF-8
    std::optional<Color> color;   // empty: the label's own colour
    bool operator==(const TextRun&) const = default;
};

struct TextLine {
    std::vector<TextRun> runs;    // no empty runs; neighbours differ in colour
    bool operator==(const TextLine&) const = default;
};

struct RichText {
    std::vector<TextLine> lines;  // at least one, possibly empty
    bool operator==(const RichText&) const = default;
};

// Never fails: ill-formed UTF-8 comes out as U+FFFD marks.
RichText parseRichText(std::string_view source);

}  // namespace engine

#pragma once
// Breaks lines of coloured runs that are wider than a box: between words at spaces, and between any two
// Chinese or Japanese characters (those scripts write no spaces). Closing punctuation never begins a line and
// opening punctuation never ends one: the character next to it moves with it. A word wider than the box keeps
// a line of its own rather than being cut.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/text/rich_text.h"

namespace engine {

using TextWidth = std::function<float(std::string_view)>;

std::vector<TextLine> wrapLines(const std::vector<TextLine>& lines, float maxWidth, const TextWidth& width);

}  // namespace engine

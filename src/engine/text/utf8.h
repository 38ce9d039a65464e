#pragma once
// Text reaches labels from files, saves and the host; a bad byte must show as a mark, not break drawing.
#include <string>
#include <string_view>

namespace engine {

// Copies `text` with every ill-formed sequence replaced by U+FFFD, one mark per maximal ill-formed
// subpart (so a lead byte cut short by a tag or the end of the text costs one mark, not several).
std::string sanitizeUtf8(std::string_view text);

}  // namespace engine

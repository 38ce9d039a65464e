#pragma once
// An interface text label. The text may hold rich-text tags; whoever lays it out parses it again only when
// `revision()` has changed since its last parse, so a label rewritten with the same text every frame costs
// nothing.
#include <cstdint>
#include <string>

#include "engine/text/rich_text.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class TextAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                           LowerCenter, LowerRight };

template <class T>
class TypeBuilder;

class Text : public Graphic {
public:
    int fontSize = 14;
    TextAlignment alignment = TextAlignment::UpperLeft;
    // Off for a caption that must stay on one line (a button's): lines break only at <br>.
    bool wrap = true;
    // The font shrinks, down to minFontSize, until the text fits its rectangle.
    bool shrinkToFit = false;
    int minFontSize = 10;

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    // Grows by one with every change of the text (writing the same text again is no change).
    uint64_t revision() const { return revision_; }
    // The text's coloured runs, parsed once per change of the text.
    const RichText& richText() const;

    static void describe(TypeBuilder<Text>& type);

private:
    std::string text_;
    uint64_t revision_ = 1;
    mutable RichText parsed_;
    mutable uint64_t parsedRevision_ = 0;
};

}  // namespace engine

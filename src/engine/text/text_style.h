#pragma once
// How a block of text is set in its box, and the measuring a layout needs from whoever owns the font.
#include <vector>

#include "engine/base/math.h"
#include "engine/text/rich_text.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    int pixelSize = 24;  // in drawing coordinates
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    Color color{1, 1, 1, 1};  // of runs without a colour of their own; its alpha fades every run
    bool wrap = true;          // lines wider than the box break
    bool shrinkToFit = false;  // the size comes down, to minPixelSize at least, until the block fits the box
    int minPixelSize = 1;
};

// How a block of text comes out in a box: the size it is drawn at, its lines and its extent.
struct TextLayout {
    int pixelSize = 0;
    const std::vector<TextLine>* lines = nullptr;  // valid until the next layout or draw
    Vec2 size{0, 0};
};

class TextMeasure {
public:
    virtual TextLayout layout(const std::vector<TextLine>& lines, Vec2 box, const TextStyle& style) = 0;

protected:
    ~TextMeasure() = default;
};

}  // namespace engine

#pragma once
// Lines of coloured text (parsed rich text) through SDL_ttf. Each run is rendered once in white and tinted when drawn, so a
// colour change costs nothing; runs are cached by size and text.
#include <SDL_ttf.h>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/sdl/clip_boxes.h"
#include "engine/backends/sdl/lru_cache.h"
#include "engine/backends/sdl/mapped_file.h"
#include "engine/backends/sdl/sdl_handles.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_style.h"

namespace engine {

class TextRenderer final : public TextMeasure {
public:
    // Covers Chinese, Japanese and Latin in one face.
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    explicit TextRenderer(SDL_Renderer* renderer, const std::string& fontPath = kDefaultFont, int faceIndex = 0,
                          std::size_t maxCachedBytes = std::size_t(32) << 20);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool hasFont() const { return !fontData_.empty(); }
    // Lines stacked from the top of the box, each aligned inside it; the block aligned vertically. Lines
    // wider than the box are wrapped.
    void draw(const std::vector<TextLine>& lines, const SDL_FRect& box, const TextStyle& style);
    // The rectangle draw() would cover, in drawing coordinates; none when it would draw nothing.
    std::optional<SDL_FRect> extent(const std::vector<TextLine>& lines, const SDL_FRect& box, const TextStyle& style);
    // While `boxes` is set, each run is drawn only in the boxes it meets (see ClipBoxes).
    void clipTo(ClipBoxes* boxes) { clip_ = boxes; }
    // Width and height of the block in drawing coordinates.
    SDL_FPoint measure(const std::vector<TextLine>& lines, int pixelSize);
    TextLayout layout(const std::vector<TextLine>& lines, Vec2 box, const TextStyle& style) override;

    std::size_t cachedRuns() const { return runs_.size(); }
    int renders() const { return renders_; }

private:
    struct Run {
        TexturePtr texture;
        int width, height;
    };
    // Calls visit(run, its text run, where it is drawn) for each run of the laid-out lines, in order.
    template <class Visit>
    void place(const std::vector<TextLine>& lines, const SDL_FRect& box, const TextStyle& style, Visit visit);
    TTF_Font* font(int pixelSize);
    const Run* run(const std::string& text, int rasterPx);
    const std::vector<TextLine>& wrapped(const std::vector<TextLine>& lines, float width, int px);
    const std::vector<TextLine>& linesFor(const std::vector<TextLine>& source, float boxWidth, int pixelSize,
                                          bool wrap);
    // The size a shrinking label is drawn at, found once per text, size and box.
    int fittedSize(const std::vector<TextLine>& source, SDL_FPoint box, const TextStyle& style);
    int rasterSize(int pixelSize) const;
    float rasterScale() const;

    SDL_Renderer* renderer_;
    ClipBoxes* clip_ = nullptr;
    MappedFile fontData_;  // shared by every size
    int face_;
    int renders_ = 0;
    bool ttfStarted_ = false;
    std::map<int, TTF_Font*> fonts_;
    LruCache<Run> runs_;
    std::vector<const Run*> parts_;  // of the line being drawn, reused
    std::map<std::string, std::vector<TextLine>> wrapped_;  // by size, width and text
    std::map<std::string, int> fitted_;                      // by size, box and text
};

}  // namespace engine

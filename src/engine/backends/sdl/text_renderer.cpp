/*
 * Lays out lines of text runs, renders each run to a white texture and copies it tinted to the
 * renderer. draw() and extent() share place(), so the measured rectangle follows the same
 * wrapping, shrinking and pixel rounding as the drawing. Sizes come in two kinds: style sizes in
 * drawing units, and raster sizes, which are those times the renderer's scale and select fonts and
 * cached runs. Measured pixels are divided by the scale again to get back to drawing units.
 */
#include "engine/backends/sdl/text_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/text/text_wrap.h"

namespace engine {

TextRenderer::TextRenderer(SDL_Renderer* renderer, const std::string& fontPath, int faceIndex, std::size_t maxCachedBytes)
    : renderer_(renderer), fontData_(fontPath), face_(faceIndex), runs_(maxCachedBytes) {
    if (TTF_Init() != 0) {
        log().error("cannot start SDL_ttf: {}", TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    if (fontData_.empty()) log().error("cannot read font {}: text will not be drawn", fontPath);
}

TextRenderer::~TextRenderer() {
    // Fonts must be closed before TTF_Quit(). The font data they read from is a member, so it is
    // released only after this body has finished.
    runs_.clear();
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextRenderer::font(int pixelSize) {
    if (!hasFont() || pixelSize <= 0) return nullptr;
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    // The data is not copied: every open font keeps reading from fontData_. The 1 passed below
    // makes SDL_ttf close rw along with the font, or at once when opening fails.
    SDL_RWops* rw = SDL_RWFromConstMem(fontData_.data(), int(fontData_.size()));
    TTF_Font* f = rw ? TTF_OpenFontIndexRW(rw, 1, pixelSize, face_) : nullptr;
    if (!f) {
        warnOnce("cannot open font face " + std::to_string(face_) + " at " + std::to_string(pixelSize) +
                 " px: " + TTF_GetError());
        return nullptr;
    }
    fonts_[pixelSize] = f;
    return f;
}

// Text is rasterised at the real pixel size under the renderer's scale, so it stays sharp in a large window.
float TextRenderer::rasterScale() const {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    return sy > 0 ? sy : 1;
}

// Size 18 under a scale of 1.5 is rasterised at 27; the lower bound keeps tiny text at a size a
// font can open.
int TextRenderer::rasterSize(int pixelSize) const { return std::max(1, int(std::lround(pixelSize * rasterScale()))); }

const TextRenderer::Run* TextRenderer::run(const std::string& text, int rasterPx) {
    // The size is all digits, so the first line break ends it and no two pairs of size and text
    // share a key.
    std::string key = std::to_string(rasterPx) + '\n' + text;
    if (const Run* cached = runs_.find(key)) return cached;
    TTF_Font* f = font(rasterPx);
    if (!f) return nullptr;
    SurfacePtr surface(TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}));
    TexturePtr texture;
    if (surface) texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) {
        warnOnce("cannot render text \"" + text + "\": " + TTF_GetError());
        return nullptr;
    }
    ++renders_;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // Counted as four bytes a pixel: a run of 100 x 30 costs the cache 12000.
    std::size_t bytes = std::size_t(surface->w) * std::size_t(surface->h) * 4;
    return &runs_.insert(key, {std::move(texture), surface->w, surface->h}, bytes);
}

SDL_FPoint TextRenderer::measure(const std::vector<TextLine>& lines, int pixelSize) {
    int px = rasterSize(pixelSize);
    TTF_Font* f = font(px);
    // Without a font the block measures 0 x 0, which fittedSize() takes as fitting at the full
    // size.
    if (!f) return {0, 0};
    float scale = rasterScale(), width = 0;
    for (const TextLine& line : lines) {
        int w = 0, h = 0, lineWidth = 0;
        for (const TextRun& r : line.runs)
            if (!r.text.empty() && TTF_SizeUTF8(f, r.text.c_str(), &w, &h) == 0) lineWidth += w;
        width = std::max(width, lineWidth / scale);
    }
    // Empty lines count towards the height as well, though they add no width.
    return {width, float(TTF_FontLineSkip(f)) * float(lines.size()) / scale};
}

namespace {

std::string cacheKey(std::string key, const std::vector<TextLine>& lines) {
    for (const TextLine& line : lines) {
        key += '\n';
        for (const TextRun& r : line.runs) {
            // The mark before each run keeps run boundaries in the key: one plain run "ab" and two
            // plain runs "a" and "b" differ.
            key += r.color ? '\x01' : '\x02';
            if (r.color) key += std::to_string(r.color->r + 2 * r.color->g + 4 * r.color->b + 8 * r.color->a);
            key += r.text;
        }
    }
    return key;
}

}  // namespace

const std::vector<TextLine>& TextRenderer::wrapped(const std::vector<TextLine>& lines, float width, int px) {
    std::string key = cacheKey(std::to_string(px) + '/' + std::to_string(int(width)), lines);
    // Adding entries to a std::map leaves references to the others valid, so a returned reference
    // lasts until the clear() below.
    if (auto it = wrapped_.find(key); it != wrapped_.end()) return it->second;
    if (wrapped_.size() > 512) wrapped_.clear();  // labels whose text keeps changing must not grow this
    TTF_Font* f = font(px);
    const float scale = rasterScale();
    auto measure = [f, scale](std::string_view text) {
        int w = 0, h = 0;
        TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h);
        return float(w) / scale;
    };
    return wrapped_.emplace(std::move(key), wrapLines(lines, width, measure)).first->second;
}

const std::vector<TextLine>& TextRenderer::linesFor(const std::vector<TextLine>& source, float boxWidth,
                                                    int pixelSize, bool wrap) {
    return wrap && boxWidth > 0 ? wrapped(source, boxWidth, rasterSize(pixelSize)) : source;
}

int TextRenderer::fittedSize(const std::vector<TextLine>& source, SDL_FPoint box, const TextStyle& style) {
    std::string key = cacheKey(std::to_string(style.pixelSize) + '/' + std::to_string(style.minPixelSize) + '/' +
                                   std::to_string(int(box.x)) + 'x' + std::to_string(int(box.y)) + (style.wrap ? "w" : "n"),
                               source);
    if (auto it = fitted_.find(key); it != fitted_.end()) return it->second;
    if (fitted_.size() > 512) fitted_.clear();
    int px = style.pixelSize;
    // A minimum above the style's own size does not enlarge the text, as the smaller of the two is
    // the floor.
    const int least = std::max(1, std::min(style.minPixelSize, px));
    while (px > least) {
        const SDL_FPoint size = measure(linesFor(source, box.x, px, style.wrap), px);
        if (size.x <= box.x && size.y <= box.y) break;
        // Straight to the size the overflow suggests, then one step at a time (wrapping changes the height).
        const float ratio = std::min(size.x > 0 ? box.x / size.x : 1.0f, size.y > 0 ? box.y / size.y : 1.0f);
        // Text 160 wide in a box of 100 at size 40 has ratio 0.625 and goes straight to 25. The px
        // - 1 makes every round shrink by at least one, so the loop ends; at the floor the text
        // may still overflow.
        px = std::max(least, std::min(px - 1, int(std::floor(float(px) * ratio))));
    }
    return fitted_.emplace(std::move(key), px).first->second;
}

TextLayout TextRenderer::layout(const std::vector<TextLine>& source, Vec2 box, const TextStyle& style) {
    TextLayout out;
    out.pixelSize = style.shrinkToFit ? fittedSize(source, {box.x, box.y}, style) : style.pixelSize;
    // Points either at the caller's own lines or at an entry of wrapped_; the layout owns neither.
    out.lines = &linesFor(source, box.x, out.pixelSize, style.wrap);
    const SDL_FPoint size = measure(*out.lines, out.pixelSize);
    out.size = {size.x, size.y};
    return out;
}

// Works line by line in two passes: the first fetches the runs and adds up their widths, which
// alignment needs before the first run can be placed, and the second visits them from left to
// right.
template <class Visit>
void TextRenderer::place(const std::vector<TextLine>& source, const SDL_FRect& box, const TextStyle& style, Visit visit) {
    // One NaN or infinity among the four makes the sum non-finite, so a single test covers them
    // all.
    if (source.empty() || !std::isfinite(box.x + box.y + box.w + box.h)) return;
    const int pixelSize = style.shrinkToFit ? fittedSize(source, {box.w, box.h}, style) : style.pixelSize;
    int px = rasterSize(pixelSize);
    TTF_Font* f = font(px);
    if (!f) return;
    // Lines wider than the box break at words (and between Chinese or Japanese characters).
    const std::vector<TextLine>& lines = linesFor(source, box.w, pixelSize, style.wrap);
    float scale = rasterScale();
    // Widths come from the cached runs: shaping the text again every frame would cost more than drawing it.
    float lineHeight = TTF_FontLineSkip(f) / scale, height = lineHeight * float(lines.size());
    float y = box.y;
    // Text taller than the box gives a negative shift and sticks out equally above and below:
    // height 60 in a box of 40 starts 10 higher.
    if (style.vertical == VerticalAlign::Middle) y += (box.h - height) * 0.5f;
    if (style.vertical == VerticalAlign::Bottom) y += box.h - height;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    // Each run on whole pixels at its own size, a quarter pixel in so that SDL's truncation keeps it there: it
    // is copied pixel for pixel, never squeezed by a pixel of rounding.
    auto onPixels = [&](float at, float perPixel) { return (std::round(at * perPixel) + (at < 0 ? -0.25f : 0.25f)) / perPixel; };
    std::vector<const Run*>& parts = parts_;
    for (const TextLine& line : lines) {
        parts.clear();
        float lineWidth = 0;
        for (const TextRun& r : line.runs) {
            const Run* part = r.text.empty() ? nullptr : run(r.text, px);
            // Null is stored too, so that parts[i] always belongs to line.runs[i].
            parts.push_back(part);
            if (part) lineWidth += part->width / scale;
        }
        float x = box.x;
        if (style.horizontal == HorizontalAlign::Center) x += (box.w - lineWidth) * 0.5f;
        if (style.horizontal == HorizontalAlign::Right) x += box.w - lineWidth;
        for (std::size_t i = 0; i < line.runs.size(); ++i) {
            if (!parts[i]) continue;
            // At a scale of 2, x 10.4 is pixel 20.8, rounded to 21 and placed at 21.25. A run 50
            // pixels wide then ends at 71.5, which truncates to 71, exactly 50 pixels on.
            const SDL_FRect dst{onPixels(x, sx), onPixels(y, sy), (float(parts[i]->width) + 0.25f) / sx,
                                (float(parts[i]->height) + 0.25f) / sy};
            visit(*parts[i], line.runs[i], dst);
            // Advances by the unrounded position, so the rounding of one run does not add up over
            // the line.
            x += parts[i]->width / scale;
        }
        y += lineHeight;
    }
}

void TextRenderer::draw(const std::vector<TextLine>& source, const SDL_FRect& box, const TextStyle& style) {
    place(source, box, style, [&](const Run& part, const TextRun& run, const SDL_FRect& dst) {
        Color own = run.color.value_or(style.color);
        SDL_Color c = toSdlColor(Color{own.r, own.g, own.b, own.a * style.color.a});
        // The tint stays on the cached texture, which equal texts of one size share, so colour and
        // alpha are set again before every copy.
        SDL_SetTextureColorMod(part.texture.get(), c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(part.texture.get(), c.a);
        auto copy = [&] { SDL_RenderCopyF(renderer_, part.texture.get(), nullptr, &dst); };
        if (clip_) clip_->each(dst, copy);
        else copy();
    });
}

std::optional<SDL_FRect> TextRenderer::extent(const std::vector<TextLine>& source, const SDL_FRect& box, const TextStyle& style) {
    std::optional<SDL_FRect> all;
    place(source, box, style, [&](const Run&, const TextRun&, const SDL_FRect& dst) {
        if (!all) {
            all = dst;
            return;
        }
        // The far edges are taken before x and y move, because the old width and height count from
        // the old corner.
        const float right = std::max(all->x + all->w, dst.x + dst.w), bottom = std::max(all->y + all->h, dst.y + dst.h);
        all->x = std::min(all->x, dst.x);
        all->y = std::min(all->y, dst.y);
        all->w = right - all->x;
        all->h = bottom - all->y;
    });
    return all;
}

}  // namespace engine

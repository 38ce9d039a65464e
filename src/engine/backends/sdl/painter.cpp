#include "engine/backends/sdl/painter.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/backends/sdl/picture_coverage.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;

SDL_BlendMode toSdl(BlendMode blend) {
    switch (blend) {
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply: return SDL_BLENDMODE_MOD;
        case BlendMode::Alpha: break;
    }
    return SDL_BLENDMODE_BLEND;
}

// The alpha of a side x side picture, row by row, at each pixel alphaAt(its radialDistance).
std::vector<Uint8> radialAlpha(int side, float (*alphaAt)(float)) {
    std::vector<Uint8> alpha(std::size_t(side) * std::size_t(side));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) alpha[std::size_t(y) * std::size_t(side) + std::size_t(x)] = toByte(alphaAt(radialDistance(x, y, side)));
    return alpha;
}

// A white picture with that alpha.
TexturePtr whiteWithAlpha(SDL_Renderer* renderer, int side, const std::vector<Uint8>& alpha) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    for (int y = 0; y < side; ++y) {
        auto row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < side; ++x) row[x] = Uint32(alpha[std::size_t(y) * std::size_t(side) + std::size_t(x)]) << 24 | 0xFFFFFFu;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void setModulation(SDL_Texture* texture, SDL_Color mod, BlendMode blend) {
    SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(texture, mod.a);
    SDL_SetTextureBlendMode(texture, toSdl(blend));
}

// Kept part [from, to] (fractions of the shown side) of one axis of a fill, and the matching source part.
struct Span {
    float from = 0, to = 1;
};
Span keptSpan(float amount, bool fromEnd) { return fromEnd ? Span{1 - amount, 1} : Span{0, amount}; }
Span sourceSpan(Span shown, bool flipped) { return flipped ? Span{1 - shown.to, 1 - shown.from} : shown; }

// Every point of the rectangle turned about its centre lies in the circle through its corners.
SDL_FRect turnedReach(const SDL_FRect& r, float degrees) {
    if (degrees == 0) return r;
    const float radius = 0.5f * std::sqrt(r.w * r.w + r.h * r.h);
    return {r.x + r.w * 0.5f - radius, r.y + r.h * 0.5f - radius, 2 * radius, 2 * radius};
}

bool drawable(const SDL_FRect& r) { return std::isfinite(r.x + r.y + r.w + r.h) && r.w > 0 && r.h > 0; }

// The rectangle with both edges of each axis moved to the nearest whole pixel of the target.
SDL_FRect onPixelGrid(const SDL_FRect& r, SDL_FPoint scale) {
    auto edge = [](float at, float perPixel) { return std::round(at * perPixel) / perPixel; };
    const float left = edge(r.x, scale.x), top = edge(r.y, scale.y);
    return {left, top, edge(r.x + r.w, scale.x) - left, edge(r.y + r.h, scale.y) - top};
}

// SDL's software renderer truncates a rectangle's corner and its size each on its own, so two rectangles
// that meet between pixels leave a column of the background between them. On whole pixels, a quarter pixel
// outwards from zero keeps the truncation of the scaled values on the pixel that was meant.
SDL_FRect forTruncation(const SDL_FRect& r, SDL_FPoint scale) {
    const float nudgeX = 0.25f / scale.x, nudgeY = 0.25f / scale.y;
    return {r.x + (r.x < 0 ? -nudgeX : nudgeX), r.y + (r.y < 0 ? -nudgeY : nudgeY), r.w + nudgeX, r.h + nudgeY};
}

}  // namespace

SDL_FPoint renderScale(SDL_Renderer* renderer) {
    SDL_FPoint scale{1, 1};
    SDL_RenderGetScale(renderer, &scale.x, &scale.y);
    if (!(std::isfinite(scale.x) && std::isfinite(scale.y) && scale.x > 0 && scale.y > 0)) return {1, 1};
    return scale;
}

float pixelsPerDrawingUnit(SDL_Renderer* renderer) { return renderScale(renderer).y; }

bool hasOnlyOpaquePixels(const SDL_Surface* surface) {
    if (!surface || !surface->pixels) return false;
    const Uint32 alpha = surface->format->Amask;
    if (alpha == 0) return true;
    if (surface->format->BytesPerPixel != 4) return false;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] & alpha) != alpha) return false;
    }
    return true;
}

namespace {
// The address marks a texture; it is never read through.
char opaqueMark;
}  // namespace

void markOpaque(SDL_Texture* texture) {
    if (texture) SDL_SetTextureUserData(texture, &opaqueMark);
}

bool isOpaque(SDL_Texture* texture) { return texture && SDL_GetTextureUserData(texture) == &opaqueMark; }

void attachCoverage(SDL_Texture* texture, const PictureCoverage* coverage) {
    if (texture) SDL_SetTextureUserData(texture, const_cast<PictureCoverage*>(coverage));
}

const PictureCoverage* coverageOf(SDL_Texture* texture) {
    void* data = texture ? SDL_GetTextureUserData(texture) : nullptr;
    return data && data != &opaqueMark ? static_cast<const PictureCoverage*>(data) : nullptr;
}

void Painter::drawQuad(SDL_Texture* texture, const SDL_FRect& given, const QuadStyle& style, bool onWholePixels) {
    if (!texture || !drawable(given) || !std::isfinite(style.rotationDegrees)) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const SDL_FPoint scale = renderScale(renderer_);
    SDL_FRect rect = onWholePixels ? onPixelGrid(given, scale) : given;
    // Rasterised at the size it is shown: on whole pixels at exactly that size, the software renderer copies
    // it pixel for pixel instead of scaling it through a temporary. One already on the pixel grid (a cover,
    // a tile) keeps the grid's edges, which agree with its size or not.
    const bool atOwnSize = style.rotationDegrees == 0 && std::lround(rect.w * scale.x) == tw && std::lround(rect.h * scale.y) == th;
    if (atOwnSize && !onWholePixels) {
        rect = {std::round(rect.x * scale.x) / scale.x, std::round(rect.y * scale.y) / scale.y, float(tw) / scale.x,
                float(th) / scale.y};
        onWholePixels = true;
    }
    if (!drawable(rect)) return;
    float amount = style.fill == FillMethod::None ? 1.0f : clamp01(style.fillAmount);
    if (!(amount > 0)) return;
    if (style.fill == FillMethod::Radial && amount < 1) return drawRadial(texture, rect, style, amount);

    Span shownX, shownY;
    if (style.fill == FillMethod::Horizontal) shownX = keptSpan(amount, style.fillReversed);
    // Vertical fills grow from the bottom, which is the far end on a y-down screen.
    if (style.fill == FillMethod::Vertical) shownY = keptSpan(amount, !style.fillReversed);
    Span srcX = sourceSpan(shownX, style.flipX), srcY = sourceSpan(shownY, style.flipY);
    SDL_Rect src{int(std::lround(srcX.from * tw)), int(std::lround(srcY.from * th)), 0, 0};
    src.w = int(std::lround(srcX.to * tw)) - src.x;
    src.h = int(std::lround(srcY.to * th)) - src.y;
    if (src.w <= 0 || src.h <= 0) return;
    // The shown part follows the whole-pixel source crop, so the picture is not stretched by the rounding.
    float fromX = style.flipX ? 1 - float(src.x + src.w) / tw : float(src.x) / tw;
    float fromY = style.flipY ? 1 - float(src.y + src.h) / th : float(src.y) / th;
    SDL_FRect dst{rect.x + fromX * rect.w, rect.y + fromY * rect.h, rect.w * src.w / tw, rect.h * src.h / th};
    setModulation(texture, toSdlColor(style.tint), style.blend);
    if (style.rotationDegrees == 0) {
        if (!cropToView(src, dst, style.flipX, style.flipY)) return;
        if (onWholePixels) {
            // The crop moved the edges by whole source pixels: back onto the target's pixels.
            dst = onPixelGrid(dst, scale);
            if (!drawable(dst)) return;
            // At its own size a mapped picture costs what shows of it, not its rectangle.
            if (atOwnSize && !style.flipX && !style.flipY)
                if (const PictureCoverage* map = coverageOf(texture))
                    if (copyCoveredParts(texture, *map, src, dst, scale, style)) return;
            dst = forTruncation(dst, scale);
        }
        // Without a turn or a flip the software renderer blits straight onto the screen, with no temporary.
        if (!style.flipX && !style.flipY) {
            // Opaque and untinted: the pixels are copied, not blended, and a scaled copy needs no temporary.
            if (style.blend == BlendMode::Alpha && style.tint == Color{1, 1, 1, 1} && isOpaque(texture))
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            if (copyScaledBlended(texture, src, dst)) return;
            issue(dst, [&] { SDL_RenderCopyF(renderer_, texture, &src, &dst); });
            return;
        }
    }
    SDL_FPoint centre{rect.x + rect.w * 0.5f - dst.x, rect.y + rect.h * 0.5f - dst.y};
    int flip = (style.flipX ? SDL_FLIP_HORIZONTAL : 0) | (style.flipY ? SDL_FLIP_VERTICAL : 0);
    issue(turnedReach(rect, style.rotationDegrees),
          [&] { SDL_RenderCopyExF(renderer_, texture, &src, &dst, style.rotationDegrees, &centre, SDL_RendererFlip(flip)); });
}

bool Painter::copyScaledBlended(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst) {
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_GetTextureScaleMode(texture, &mode);
    // A plain copy is stretched straight onto the target, and a nearest-pixel one blended without a temporary.
    if ((blend == SDL_BLENDMODE_NONE && (r & g & b & a) == 255) || mode != SDL_ScaleModeLinear || !drawsInSoftware(renderer_))
        return false;
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    if (viewport.x != 0 || viewport.y != 0) return false;
    // Where SDL lands the copy: it truncates the scaled rectangle.
    const SDL_FPoint scale = renderScale(renderer_);
    const SDL_Rect to{int(dst.x * scale.x), int(dst.y * scale.y), int(dst.w * scale.x), int(dst.h * scale.y)};
    if ((to.w == src.w && to.h == src.h) || long(to.w) * long(to.h) < kLargeScaledCopy) return false;
    if (clip_ && !clip_->meets(dst)) return true;  // outside every box: nothing to draw
    Uint32 format = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0) return false;
    if (!stretched_ || stretchedFormat_ != format || stretchedSize_.x < to.w || stretchedSize_.y < to.h) {
        // Rounded up, so a copy that grows by a few pixels from frame to frame keeps its picture.
        const SDL_Point size{std::max(stretchedSize_.x, (to.w + 63) / 64 * 64), std::max(stretchedSize_.y, (to.h + 63) / 64 * 64)};
        stretched_.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        stretchedSize_ = stretched_ ? size : SDL_Point{0, 0};
        stretchedFormat_ = format;
        if (!stretched_) return false;
    }
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    const SDL_Rect scaled{0, 0, to.w, to.h};
    if (SDL_SetRenderTarget(renderer_, stretched_.get()) != 0) return false;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderCopy(renderer_, texture, &src, &scaled);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    // Back on the target, whose scale and clip the switch let go.
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetScale(renderer_, scale.x, scale.y);
    if (clip_) clip_->forgetClip();
    SDL_SetTextureBlendMode(stretched_.get(), blend);
    SDL_SetTextureColorMod(stretched_.get(), r, g, b);
    SDL_SetTextureAlphaMod(stretched_.get(), a);
    issue(dst, [&] { atPixelScale(renderer_, [&] { SDL_RenderCopy(renderer_, stretched_.get(), &scaled, &to); }); });
    return true;
}

bool Painter::copyCoveredParts(SDL_Texture* texture, const PictureCoverage& map, const SDL_Rect& src,
                               const SDL_FRect& dst, SDL_FPoint scale, const QuadStyle& style) {
    // A multiplied picture darkens under its transparent pixels too.
    if (style.blend == BlendMode::Multiply) return false;
    const long left = std::lround(dst.x * scale.x), top = std::lround(dst.y * scale.y);
    if (std::lround(dst.w * scale.x) != src.w || std::lround(dst.h * scale.y) != src.h) return false;
    auto copy = [&](const std::vector<SDL_Rect>& parts) {
        for (const SDL_Rect& part : parts) {
            SDL_Rect kept;
            if (!SDL_IntersectRect(&part, &src, &kept)) continue;
            const SDL_FRect at{float(left + kept.x - src.x) / scale.x, float(top + kept.y - src.y) / scale.y,
                               float(kept.w) / scale.x, float(kept.h) / scale.y};
            const SDL_FRect shown = forTruncation(at, scale);
            issue(shown, [&] { SDL_RenderCopyF(renderer_, texture, &kept, &shown); });
        }
    };
    if (style.blend == BlendMode::Alpha && style.tint == Color{1, 1, 1, 1}) {
        // Untinted, an opaque block replaces what lies under it: copied, not blended.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        copy(map.opaque());
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        copy(map.mixed());
    } else {
        copy(map.visible());
    }
    return true;
}

// Only the part of an upright picture that lands on the screen is scaled and drawn: a background several
// screens wide then costs one screen's worth of pixels. The source is widened to whole pixels and the shown
// rectangle follows it, so the crop moves nothing on screen.
bool Painter::cropToView(SDL_Rect& src, SDL_FRect& dst, bool flipX, bool flipY) const {
    const SDL_FRect view = screenRect();
    const float left = std::max(dst.x, view.x), right = std::min(dst.x + dst.w, view.x + view.w);
    const float top = std::max(dst.y, view.y), bottom = std::min(dst.y + dst.h, view.y + view.h);
    if (!(left < right && top < bottom)) return false;
    auto axis = [](int& from, int& size, float& at, float& shown, float lo, float hi, bool flipped) {
        const float perPixel = shown / float(size);
        // Fractions of the shown side that stay visible, measured from the source's start.
        float a = (lo - at) / shown, b = (hi - at) / shown;
        if (flipped) std::tie(a, b) = std::pair(1 - b, 1 - a);
        const int first = std::clamp(int(std::floor(a * float(size))), 0, size - 1);
        const int last = std::clamp(int(std::ceil(b * float(size))), first + 1, size);
        const int keptFrom = flipped ? size - last : first;
        at += float(keptFrom) * perPixel;
        shown = float(last - first) * perPixel;
        from += first;
        size = last - first;
    };
    axis(src.x, src.w, dst.x, dst.w, left, right, flipX);
    axis(src.y, src.h, dst.y, dst.h, top, bottom, flipY);
    return true;
}

// A fan of triangles from the centre to the rectangle's edge, swept from the top.
void Painter::drawRadial(SDL_Texture* texture, const SDL_FRect& rect, const QuadStyle& style, float amount) {
    float hw = rect.w * 0.5f, hh = rect.h * 0.5f;
    SDL_FPoint c{rect.x + hw, rect.y + hh};
    float sweep = amount * 2 * kPi, corner = std::atan2(hw, hh);
    std::vector<float> angles{0};
    for (float a : {corner, kPi - corner, kPi + corner, 2 * kPi - corner})
        if (a < sweep) angles.push_back(a);
    angles.push_back(sweep);

    float turn = style.rotationDegrees * kDegToRad, cs = std::cos(turn), sn = std::sin(turn);
    SDL_Color colour = toSdlColor(style.tint);
    auto vertex = [&](float ox, float oy) {
        float u = (ox + hw) / rect.w, v = (oy + hh) / rect.h;
        if (style.flipX) u = 1 - u;
        if (style.flipY) v = 1 - v;
        return SDL_Vertex{{c.x + ox * cs - oy * sn, c.y + ox * sn + oy * cs}, colour, {u, v}};
    };
    std::vector<SDL_Vertex> vertices;
    SDL_Vertex centre = vertex(0, 0);
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        vertices.push_back(centre);
        for (float a : {angles[i], angles[i + 1]}) {
            float dx = std::sin(a) * (style.fillReversed ? -1 : 1), dy = -std::cos(a);
            float t = std::min(std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e30f, std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e30f);
            vertices.push_back(vertex(dx * t, dy * t));
        }
    }
    setModulation(texture, toSdlColor(Color{}), style.blend);
    issue(turnedReach(rect, style.rotationDegrees),
          [&] { SDL_RenderGeometry(renderer_, texture, vertices.data(), int(vertices.size()), nullptr, 0); });
}

void Painter::fillRect(const SDL_FRect& rect, Color color, BlendMode blend) {
    if (!drawable(rect)) return;
    SDL_Color c = toSdlColor(color);
    // A fill that changes no pixel (a global light of black) still costs a pass over its rectangle.
    const bool noChange = blend == BlendMode::Multiply ? (c.r & c.g & c.b & c.a) == 255
                                                       : c.a == 0 || (blend == BlendMode::Additive && (c.r | c.g | c.b) == 0);
    if (noChange) return;
    SDL_SetRenderDrawBlendMode(renderer_, toSdl(blend));
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    issue(rect, [&] { SDL_RenderFillRectF(renderer_, &rect); });
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::optional<Painter::PlacedLight> Painter::place(const Light& light, float pixelsPerUnit) const {
    const float radius = light.radius, intensity = light.intensity;
    if (!(radius > 0) || !(intensity > 0) || !std::isfinite(light.centre.x + light.centre.y + radius)) return std::nullopt;
    const Color c = light.color;
    const SDL_Color tint = toSdlColor({c.r * intensity, c.g * intensity, c.b * intensity, c.a});
    if (tint.a == 0 || (tint.r | tint.g | tint.b) == 0) return std::nullopt;  // adds nothing
    const int side = discSide(radius, pixelsPerUnit);
    if (side < 1) return std::nullopt;
    const SDL_FPoint scale = renderScale(renderer_);
    const SDL_Point corner{int(std::lround((light.centre.x - radius) * scale.x)), int(std::lround((light.centre.y - radius) * scale.y))};
    return PlacedLight{side, corner, tint};
}

Color litAndGraded(Color color, SDL_FPoint at, std::span<const Light> lights, Color added, const GradeTerms& terms, float keep) {
    Color lit{color.r + added.r, color.g + added.g, color.b + added.b, color.a};
    for (const Light& light : lights) {
        if (!(light.radius > 0) || !(light.intensity > 0)) continue;
        // As its disc adds it: a disc's corners lie at a radial distance of one.
        const float distance = std::hypot(at.x - light.centre.x, at.y - light.centre.y) / (light.radius * std::sqrt(2.0f));
        const float weight = lightFalloff(distance) * light.color.a;
        lit.r += clamp01(light.color.r * light.intensity) * weight;
        lit.g += clamp01(light.color.g * light.intensity) * weight;
        lit.b += clamp01(light.color.b * light.intensity) * weight;
    }
    return gradedColor(terms, {clamp01(lit.r), clamp01(lit.g), clamp01(lit.b), lit.a}, keep);
}

void Painter::drawLight(const Light& light) {
    const std::optional<PlacedLight> placed = place(light, renderScale(renderer_).y);
    if (!placed) return;
    SDL_Texture* texture = discOfSide(std::min(placed->side, kLargestDisc));
    if (!texture) return;
    setModulation(texture, placed->tint, BlendMode::Additive);
    const SDL_FPoint scale = renderScale(renderer_);
    // A disc made at the size it is shown is added pixel for pixel: a scaled, tinted copy would be scaled
    // into a temporary first, on every frame.
    const float radius = light.radius;
    SDL_FRect dst{light.centre.x - radius, light.centre.y - radius, radius * 2, radius * 2};
    if (placed->side <= kLargestDisc)
        dst = forTruncation({float(placed->corner.x) / scale.x, float(placed->corner.y) / scale.y, float(placed->side) / scale.x,
                             float(placed->side) / scale.y},
                            scale);
    issue(dst, [&] { SDL_RenderCopyF(renderer_, texture, nullptr, &dst); });
}

void Painter::prepareLight(const Light& light, float pixelsPerUnit) {
    const std::optional<PlacedLight> placed = place(light, pixelsPerUnit);
    if (!placed) return;
    discOfSide(std::min(placed->side, kLargestDisc));
    if (drawsInSoftware(renderer_)) gradePass_.prepareDisc({placed->side, placed->corner, placed->tint});
}

int Painter::discSide(float radius, float pixelsPerUnit) { return int(std::lround(2 * radius * pixelsPerUnit)); }

void Painter::prepareColorGrade(const ColorGrade& grade, int width, int height) {
    if (drawsInSoftware(renderer_)) gradePass_.prepare(width, height, gradeTerms(grade));
}

SDL_Texture* Painter::radialOfSide(std::map<int, TexturePtr>& held, int side, float (*alphaAt)(float)) {
    if (auto it = held.find(side); it != held.end()) return it->second.get();
    // A zoom makes a new size every frame: the sizes of the moment are kept, not every size ever seen.
    if (held.size() >= kDiscSizesKept) held.clear();
    TexturePtr made = whiteWithAlpha(renderer_, side, radialAlpha(side, alphaAt));
    return made ? (held[side] = std::move(made)).get() : nullptr;
}

SDL_Texture* Painter::discOfSide(int side) { return radialOfSide(discs_, side, lightFalloff); }

int Painter::dotSide(float radius, float pixelsPerUnit) { return std::max(1, int(std::lround(2 * radius * pixelsPerUnit))); }

SDL_Texture* Painter::dotOfSide(int side) {
    // Opaque to 80 % of the radius, then a short ramp: round at any size without a hard pixel edge.
    return radialOfSide(dots_, side, [](float d) { return clamp01((1 - d * std::sqrt(2.0f)) * 5); });
}

SDL_Rect Painter::dotPixels(SDL_FPoint centre, float radius, SDL_FPoint scale) {
    const int side = dotSide(radius, scale.y);
    return {int(std::lround(centre.x * scale.x - float(side) / 2)), int(std::lround(centre.y * scale.y - float(side) / 2)), side, side};
}

void Painter::drawDot(SDL_FPoint centre, float radius, Color color) {
    if (!(radius > 0) || !std::isfinite(centre.x + centre.y + radius)) return;
    const SDL_FPoint scale = renderScale(renderer_);
    if (!(scale.x > 0 && scale.y > 0)) return;
    const int side = dotSide(radius, scale.y);
    SDL_Texture* dot = dotOfSide(std::min(side, kLargestDot));
    if (!dot) return;
    setModulation(dot, toSdlColor(color), BlendMode::Alpha);
    if (side > kLargestDot) {
        SDL_FRect dst{centre.x - radius, centre.y - radius, radius * 2, radius * 2};
        return issue(dst, [&] { SDL_RenderCopyF(renderer_, dot, nullptr, &dst); });
    }
    const SDL_Rect at = dotPixels(centre, radius, scale);
    const SDL_FRect reach{float(at.x) / scale.x, float(at.y) / scale.y, float(side) / scale.x, float(side) / scale.y};
    issue(reach, [&] { atPixelScale(renderer_, [&] { SDL_RenderCopy(renderer_, dot, nullptr, &at); }); });
}

SDL_FRect Painter::screenRect() const {
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    return {0, 0, float(viewport.w), float(viewport.h)};
}

SDL_Texture* Painter::shade(int width, int height, Color factor, float vignette) {
    const ShadeKey key{width, height, factor, vignette};
    if (shade_ && key == shadeKey_) return shade_.get();
    shade_.reset();
    shadeKey_ = key;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    for (int y = 0; y < height; ++y) {
        auto row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            const float keep = vignetteKeep(x, y, width, height, vignette);
            row[x] = SDL_MapRGBA(surface->format, toByte(factor.r * keep), toByte(factor.g * keep), toByte(factor.b * keep), 255);
        }
    }
    shade_.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (shade_) SDL_SetTextureBlendMode(shade_.get(), SDL_BLENDMODE_MOD);
    return shade_.get();
}

void Painter::drawColorGrade(const ColorGrade& grade, std::span<const Light> lightsFirst) {
    const GradeTerms terms = gradeTerms(grade);
    const std::vector<SDL_Rect>* boxes = clip_ && clip_->active() ? &clip_->boxes() : nullptr;
    if (ColorGradePass::worksOn(renderer_)) {
        added_.clear();
        for (const Light& light : lightsFirst)
            if (const auto placed = place(light, renderScale(renderer_).y)) added_.push_back({placed->side, placed->corner, placed->tint});
        if (gradePass_.apply(renderer_, terms, added_, boxes)) return;
    }
    for (const Light& light : lightsFirst) drawLight(light);
    SDL_FRect screen = screenRect();
    if (terms.greyAlpha > 0) fillRect(screen, Color{0.5f, 0.5f, 0.5f, float(terms.greyAlpha) / 255});
    if (!(terms.factor == Color{1, 1, 1, 1}) || terms.vignette > 0) {
        const float scale = pixelsPerDrawingUnit(renderer_);
        const int w = std::max(1, int(std::lround(screen.w * scale))), h = std::max(1, int(std::lround(screen.h * scale)));
        if (SDL_Texture* overlay = shade(w, h, terms.factor, terms.vignette))
            issue(screen, [&] { SDL_RenderCopyF(renderer_, overlay, nullptr, &screen); });
    }
    if (terms.gain > 0) {
        // SDL's multiply mode with a clear source gives dst * (1 + src): a gain above one.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_MUL);
        SDL_SetRenderDrawColor(renderer_, terms.gain, terms.gain, terms.gain, 0);
        issue(screen, [&] { SDL_RenderFillRectF(renderer_, &screen); });
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
}

}  // namespace engine

#include "engine/backends/sdl/color_grade_pass.h"

#include <algorithm>
#include <cmath>

namespace engine {

GradeTerms gradeTerms(const ColorGrade& grade) {
    GradeTerms terms;
    const float saturation = std::isfinite(grade.saturation) ? clamp01(grade.saturation) : 1.0f;
    terms.greyAlpha = toByte((1 - saturation) * 0.5f);
    const float b = std::isfinite(grade.brightness) ? std::clamp(grade.brightness, 0.0f, 2.0f) : 1.0f;
    const float dim = std::min(b, 1.0f);
    terms.factor = {grade.tint.r * dim, grade.tint.g * dim, grade.tint.b * dim, 1};
    terms.vignette = std::isfinite(grade.vignette) ? clamp01(grade.vignette) : 0.0f;
    terms.gain = b > 1 ? toByte(b - 1) : 0;
    return terms;
}

float vignetteKeep(int x, int y, int width, int height, float vignette) {
    const float halfW = float(width) * 0.5f, halfH = float(height) * 0.5f;
    // 0 at the centre, 1 at the corners; dark from about half way out.
    const float dx = (float(x) + 0.5f - halfW) / halfW, dy = (float(y) + 0.5f - halfH) / halfH;
    const float t = clamp01((std::sqrt((dx * dx + dy * dy) * 0.5f) - 0.45f) / 0.55f);
    return 1 - vignette * t * t * (3 - 2 * t);
}

float radialDistance(int x, int y, int side) {
    const float half = float(side) * 0.5f;
    const float dx = (float(x) + 0.5f - half) / half, dy = (float(y) + 0.5f - half) / half;
    return std::sqrt(dx * dx + dy * dy) / std::sqrt(2.0f);
}

float lightFalloff(float distance) {
    const float r = std::min(1.0f, distance * std::sqrt(2.0f));
    return (1 - r) * (1 - r);
}

bool drawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void ColorGradePass::prepare(int w, int h, const GradeTerms& terms) {
    if (w <= 0 || h <= 0) return;
    pixels_.resize(std::size_t(w) * kBandRows);
    const KeepKey key{w, h, terms.vignette};
    if (terms.vignette > 0 && !(key == keepFor_)) {
        keep_.resize(std::size_t(w) * std::size_t(h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) keep_[std::size_t(y) * std::size_t(w) + std::size_t(x)] = toByte(vignetteKeep(x, y, w, h, terms.vignette));
        keepFor_ = key;
    }
}

bool ColorGradePass::worksOn(SDL_Renderer* renderer) {
    if (!drawsInSoftware(renderer)) return false;
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    int w = 0, h = 0;
    Uint32 format = 0;
    // Both keep red, green and blue in the same bytes; the top byte is left as it is.
    return target && SDL_QueryTexture(target, &format, nullptr, &w, &h) == 0 && w > 0 && h > 0 &&
           (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888);
}

namespace {

// Each colour byte of p plus the same byte of q, at most 255; the top byte is p's (q's is zero).
Uint32 addClamped(Uint32 p, Uint32 q) {
    auto channel = [&](int shift) { return std::min(((p >> shift) & 0xFFu) + ((q >> shift) & 0xFFu), 0xFFu) << shift; };
    return (p & 0xFF000000u) | channel(16) | channel(8) | channel(0);
}

}  // namespace

void ColorGradePass::addDiscs(Uint32* row, int y, int left, int width, std::span<const AddedDisc> discs) {
    for (std::size_t i = 0; i < discs.size(); ++i) {
        const AddedDisc& disc = discs[i];
        const int dy = y - disc.corner.y;
        const int from = std::max(left, disc.corner.x), to = std::min(left + width, disc.corner.x + disc.side);
        if (dy < 0 || dy >= disc.side || from >= to) continue;
        // alpha[x] is the disc's alpha over pixel x of the picture.
        const Uint8* alpha = nullptr;
        if (disc.alpha && disc.alpha->size() >= std::size_t(disc.side) * std::size_t(disc.side)) {
            alpha = disc.alpha->data() + std::size_t(dy) * std::size_t(disc.side) - disc.corner.x;
        } else {
            discRow_.resize(std::size_t(to - from));
            for (int x = from; x < to; ++x) discRow_[std::size_t(x - from)] = toByte(lightFalloff(radialDistance(x - disc.corner.x, dy, disc.side)));
            alpha = discRow_.data() - from;
        }
        const Uint32* added = added_.data() + i * 256;
        for (int x = from; x < to; ++x) row[x - left] = addClamped(row[x - left], added[alpha[x]]);
    }
}

bool ColorGradePass::apply(SDL_Renderer* renderer, const GradeTerms& terms, std::span<const AddedDisc> discs,
                           const SDL_Rect* area) {
    if (!worksOn(renderer)) return false;
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    int w = 0, h = 0;
    Uint32 format = 0;
    SDL_QueryTexture(target, &format, nullptr, &w, &h);
    const SDL_Rect whole{0, 0, w, h};
    SDL_Rect part;
    if (!SDL_IntersectRect(area ? area : &whole, &whole, &part)) return true;
    prepare(w, h, terms);

    // SDL's additive copy of a tinted picture, in its whole steps: alpha * tint.a / 255, then each channel
    // tint * that / 255 (the white picture's own colour is the tint).
    added_.resize(discs.size() * 256);
    for (std::size_t i = 0; i < discs.size(); ++i) {
        const SDL_Color tint = discs[i].tint;
        for (Uint32 a = 0; a < 256; ++a) {
            const Uint32 alpha = a * tint.a / 255;
            added_[i * 256 + a] = (tint.r * alpha / 255) << 16 | (tint.g * alpha / 255) << 8 | (tint.b * alpha / 255);
        }
    }

    // Plain arithmetic on each channel, with no table and no branch, so the compiler can work on several
    // pixels at once: c -> (c * (1 - a) + grey * a) * factor * gain * keep.
    const float a = float(terms.greyAlpha) / 255, grey = 128 * a, kept = 1 - a;
    const float gain = 1 + float(terms.gain) / 255;
    const float fr = terms.factor.r * gain / 255, fg = terms.factor.g * gain / 255, fb = terms.factor.b * gain / 255;
    auto shade = [&](Uint32 p, float keep) {
        auto channel = [&](int shift, float factor) {
            const float c = float((p >> shift) & 0xFF);
            return Uint32(std::min(255.0f, (c * kept + grey) * factor * keep + 0.5f)) << shift;
        };
        return (p & 0xFF000000u) | channel(16, fr) | channel(8, fg) | channel(0, fb);
    };
    const int pitch = part.w * 4;
    bool changed = false;
    for (int top = part.y; top < part.y + part.h; top += kBandRows) {
        const SDL_Rect band{part.x, top, part.w, std::min(kBandRows, part.y + part.h - top)};
        if (SDL_RenderReadPixels(renderer, &band, format, pixels_.data(), pitch) != 0) break;
        for (int y = band.y; y < band.y + band.h; ++y) {
            Uint32* row = pixels_.data() + std::size_t(y - band.y) * std::size_t(part.w);
            addDiscs(row, y, part.x, part.w, discs);
            if (terms.vignette > 0) {
                const Uint8* keep = keep_.data() + std::size_t(y) * std::size_t(w) + std::size_t(part.x);
                for (int x = 0; x < part.w; ++x) row[x] = shade(row[x], float(keep[x]));
            } else {
                for (int x = 0; x < part.w; ++x) row[x] = shade(row[x], 255.0f);
            }
        }
        if (SDL_UpdateTexture(target, &band, pixels_.data(), pitch) != 0) break;
        changed = true;
    }
    return changed;
}

}  // namespace engine

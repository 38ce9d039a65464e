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

bool drawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void ColorGradePass::prepare(int w, int h, const GradeTerms& terms) {
    if (w <= 0 || h <= 0) return;
    pixels_.resize(std::size_t(w) * std::size_t(h));
    const KeepKey key{w, h, terms.vignette};
    if (terms.vignette > 0 && !(key == keepFor_)) {
        keep_.resize(pixels_.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) keep_[std::size_t(y) * std::size_t(w) + std::size_t(x)] = toByte(vignetteKeep(x, y, w, h, terms.vignette));
        keepFor_ = key;
    }
}

bool ColorGradePass::apply(SDL_Renderer* renderer, const GradeTerms& terms, const std::vector<SDL_Rect>* boxes) {
    if (!drawsInSoftware(renderer)) return false;
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    int w = 0, h = 0;
    Uint32 format = 0;
    if (!target || SDL_QueryTexture(target, &format, nullptr, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    // Both keep red, green and blue in the same bytes; the top byte is left as it is.
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return false;
    prepare(w, h, terms);
    const SDL_Rect whole{0, 0, w, h};
    const std::vector<SDL_Rect> all{whole};
    for (const SDL_Rect& box : boxes ? *boxes : all) {
        SDL_Rect area;
        if (!SDL_IntersectRect(&box, &whole, &area)) continue;
        const int pitch = area.w * 4;
        if (SDL_RenderReadPixels(renderer, &area, format, pixels_.data(), pitch) != 0) return false;
        shade(pixels_.data(), area, w, terms);
        if (SDL_UpdateTexture(target, &area, pixels_.data(), pitch) != 0) return false;
    }
    return true;
}

void ColorGradePass::shade(Uint32* pixels, const SDL_Rect& area, int width, const GradeTerms& terms) const {
    // Plain arithmetic on each channel, with no table and no branch, so the compiler can work on several
    // pixels at once: c -> (c * (1 - a) + grey * a) * factor * gain * keep.
    const float a = float(terms.greyAlpha) / 255, grey = 128 * a, kept = 1 - a;
    const float gain = 1 + float(terms.gain) / 255;
    const float fr = terms.factor.r * gain / 255, fg = terms.factor.g * gain / 255, fb = terms.factor.b * gain / 255;
    auto shadeOne = [&](Uint32 p, float keep) {
        auto channel = [&](int shift, float factor) {
            const float c = float((p >> shift) & 0xFF);
            return Uint32(std::min(255.0f, (c * kept + grey) * factor * keep + 0.5f)) << shift;
        };
        return (p & 0xFF000000u) | channel(16, fr) | channel(8, fg) | channel(0, fb);
    };
    const std::size_t count = std::size_t(area.w);
    for (int y = 0; y < area.h; ++y) {
        Uint32* row = pixels + std::size_t(y) * count;
        if (terms.vignette > 0) {
            const Uint8* keep = keep_.data() + std::size_t(area.y + y) * std::size_t(width) + std::size_t(area.x);
            for (std::size_t i = 0; i < count; ++i) row[i] = shadeOne(row[i], float(keep[i]));
        } else {
            for (std::size_t i = 0; i < count; ++i) row[i] = shadeOne(row[i], 255.0f);
        }
    }
}

}  // namespace engine
